/*
 * Builds one flat mesh for a picture or a rounded rectangle and hands it to the painter. Paint
 * takes one of two paths: with a sprite it lays textured quads, tiled, sliced or whole; without
 * one it stacks lip, face and outline. A straight fill shortens a plain shape before it is built,
 * while sprites and round fills are cut out of the finished mesh by straight lines. So CutToFill
 * has to run after the last geometry is added and before Draw, which takes the mesh over.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Schema.h"
#include "engine/ui/draw/Painter.h"

namespace smudgery {
namespace {

const Registration<Image> registration;

/// Shadows lean toward violet, like the panels, so that dark yellow is orange and not olive.
Color Darkened(const Color& color, float amount) {
    // Green falls faster than the amount, so it would drop below zero from about 0.87 on; the max
    // stops that. An amount of 0.3 leaves 0.76 of red, 0.655 of green and 0.79 of blue.
    const auto dim = [amount](float channel, float rate) { return channel * std::max(1 - amount * rate, 0.0f); };
    return {dim(color.r, 0.8f), dim(color.g, 1.15f), dim(color.b, 0.7f), color.a};
}

constexpr float kLipDarkness = 0.3f;

Rect FittedInto(const Rect& area, Vec2 proportions) {
    // The smaller ratio wins, so that both sides fit: 20 x 20 in an area of 100 x 50 gives min(5,
    // 2.5) and a centred square of 50. Both proportions must be above zero, which PaintSprite
    // checks before it calls.
    const Vec2 half = proportions * std::min(area.width / proportions.x, area.height / proportions.y) / 2.0f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

void AddSlices(FlatMesh& mesh, const Rect& area, float border, Vec2 spriteSize, const Color& color) {
    // Where the area is narrower than two borders, the corners shrink until they meet: a border of
    // 10 in a width of 12 gives edges of 6. The texture cuts keep the full border, so such corners
    // are squeezed and not cropped.
    const Vec2 edge = glm::min(Vec2(border), area.Size() / 2.0f);
    const Vec2 uvEdge = Vec2(border) / spriteSize;
    const Vec2 cuts[] = {area.Min(), area.Min() + edge, area.Max() - edge, area.Max()};
    // A border of 10 on a sprite 40 wide cuts the texture at 0, 0.25, 0.75 and 1. Entry by entry
    // these match `cuts`, because one pair of indices picks a cell from both arrays.
    const Vec2 uvCuts[] = {Vec2(0), uvEdge, Vec2(1) - uvEdge, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const Vec2* at) {
                return Rect::FromCorners({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            mesh.AddQuad(cell(cuts), cell(uvCuts), color);
        }
    }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>().Field("material", &Image::material).Field("shade", &Image::m_shade);
    schema.Field("fill", &Image::m_fill).Field("fillDirection", &Image::m_fillDirection);
    schema.Field("sprite", &Image::m_sprite).Field("uvRect", &Image::uvRect).Field("stretch", &Image::m_stretch);
    schema.Field("slice", &Image::m_slice).Field("tile", &Image::m_tile);
    schema.Field("radius", &Image::m_radius).Field("lip", &Image::m_lip);
    schema.Field("outline", &Image::m_outline).Field("outlineColor", &Image::m_outlineColor);
}

std::optional<Vec4> Image::AnimatedValue(std::string_view name) const {
    return name == "fill" ? Vec4(m_fill) : Graphic::AnimatedValue(name);
}

void Image::SetAnimatedValue(std::string_view name, const Vec4& value) {
    // Only x is read, as AnimatedValue puts the fill into all four components. Going through the
    // setter keeps a curve that overshoots within 0 and 1.
    name == "fill" ? SetFillAmount(value.x) : Graphic::SetAnimatedValue(name, value);
}

void Image::Paint(Painter& painter, const Rect& area) {
    if (m_fill <= 0 || area.width <= 0 || area.height <= 0) return;
    m_sprite ? PaintSprite(painter, area) : PaintShape(painter, area);
}

void Image::PaintShape(Painter& painter, const Rect& area) const {
    // One screen pixel in canvas units, so 0.5 at two pixels to a unit.
    const float pixel = 1 / painter.PixelsPerUnit();
    // A straight fill shortens the shape, which keeps its end round.
    RoundedRect shape{FilledPart(area), m_radius};
    // A pressed face sinks into its lip, whose bottom stays where it was.
    const float swallowed = std::min(painter.OwnSink(), m_lip);
    // Raising the lower edge and taking the same from the height leaves the upper edge alone. A
    // sink of 3 into a lip of 5 takes 3 here and leaves 2 to draw as lip below.
    shape.rect.y += swallowed;
    shape.rect.height -= swallowed;

    FlatMesh mesh;
    const Color bottom = Darkened(color(), m_shade);
    // A plain rectangle needs no more than a single quad.
    if (color().a > 0 && m_radius == 0 && m_outline == 0 && m_lip == 0) {
        mesh.AddQuad(shape.rect, {}, bottom, color());
    } else if (color().a > 0) {
        // The body reaches a little under the outline, so that nothing shows through between the two.
        RoundedRect body = shape.Inset(std::max(m_outline - pixel, 0.0f));
        // The lip gets at most half of the body, so the face never vanishes: 15 on a body 20 high
        // becomes 10.
        if (const float lip = std::min(m_lip - swallowed, body.rect.height / 2); lip > 0) {
            RoundedRect base = body;
            // Just tall enough for its upper corners to hide behind the face. With a radius of 4
            // and a lip of 3 it is 11 high, and its sides run straight up to 7, where the lower
            // corners of the face, which starts at 3, end.
            base.rect.height = std::min(body.rect.height, 2 * body.radius + lip);
            const Color lipColor = Darkened(bottom, kLipDarkness);
            // The base goes in before the body, so that the face is drawn over it.
            mesh.AddRounded(base, lipColor, lipColor, pixel);
            body.rect.y += lip;
            body.rect.height -= lip;
        }
        mesh.AddRounded(body, bottom, color(), pixel);
    }
    if (m_outline > 0) {
        // A body that is clear from the start leaves a bare ring; any other takes its outline along as it fades.
        const bool isRing = color() == kClear;
        mesh.AddRing(shape, m_outline, m_outlineColor.WithAlpha(m_outlineColor.a * (isRing ? 1 : Clamp01(color().a))),
                     pixel);
    }
    // FilledPart has already shortened the shape for a straight fill, and leaves it whole for a
    // round one.
    if (FillsRound()) CutToFill(mesh, area);
    painter.Draw(std::move(mesh), nullptr, material ? &material : nullptr);
}

void Image::PaintSprite(Painter& painter, const Rect& area) const {
    const Vec2 spriteSize = m_sprite.Size();
    if (color().a <= 0 || spriteSize.x <= 0 || spriteSize.y <= 0) return;

    FlatMesh mesh;
    const Color bottom = Darkened(color(), m_shade);
    Rect covered = area;
    Vec2 shownSize = spriteSize;
    if (m_tile > 0) {
        // The height follows from the sprite's proportions: 64 x 32 with a tile of 16 repeats
        // every 16 x 8 units.
        shownSize = spriteSize * (m_tile / spriteSize.x);
        const Vec4 scaleAndOffset = material.GetVector("_MainTex_ST");
        // The material's offset is added here only when the material has no shader to apply it.
        // Dropping whole repeats, 5.25 to 0.25, changes nothing in a repeating texture and keeps
        // the coordinates small however far the offset has scrolled.
        const Vec2 start = glm::fract(uvRect.Min() + (material ? Vec2(0) : Vec2(scaleAndOffset.z, scaleAndOffset.w)));
        mesh.AddQuad(area, Rect::FromCorners(start, start + area.Size() / shownSize), bottom, color());
    } else if (m_slice > 0) {
        AddSlices(mesh, area, m_slice, spriteSize, color());
    } else {
        if (!m_stretch) covered = FittedInto(area, spriteSize);
        shownSize = covered.Size();
        mesh.AddQuad(covered, uvRect, bottom, color());
    }
    // Cuts by the rectangle that the sprite covers, not by the area. A quarter fill of an icon 50
    // wide, centred in 100, thus shows 12.5 of it; measured on the area, the fill would end where
    // the icon begins.
    CutToFill(mesh, covered);
    // Coordinates may leave the range from 0 to 1 in both of these cases, so the texture has to
    // wrap.
    const bool repeats = m_tile > 0 || uvRect != Rect{0, 0, 1, 1};
    painter.Draw(std::move(mesh), m_sprite.TextureFor(shownSize * painter.PixelsPerUnit(), repeats),
                 material ? &material : nullptr);
}

bool Image::FillsRound() const {
    return m_fillDirection == FillDirection::clockwise || m_fillDirection == FillDirection::counterclockwise;
}

Rect Image::FilledPart(const Rect& area) const {
    // Clamped again because the schema writes m_fill directly, past SetFillAmount. At 0.3 of a
    // width of 100, 70 are empty: `right` keeps 0 to 30 and `left` keeps 70 to 100.
    const Vec2 empty = area.Size() * (1 - Clamp01(m_fill));
    switch (m_fillDirection) {
        case FillDirection::right: return Rect::FromCorners(area.Min(), area.Max() - Vec2(empty.x, 0));
        case FillDirection::left: return Rect::FromCorners(area.Min() + Vec2(empty.x, 0), area.Max());
        case FillDirection::up: return Rect::FromCorners(area.Min(), area.Max() - Vec2(0, empty.y));
        case FillDirection::down: return Rect::FromCorners(area.Min() + Vec2(0, empty.y), area.Max());
        default: return area;
    }
}

void Image::CutToFill(FlatMesh& mesh, const Rect& area) const {
    if (m_fill >= 1) return;
    if (!FillsRound()) {
        const Rect part = FilledPart(area);
        // A cut keeps the side to which its direction points, so two opposite cuts on each axis
        // leave just the rectangle.
        for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1)}) {
            mesh.Cut(part.Min(), axis);
            mesh.Cut(part.Max(), -axis);
        }
        return;
    }
    // A sector is cut from one half of the image; past half a turn, the other half shows whole.
    const float side = m_fillDirection == FillDirection::clockwise ? 1 : -1;
    const float angle = m_fill * 2 * kPi;
    FlatMesh wholeHalf;
    if (m_fill > 0.5f) {
        // Copied before the mesh itself is cut, since the other half is gone after that. Straight
        // cuts one after another can't leave more than half a turn, hence the two pieces.
        wholeHalf = mesh;
        wholeHalf.Cut(area.Center(), {side, 0});
    }
    mesh.Cut(area.Center(), {m_fill > 0.5f ? -side : side, 0});
    // The edge of the sector, turned from the top by the angle. Clockwise at 0.25 the direction is
    // (0, 1), which leaves the upper right quarter; at 0.75 it is (0, -1), which leaves the lower
    // left quarter beside the whole right half.
    mesh.Cut(area.Center(), {-side * std::cos(angle), std::sin(angle)});
    mesh.Append(wholeHalf);
}

}  // namespace smudgery

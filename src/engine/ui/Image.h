#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace smudgery {

class FlatMesh;

/// An icon tinted by the colour or, without a sprite, a rounded rectangle of that colour. Clips can drive its "fill".
class Image : public Graphic {
public:
    /// The way in which a growing fill spreads; the round ones start at the top.
    enum class FillDirection { right, left, up, down, clockwise, counterclockwise };

    static void Describe(Schema<Image>& schema);

    const Sprite& sprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }

    /// The share of the image that shows.
    float fillAmount() const { return m_fill; }
    void SetFillAmount(float amount) { m_fill = amount > 0 ? std::min(amount, 1.0f) : 0; }
    void SetFillDirection(FillDirection direction) { m_fillDirection = direction; }

    /// Of a rounded rectangle, in canvas units; half of the shorter side or more gives a pill or a disc.
    void SetRadius(float radius) { m_radius = radius; }

    void Paint(Painter& painter, const Rect& area) override;

    std::optional<Vec4> AnimatedValue(std::string_view name) const override;
    void SetAnimatedValue(std::string_view name, const Vec4& value) override;

    /// Usually without a shader. Even then the offset of its "_MainTex" moves a tiled sprite.
    Material material;
    /// The part of the sprite that shows; of a tiled one only the position counts.
    Rect uvRect{0, 0, 1, 1};

private:
    void PaintShape(Painter& painter, const Rect& area) const;
    void PaintSprite(Painter& painter, const Rect& area) const;
    bool FillsRound() const;
    /// The part of `area` that a straight fill covers.
    Rect FilledPart(const Rect& area) const;
    void CutToFill(FlatMesh& mesh, const Rect& area) const;

    float m_fill = 1;
    FillDirection m_fillDirection = FillDirection::right;
    /// How much darker the bottom is than the top.
    float m_shade = 0;

    Sprite m_sprite;
    bool m_stretch = false;
    /// The border that keeps its size, in the sprite's own units.
    float m_slice = 0;
    /// The width of one repeat, in canvas units; 0 for none.
    float m_tile = 0;

    float m_radius = 0;
    float m_outline = 0;
    Color m_outlineColor = kInk;
    /// The height of the darker lower edge.
    float m_lip = 0;
};

}  // namespace smudgery

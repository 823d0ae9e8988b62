/*
 * Checks the renderer by its output: a test builds a small scene from YAML, has Drawing render it
 * to a Picture or to a hidden window, and compares single pixels and the counts in LastStats. Show
 * sets up a fixed orthographic view in which world positions turn into pixels by simple
 * arithmetic, and the Shows matcher leaves room for small color differences. A capture shows the
 * scene as it stands at that moment, so several tests capture, change an object and capture again.
 * The last test works on render textures instead, where the passes must run in order because each
 * reads the result of the one before.
 */
#include <GLES3/gl3.h>
#include <sanitizer/lsan_interface.h>

#include "engine/render/Drawing.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace smudgery {
namespace {

constexpr Color kBlue{0, 0, 1, 1};

// The tolerance is the length of the whole color difference, not a limit per channel: one channel
// alone may be off by about 15 of 255 steps, several together by less each.
MATCHER_P(Shows, color, "shows #" + color.ToHex()) {
    *result_listener << "is #" << arg.ToHex();
    return Distance(ToVector(arg), ToVector(color)) < 0.06f;
}

/// A pixel of what the window holds now.
Color WindowPixel(int x, int y) {
    // Framebuffer 0 is the window itself. OpenGL counts y from the bottom, so (95, 95) lies near
    // the top right corner of a window of 100 by 100.
    Picture pixel{{1, 1}, std::vector<uint8_t>(4)};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.pixels.data());
    return pixel.At(0, 0);
}

class DrawingTest : public EngineTest {
protected:
    /// A black screen of 100 by 100 pixels, ten to a unit, with the origin in its middle.
    void Show(const std::string& objects) {
        Screen::SetSize({100, 100});
        // A world x or y lands at pixel 50 + 10 times its value, so x = 3 is pixel 80. The text in
        // `objects` is appended below Camera and must be indented by two spaces to belong to the
        // same map.
        OpenScene("objects:\n  Camera: {position: [0, 0, -10], Camera: {orthographic: true}}\n" + objects);
    }
};

// Loading and running a scene must not create the Window service, so that scenes can run without
// graphics. The check has to come before the first screenshot.
TEST_F(DrawingTest, NothingTouchesTheGpuUntilAPictureIsAskedFor) {
    ASSERT_TRUE(Scene::LoadNow("Gallery"));
    RunSeconds(0.3f);
    EXPECT_EQ(FindService<Window>(), nullptr);

    Drawing::SaveScreenshot(DataPath("").parent_path().parent_path() / "gallery.png");
    EXPECT_GT(Drawing::LastStats().triangles, 5000);
    EXPECT_THROW(Drawing::SaveScreenshot(DataPath("no/such/folder.png")), std::runtime_error);
}

TEST_F(DrawingTest, EveryShaderCompiles) {
    Show("  Thing: {MeshRenderer: {model: {shape: Sphere}}}");
    for (const std::string& name : Assets::List("shaders", ".yaml")) {
        // Putting each shader on the sphere and capturing makes the renderer use it. Taking the
        // errors in each round ties them to the shader's name and keeps them out of the next
        // round.
        ComponentOn<MeshRenderer>("Thing").material = Material(name);
        Drawing::Capture();
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << name;
    }

    WriteAsset("shaders/Broken.yaml", "passes: {only: {fragment: nonsense}}");
    ComponentOn<MeshRenderer>("Thing").material = Material("Broken");
    // Two captures but a single expected error: a shader that failed must not be reported again
    // with each frame.
    Drawing::Capture();
    Drawing::Capture();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.yaml:1")));
}

// The boxes span x from -3 to -1 and from 1 to 3, so their middles are pixels 30 and 70. The part
// with its own color must stay white while the other takes _Color. A negative scale swaps the two
// and flips the winding of their triangles, which must not turn the outline inside out.
TEST_F(DrawingTest, TintsOnlyUncolouredPartsAndOutlinesThemEvenWhenMirrored) {
    Show(R"(
  Figure:
    MeshRenderer:
      model: [{shape: Box, size: 2, position: [-2, 0, 0]}, {shape: Box, size: 2, position: [2, 0, 0], color: white}]
      material: {_Color: "#FF0000", _OutlineColor: "#0000FF", _OutlineWidth: 0.5}
)");
    for (const int side : {1, -1}) {
        ObjectNamed("Figure").SetLocalScale({side, 1, 1});
        const Picture picture = Drawing::Capture();
        EXPECT_THAT(picture.At(50 - 20 * side, 50), Shows(Color{0.92f, 0, 0}));
        EXPECT_THAT(picture.At(50 + 20 * side, 50), Shows(Color{0.92f, 0.92f, 0.92f}));
        // The box on the right ends at pixel (80, 60) and the outline adds 0.5 units, or 5 pixels.
        // So (83, 63) lies inside the outline's corner, where a gap would show first, and (87, 50)
        // lies just past its edge at 85.
        EXPECT_THAT(picture.At(83, 63), Shows(kBlue));
        EXPECT_THAT(picture.At(87, 50), Shows(kBlack));
    }
}

// Near comes first in the scene, so drawing in listed order would let the opaque blue of Far cover
// it. Drawn from far to near, red at about half alpha over blue gives (0.5, 0, 0.5).
TEST_F(DrawingTest, BlendsFromFarToNearAndHeedsViewportsAndLayers) {
    Show(R"(
  Near: {MeshRenderer: {model: {shape: Quad, size: 4}, material: {shader: Transparent, _Color: "#FF000080"}}}
  Far: {position: [0, 0, 1], MeshRenderer: {model: {shape: Quad, size: 4}, material: {shader: Transparent, _Color: "#0000FF"}}}
  Corner:
    position: [0, 0, -10]
    Camera: {order: 1, viewport: [0, 0.8, 0.2, 0.2], clearColor: "#00FF00", layers: [Wall]}
)");
    const Picture picture = Drawing::Capture();
    EXPECT_THAT(picture.At(50, 50), Shows(Color{0.5f, 0, 0.5f}));
    // The second camera's viewport covers pixels 0 to 20 across and 80 to 100 up. It stands where
    // the first one does and faces the quads, so its middle would show them if it ignored its
    // layers; green is its clear color alone.
    EXPECT_THAT(picture.At(10, 90), Shows(kGreen));
    EXPECT_THAT(picture.At(10, 10), Shows(kBlack));
}

TEST_F(DrawingTest, ScreenPointsAgreeWithWhatIsDrawn) {
    OpenScene(R"(
objects:
  Eye: {position: [1, 9, -6], rotation: [55, 10, 0], Camera: {viewport: [0.2, 0, 0.8, 1]}}
  Dot: {position: [4, 0, 3], MeshRenderer: {model: {shape: Sphere, size: 0.2}, material: Unlit}}
)");
    // The tilted camera and the viewport that starts at 0.2 make an error in either part of the
    // mapping visible. The way back uses the unrounded point together with its z; rounding to
    // whole pixels is just for reading the picture.
    const Vec3 point = Camera::Main()->WorldToScreenPoint({4, 0, 3});
    EXPECT_THAT(Drawing::Capture().At(RoundToInt(point.x), RoundToInt(point.y)), Shows(kWhite));
    EXPECT_LT(Distance(Camera::Main()->ScreenToWorldPoint(point), Vec3(4, 0, 3)), 1e-3f);
}

TEST_F(DrawingTest, AtALowerScaleTheSceneStillFillsTheWindowAndTheOverlaysStaySharp) {
    // The quad covers the left half, pixels 0 to 50, over the full height. At scale 0.5, a scene
    // that was not stretched back to the window would end at half height, and (46, 97) would be
    // black. The points at 46 and 54 keep 4 pixels from the edge, where stretching may blur.
    Window::Open({.size = {100, 100}, .hidden = true});
    Show("  Left: {position: [-2.5, 0, 0], MeshRenderer: {model: {shape: Quad, size: [5, 10, 1]}, material: Unlit}}");
    Drawing::AddOverlay([](OverlayPainter& painter) {
        // This strip is exactly one pixel wide, column 70. Drawn at half size and enlarged, it
        // would bleed into columns 69 and 71, which are expected to be black.
        const std::vector<OverlayVertex> line{
            {{70, 0}, {}, kWhite}, {{71, 0}, {}, kWhite}, {{71, 100}, {}, kWhite}, {{70, 100}, {}, kWhite}};
        painter.DrawTriangles(line, std::vector{0, 1, 2, 0, 2, 3});
    });
    for (const float scale : {1.0f, 0.5f}) {
        Drawing::DrawToWindow(false, scale);
        Picture picture{{100, 100}, std::vector<uint8_t>(4 * 100 * 100)};
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 100, 100, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        for (const Vec2i& point : {Vec2i(2, 2), Vec2i(25, 50), Vec2i(46, 97), Vec2i(70, 50)}) {
            EXPECT_THAT(picture.At(point.x, point.y), Shows(kWhite)) << scale << " at " << point.x << "," << point.y;
        }
        for (const Vec2i& point : {Vec2i(54, 50), Vec2i(69, 50), Vec2i(71, 50), Vec2i(97, 97)}) {
            EXPECT_THAT(picture.At(point.x, point.y), Shows(kBlack)) << scale << " at " << point.x << "," << point.y;
        }
    }
}

TEST_F(DrawingTest, TheWindowStillHoldsItsLastFrameWhenThatIsShown) {
    Window::Open({.size = {100, 100}, .hidden = true});
    Show("  Left: {position: [-2.5, 0, 0], MeshRenderer: {model: {shape: Quad, size: [5, 10, 1]}, material: Unlit}}");
    // The overlay shares ownership of the color, so a change made here shows in the next frame and
    // the value lives as long as the overlay does.
    const auto corner = std::make_shared<Color>();
    Drawing::AddOverlay([corner](OverlayPainter& painter) {
        const std::vector<OverlayVertex> square{
            {{90, 90}, {}, *corner}, {{100, 90}, {}, *corner}, {{100, 100}, {}, *corner}, {{90, 100}, {}, *corner}};
        painter.DrawTriangles(square, std::vector{0, 1, 2, 0, 2, 3});
    });
    for (const auto& [smooth, scale] : {std::pair(true, 1.0f), std::pair(false, 1.0f), std::pair(false, 0.5f)}) {
        *corner = kBlue;
        // This call leaves a blue corner in the window. The next one draws a red corner, yet its
        // callback must still read blue: it has to run before the new frame reaches the window.
        // Red must be there once the call returns.
        Drawing::DrawToWindow(smooth, scale);
        *corner = kRed;
        int shown = 0;
        Drawing::DrawToWindow(smooth, scale, [&] {
            ++shown;
            EXPECT_THAT(WindowPixel(95, 95), Shows(kBlue)) << smooth << " " << scale;
            EXPECT_THAT(WindowPixel(25, 50), Shows(kWhite)) << smooth << " " << scale;
        });
        // The checks inside the callback would pass unnoticed if it were not called, so the calls
        // are counted.
        EXPECT_EQ(shown, 1) << smooth << " " << scale;
        EXPECT_THAT(WindowPixel(95, 95), Shows(kRed)) << smooth << " " << scale;
    }
}

TEST_F(DrawingTest, StaticThingsAreMergedAndCulledAndStillFollowChanges) {
    Show(R"(
  A: {position: [1, 0, 0], MeshRenderer: {model: {shape: Quad}, material: Unlit, static: true}}
  B: {position: [3, 0, 0], MeshRenderer: {model: {shape: Quad}, material: Unlit, static: true}}
  Away: {position: [40, 0, 0], MeshRenderer: {model: {shape: Quad}, material: Unlit, static: true}}
)");
    EXPECT_THAT(Drawing::Capture().At(80, 50), Shows(kWhite));
    // A and B, two triangles each, go out in one draw call. Away lies at x = 40, far outside the
    // view that ends at 5, and must not add to the 4 triangles.
    EXPECT_EQ(Drawing::LastStats().draws, 1);
    EXPECT_EQ(Drawing::LastStats().triangles, 4);

    // Although A and B were drawn as one, hiding B and recoloring A must each reach the next
    // picture: B's pixel 80 turns black and A's pixel 60 red.
    ObjectNamed("B").SetActive(false);
    ComponentOn<MeshRenderer>("A").material.SetColor(kRed);
    const Picture picture = Drawing::Capture();
    EXPECT_THAT(picture.At(80, 50), Shows(kBlack));
    EXPECT_THAT(picture.At(60, 50), Shows(kRed));
}

TEST_F(DrawingTest, ARebuiltMeshLosesItsEmptyClearAndBrokenTriangles) {
    Show("  Ground: {MeshRenderer: {material: Transparent}}");
    Mesh& mesh = ComponentOn<MeshRenderer>("Ground").OwnMesh();
    mesh.SetPositions(std::vector<Vec3>{{0, 0, 0}, {0, 4, 0}, {4, 0, 0}});
    // Of the four triangles just the first can be drawn: the second has no area, the third names
    // vertex 3 where the last is 2, and the fourth has a negative index. Bad indices must be
    // dropped before they reach the GPU.
    mesh.SetTriangles(std::vector{0, 1, 2, 0, 0, 0, 0, 1, 3, -1, 1, 2});
    EXPECT_THAT(Drawing::Capture().At(55, 55), Shows(kWhite));
    EXPECT_EQ(Drawing::LastStats().triangles, 1);

    // With the Transparent material, a triangle whose corners are all clear would add nothing to
    // the picture, so it must not be counted as drawn either.
    mesh.SetColors(std::vector(3, kClear));
    Drawing::Capture();
    EXPECT_EQ(Drawing::LastStats().triangles, 0);
}

TEST_F(DrawingTest, ABrokenOrHugePictureIsReportedAndHasNoSize) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler unchecked;  // SDL_image loses 16 bytes over a picture that has no size.
#endif
    WriteAsset("icons/torn.svg", "<svg wid");
    // The height 0.2e5 is 20000 too, written with an exponent, so the size limit has to cope with
    // both notations.
    WriteAsset("icons/huge.svg", R"(<svg width="20000" height="0.2e5"></svg>)");
    for (const std::string name : {"torn", "huge"}) {
        EXPECT_EQ(Sprite(name).Size(), Vec2(0));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(name + ".svg")));
    }
}

// In an SVG y runs downward, so the red rectangle is the upper half of the flag. In the picture y
// runs upward: red belongs at y = 60 and blue at y = 40, or the sprite stands on its head.
TEST_F(DrawingTest, SpritesStandUprightAndShowThroughTheirMask) {
    WriteAsset("icons/flag.svg", R"(<svg width="400" height="400"><rect width="400" height="400" fill="#00f"/>
        <rect width="400" height="200" fill="#f00"/></svg>)");
    WriteAsset("icons/halves.svg", R"(<svg width="400" height="400"><rect width="200" height="400" fill="#fff"/>
        <rect x="200" width="200" height="400" fill="#fff" opacity="0.4"/></svg>)");
    Show("  Flag: {SpriteRenderer: {sprite: flag, mask: .}, SpriteMask: {sprite: halves}}");
    const Picture picture = Drawing::Capture();
    EXPECT_THAT(picture.At(40, 60), Shows(kRed));
    EXPECT_THAT(picture.At(40, 40), Shows(kBlue));
    // The right half of the mask has an alpha of 0.4. The default cutoff hides the flag there;
    // lowering it to 0.3 below lets the same pixel through.
    EXPECT_THAT(picture.At(60, 60), Shows(kBlack));

    ComponentOn<SpriteMask>("Flag").alphaCutoff = 0.3f;
    EXPECT_THAT(Drawing::Capture().At(60, 60), Shows(kRed));
}

TEST_F(DrawingTest, OverlaysHoldFiguresAmongTheirImages) {
    Show(R"(
  Wall: {position: [0, 0, -9], MeshRenderer: {model: {shape: Quad, size: 20}, material: {shader: Unlit, _Color: black}}}
  Figure: {position: [50, 50, 0], MeshRenderer: {model: {shape: Box, size: 60}, material: {shader: Unlit, _Color: "#0000FF"}}}
)");
    // Figure must appear through the overlay alone. Wall, 20 units wide in a view of 10, paints
    // the whole scene black, so the colors read below come from the overlay.
    Drawing::HideFromCameras(ComponentOn<MeshRenderer>("Figure"));
    const TexturePtr texture = Texture::Solid(kRed);
    Drawing::AddOverlay([&](OverlayPainter& painter) {
        const auto cover = [&](const Rect& scissor, const TexturePtr& picture, const Color& color) {
            // One triangle covers the whole screen: its long side runs from (200, 0) to (0, 200)
            // and just touches the corner (100, 100). The scissor then cuts out the wanted part.
            const OverlayVertex corners[] = {{{0, 0}, {}, color}, {{200, 0}, {}, color}, {{0, 200}, {}, color}};
            painter.DrawTriangles(corners, std::vector{0, 1, 2}, picture, nullptr, scissor);
        };
        const Rect screen{0, 0, 100, 100};
        cover(screen, texture, kWhite);
        // In this view one unit is one pixel, so the box of 60 around (50, 50) covers pixels 20 to
        // 80. The last rectangle cuts it off at x = 50, which leaves red at (70, 50). The green
        // strip comes later and must lie on top, as (30, 30) shows.
        painter.DrawSubtree(ObjectNamed("Figure"), View::Orthographic(screen, 100, screen), Rect{0, 0, 50, 100});
        cover({0, 0, 100, 40}, nullptr, kGreen);
    });
    const Picture picture = Drawing::Capture();
    EXPECT_THAT(picture.At(30, 50), Shows(kBlue));
    EXPECT_THAT(picture.At(70, 50), Shows(kRed));
    EXPECT_THAT(picture.At(30, 30), Shows(kGreen));

    // A texture already used in a frame can still be changed; the next capture must show the new
    // pixels.
    texture->Update({0, 0}, {1, 1}, std::vector<uint8_t>(4, 255));
    EXPECT_THAT(Drawing::Capture().At(70, 50), Shows(kWhite));
}

TEST_F(DrawingTest, BakesPaintsAndReadsBackThroughRenderTextures) {
    OpenScene("objects: {Floor: {position: [100, 0, 0], MeshRenderer: {model: {shape: Plane, size: 8}}}}");
    const auto target = [](int side, TextureOptions options = {}) {
        return std::make_shared<RenderTexture>(Vec2i(side), options);
    };
    // World positions lie far outside 0 to 1, hence the float format. The plane spans x from 96 to
    // 104 and z from -4 to 4. The center of pixel 63 is at 63.5 / 64, which gives x = 96 + 7.94 =
    // 103.94, and pixel 0 gives z = -3.94.
    const RenderTexturePtr positions = target(64, {.format = PixelFormat::Rgba32F});
    positions->DrawRenderer(ComponentOn<MeshRenderer>("Floor"), Material("Smudgery/WorldPosUnwrap"));
    EXPECT_THAT(positions->ReadPixel({63, 0}), Shows(Color{103.94f, 0, -3.94f}));
    EXPECT_THAT(positions->ReadPixel({64, 0}), Shows(kClear));

    // One splat over the left half of the floor's bottom left sixteenth.
    Material splats("Smudgery/SplatBlit");
    GlobalShaderValues().SetTexture("_WorldPosTex", positions);
    // The inverse takes world positions into the splat's unit box, which covers x from 96 to 97
    // and z from -4 to -2. The mask puts the paint into the green channel.
    splats.SetMatrices("_SplatMatrix", std::vector{glm::inverse(Compose({96.5f, 0, -3}, Quat(), {1, 1, 2}))});
    splats.SetVectors("_SplatChannelMask", std::vector{Vec4(0, 1, 0, 0)});
    splats.SetFloat("_TotalSplats", 1);
    splats.SetTexture("_LastSplatTex", target(64));
    const RenderTexturePtr paint = target(64);
    const RenderTexturePtr small = target(8, {.format = PixelFormat::Rgba16F, .mipmaps = true});
    const RenderTexturePtr score = target(4);
    // Each blit reads the one before, so their order is fixed. A pixel of the 4 by 4 score stands
    // for 2 by 2 units; the splat fills half of the first one, hence 0.5 green, and does not touch
    // the second.
    paint->Blit(nullptr, splats, 0);
    small->Blit(paint, splats, 3);
    score->Blit(small, splats, 4);
    EXPECT_THAT(score->ReadPixels({0, 0}, {2, 1}), testing::ElementsAre(Shows(Color{0, 0.5f, 0, 0}), Shows(kClear)));

    Restart();  // The textures outlive their context.
}

}  // namespace
}  // namespace smudgery

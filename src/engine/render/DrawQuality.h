#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace smudgery {

/// Decides, from how long frames take to draw, how finely the window's frames are drawn. When they run late, smooth
/// edges go first, for the rest of the scene; then the 3D scene is drawn with fewer pixels, a step at a time, while the
/// interface keeps the window's. When frames have time to spare again, the scene's pixels come back a step at a time.
class DrawQuality {
public:
    DrawQuality();

    /// Of each side of the window, from the finest to the coarsest. The last steps are for the largest windows, whose
    /// scene at half of each side still has more pixels than a smaller window's whole scene.
    static constexpr std::array kSceneScales{1.0f, 0.85f, 0.72f, 0.6f, 0.5f, 0.42f, 0.36f};

    /// The time that the last frame took to draw.
    void Record(float milliseconds);

    bool Smooth() const { return m_slowness < kSlownessLimit; }
    /// The share of each side of the window at which the 3D scene is drawn.
    float SceneScale() const { return kSceneScales[m_step]; }

private:
    static constexpr int kSlownessLimit = 12;

    void Judge(float typicalMilliseconds);
    void Change(size_t step);

    /// Rises with each frame that is slow to draw and falls with each quick one; at its limit, smoothing ends.
    int m_slowness = 0;
    size_t m_step = 0;
    /// The frames of the run that is being judged.
    std::vector<float> m_frames;
    int m_framesSinceChange = 0;
    bool m_lastChangeRose = false;
    /// How many frames must pass after a change before the scene's pixels may come back. It doubles each time that
    /// they soon had to go again, so that the scale does not flap between two steps.
    int m_riseWait;
};

}  // namespace smudgery

#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace smudgery {

/// Decides, from how long frames keep the game busy, how finely the window's frames are drawn and when they are shown.
/// While frames run late, so that the game falls below its 30 frames a second: smooth edges go first, for the rest of
/// the scene; then, with a driver that draws in software, each frame is shown while the next one is drawn; then the 3D
/// scene is drawn with fewer pixels, a step at a time, while the interface keeps the window's. As soon as a finer step
/// would be in time again, it comes back.
class DrawQuality {
public:
    explicit DrawQuality(bool software = false);

    /// Whether the driver that calls itself `renderer` draws on the processor.
    static bool DrawsInSoftware(std::string_view renderer);

    /// Of each side of the window, from the finest to the coarsest. The last steps are for the largest windows, whose
    /// scene at half of each side still has more pixels than a smaller window's whole scene.
    static constexpr std::array kSceneScales{1.0f, 0.85f, 0.72f, 0.6f, 0.5f, 0.42f, 0.36f};

    /// How long the last frame kept the game busy, from the start of its input to its drawing done, and how much of
    /// that went to drawing it.
    void Record(float frameMilliseconds, float drawMilliseconds);

    bool Smooth() const { return m_slowness < kSlownessLimit; }
    /// The share of each side of the window at which the 3D scene is drawn.
    float SceneScale() const { return kSceneScales[Step(m_level)]; }
    /// Whether this frame is shown only once the next one's scene is with the driver, which then draws it in software
    /// while this frame goes to the display. That brings frames back in time, but each shows a frame later. Now and
    /// then a frame is shown at once all the same, to learn whether all of them could be.
    bool HandOff() const { return HandsOff(m_level) && m_untilProbe > 0; }

private:
    static constexpr int kSlownessLimit = 12;

    /// A level is one rung of the ladder that frames step down while they run late: the scene's scale and, in
    /// software, the hand-off.
    size_t Levels() const { return kSceneScales.size() + (m_software ? 1 : 0); }
    size_t Step(size_t level) const { return m_software && level > 0 ? level - 1 : level; }
    bool HandsOff(size_t level) const { return m_software && level > 0; }

    void Judge(float typicalFrame, float typicalDraw);
    /// How long a frame would take a level finer, before what earlier tries have taught. While frames are handed off,
    /// from the frames that were shown at once.
    float Predict(float typicalFrame, float typicalDraw) const;
    void Change(size_t level);

    bool m_software;
    /// Rises with each frame that is late and falls with each that is in time; at its limit, smoothing ends.
    int m_slowness = 0;
    size_t m_level = 0;
    /// The frames of the run that is being judged, and the drawing in them.
    std::vector<float> m_frames;
    std::vector<float> m_draws;
    int m_framesSinceChange = 0;
    /// Judged runs in a row whose frames were late.
    int m_lateRuns = 0;
    /// While frames are handed off, the last frames that were shown at once, and how many frames until the next.
    struct Probe {
        float frame;
        float draw;
    };
    std::vector<Probe> m_probes;
    int m_untilProbe = 0;
    /// What the last rise was expected to take; 0 when the last change was no rise.
    float m_risePrediction = 0;
    /// For each level, how many times longer than predicted its frames took when it was last tried and soon given up,
    /// heeded until the frame `until`.
    struct Lesson {
        float shortBy = 1;
        int until = 0;
    };
    std::array<Lesson, kSceneScales.size() + 1> m_lessons;
    /// Frames judged since smooth edges went.
    int m_frame = 0;
    /// How many frames must pass after a change before a finer level is tried. It doubles each time that the frames
    /// were soon late again, so that the picture does not breathe between two levels, until a rise holds.
    int m_riseWait;
};

}  // namespace smudgery

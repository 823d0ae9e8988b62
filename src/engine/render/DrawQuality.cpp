#include "engine/render/DrawQuality.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace smudgery {
namespace {

/// A frame that keeps the game busy longer than this holds it below its 30 frames a second by more than the clock's
/// jitter.
constexpr float kLateFrameMilliseconds = 1000.0f / 29.5f;
/// A finer level is only taken when its frames would leave a tenth of their 33 ms to spare, so that the ups and downs
/// of a match don't take it back at once.
constexpr float kRoomyFrameMilliseconds = 30;
/// The levels are judged on the middle times of each run of this many frames, so that one slow frame moves nothing.
constexpr size_t kJudgedFrames = 10;
/// A step coarser is taken only after so many late runs in a row: a busy third of a second is not yet a late match.
constexpr int kLateRunsToStep = 2;
/// While frames are handed off, one in so many is shown at once, to learn whether all could be; the last few of those
/// are judged.
constexpr int kProbeEvery = 15;
constexpr size_t kJudgedProbes = 5;
constexpr int kFirstRiseWait = 30;
constexpr int kLongestRiseWait = 30 * 32;
/// A rise that has to be taken back sooner than this was a mistake, even when the frames grew slower in the meantime:
/// a match's busy and calm spells would otherwise have the picture breathe with them.
constexpr int kShortLivedRise = 30 * 60;
/// How long what a mistaken rise taught is heeded: long enough to outlast a match's spells, not so long that a scene
/// stays coarse for what was only a busy moment of the machine.
constexpr int kLessonFrames = 30 * 120;

/// Words by which the drivers that draw on the processor name themselves.
constexpr std::array<std::string_view, 3> kSoftwareRenderers{"llvmpipe", "softpipe", "software"};

float Middle(std::vector<float>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

}  // namespace

DrawQuality::DrawQuality(bool software) : m_software(software), m_riseWait(kFirstRiseWait) {
    m_frames.reserve(kJudgedFrames);
    m_draws.reserve(kJudgedFrames);
}

bool DrawQuality::DrawsInSoftware(std::string_view renderer) {
    std::string name(renderer);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(kSoftwareRenderers,
                               [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

void DrawQuality::Record(float frameMilliseconds, float drawMilliseconds) {
    if (Smooth()) {
        m_slowness = std::max(m_slowness + (frameMilliseconds > kLateFrameMilliseconds ? 1 : -1), 0);
        return;
    }
    ++m_framesSinceChange;
    ++m_frame;
    if (HandsOff(m_level)) {
        if (m_untilProbe-- == 0) {
            m_untilProbe = kProbeEvery - 1;
            m_probes.push_back({frameMilliseconds, drawMilliseconds});
            if (m_probes.size() > kJudgedProbes) m_probes.erase(m_probes.begin());
            return;
        }
    }
    m_frames.push_back(frameMilliseconds);
    m_draws.push_back(drawMilliseconds);
    if (m_frames.size() < kJudgedFrames) return;
    const float typicalFrame = Middle(m_frames);
    const float typicalDraw = Middle(m_draws);
    m_frames.clear();
    m_draws.clear();
    Judge(typicalFrame, typicalDraw);
}

void DrawQuality::Judge(float typicalFrame, float typicalDraw) {
    if (typicalFrame > kLateFrameMilliseconds) {
        if (++m_lateRuns < kLateRunsToStep || m_level + 1 == Levels()) return;
        if (m_risePrediction > 0 && m_framesSinceChange < kShortLivedRise) {
            m_lessons[m_level] = {typicalFrame / m_risePrediction, m_frame + kLessonFrames};
            m_riseWait = std::min(2 * m_riseWait, kLongestRiseWait);
        }
        Change(m_level + 1);
        m_risePrediction = 0;
        return;
    }
    m_lateRuns = 0;
    if (m_risePrediction > 0 && m_framesSinceChange >= kShortLivedRise) {
        m_risePrediction = 0;  // The rise held.
        m_riseWait = kFirstRiseWait;
    }
    if (m_level == 0 || m_framesSinceChange < m_riseWait) return;
    if (HandsOff(m_level) && m_probes.size() < kJudgedProbes) return;
    const float predicted = Predict(typicalFrame, typicalDraw);
    const Lesson& lesson = m_lessons[m_level - 1];
    if (predicted * (m_frame < lesson.until ? lesson.shortBy : 1) > kRoomyFrameMilliseconds) return;
    Change(m_level - 1);
    m_risePrediction = predicted;
}

float DrawQuality::Predict(float typicalFrame, float typicalDraw) const {
    const float finer = kSceneScales[Step(m_level - 1)] / kSceneScales[Step(m_level)];
    if (!HandsOff(m_level)) {
        // The drawing's cost is taken to be all in the scene's pixels, which errs on the side of the frames in time.
        return typicalFrame + typicalDraw * (finer * finer - 1);
    }
    std::vector<float> frames;
    std::vector<float> draws;
    for (const Probe& probe : m_probes) {
        frames.push_back(probe.frame);
        draws.push_back(probe.draw);
    }
    const float shownAtOnce = Middle(frames);
    if (!HandsOff(m_level - 1)) return shownAtOnce;
    // Handed off, the frames' pace is set by the drawing or by the rest, whichever is longer; either way it grows by
    // no more than the drawing of a frame shown at once would.
    return typicalFrame + Middle(draws) * (finer * finer - 1);
}

void DrawQuality::Change(size_t level) {
    m_level = level;
    m_framesSinceChange = 0;
    m_lateRuns = 0;
    m_probes.clear();
    m_untilProbe = kProbeEvery - 1;
}

}  // namespace smudgery

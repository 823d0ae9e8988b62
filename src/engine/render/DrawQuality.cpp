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
constexpr int kFirstRiseWait = 30;
constexpr int kLongestRiseWait = 30 * 32;
/// A rise that has to be taken back sooner than this was a mistake, even when the frames grew slower in the meantime:
/// a match's busy and calm spells would otherwise have the picture breathe with them.
constexpr int kShortLivedRise = 30 * 60;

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
    m_misjudged.fill(1);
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
    if (m_handOffSaving < 0 && HandOff()) m_handOffSaving = std::max(m_lastFrameWithoutHandOff - typicalFrame, 0.0f);
    if (typicalFrame > kLateFrameMilliseconds) {
        if (m_level + 1 == Levels()) return;
        if (m_risePrediction > 0 && m_framesSinceChange < kShortLivedRise) {
            m_misjudged[m_level] = std::max(m_misjudged[m_level], typicalFrame / m_risePrediction);
            m_riseWait = std::min(2 * m_riseWait, kLongestRiseWait);
        }
        if (!HandOff() && HandsOff(m_level + 1)) {
            m_lastFrameWithoutHandOff = typicalFrame;
            m_handOffSaving = -1;
        }
        Change(m_level + 1);
        m_risePrediction = 0;
        return;
    }
    if (m_level == 0 || m_framesSinceChange < m_riseWait) return;
    const float predicted = Predict(typicalFrame, typicalDraw);
    if (predicted * m_misjudged[m_level - 1] > kRoomyFrameMilliseconds) return;
    Change(m_level - 1);
    m_risePrediction = predicted;
}

float DrawQuality::Predict(float typicalFrame, float typicalDraw) const {
    if (Step(m_level - 1) == Step(m_level)) return typicalFrame + std::max(m_handOffSaving, 0.0f);
    // The drawing's cost is taken to be all in the scene's pixels, which errs on the side of the frames in time.
    const float finer = kSceneScales[Step(m_level - 1)] / kSceneScales[Step(m_level)];
    return typicalFrame + typicalDraw * (finer * finer - 1);
}

void DrawQuality::Change(size_t level) {
    m_level = level;
    m_framesSinceChange = 0;
}

}  // namespace smudgery

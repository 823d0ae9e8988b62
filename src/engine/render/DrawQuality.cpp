#include "engine/render/DrawQuality.h"

#include <algorithm>

namespace smudgery {
namespace {

/// Of the 33 ms that a frame has, what drawing may take and still leave room for the rest.
constexpr float kSlowFrameMilliseconds = 27;
/// A step finer is only taken when it would draw in this time, were its cost all in its pixels.
constexpr float kRoomyFrameMilliseconds = 22;
/// The scale is judged on the middle time of each run of this many frames, so that one slow frame moves nothing.
constexpr size_t kJudgedFrames = 10;
constexpr int kFirstRiseWait = 30;
constexpr int kLongestRiseWait = 30 * 32;
/// A rise that has to be taken back sooner than this was a mistake.
constexpr int kShortLivedRise = 30 * 4;

}  // namespace

DrawQuality::DrawQuality() : m_riseWait(kFirstRiseWait) { m_frames.reserve(kJudgedFrames); }

void DrawQuality::Record(float milliseconds) {
    if (Smooth()) {
        m_slowness = std::max(m_slowness + (milliseconds > kSlowFrameMilliseconds ? 1 : -1), 0);
        return;
    }
    ++m_framesSinceChange;
    m_frames.push_back(milliseconds);
    if (m_frames.size() < kJudgedFrames) return;
    const auto middle = m_frames.begin() + kJudgedFrames / 2;
    std::ranges::nth_element(m_frames, middle);
    const float typical = *middle;
    m_frames.clear();
    Judge(typical);
}

void DrawQuality::Judge(float typicalMilliseconds) {
    if (typicalMilliseconds > kSlowFrameMilliseconds) {
        if (m_step + 1 == kSceneScales.size()) return;
        if (m_lastChangeRose && m_framesSinceChange < kShortLivedRise) {
            m_riseWait = std::min(2 * m_riseWait, kLongestRiseWait);
        }
        Change(m_step + 1);
        return;
    }
    if (m_step == 0 || m_framesSinceChange < m_riseWait) return;
    const float finer = kSceneScales[m_step - 1] / kSceneScales[m_step];
    if (typicalMilliseconds * finer * finer <= kRoomyFrameMilliseconds) Change(m_step - 1);
}

void DrawQuality::Change(size_t step) {
    m_lastChangeRose = step < m_step;
    m_step = step;
    m_framesSinceChange = 0;
}

}  // namespace smudgery

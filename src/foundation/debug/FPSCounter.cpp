/*
 * Keeps a running average of the frame rate in a ring of samples and writes it, cut to a whole
 * number, into a text each frame. The ring starts filled with the target rate, so early averages
 * lean towards it.
 */
#include "foundation/debug/FPSCounter.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/debug/Debug.h"

namespace smudgery {

constexpr int kFramesAveraged = 20;

static const Registration<FPSCounter> registration;

void FPSCounter::OnFirstFrame() {
    if (!Debug::isDebugBuild()) return Object().SetActive(false);
    m_text = Get<Text>();
    Init(kFramesAveraged);
}

void FPSCounter::OnFrame() {
    AddFrame(Time::UnscaledDelta());
    if (m_text) m_text->SetText(std::to_string(TruncateToInt(AverageSystemFPS)));
}

void FPSCounter::Init(int bufSize) {
    SystemFPS = AverageSystemFPS = static_cast<float>(Time::TargetFrameRate());
    m_FPSTimes.assign(std::max(bufSize, 0), SystemFPS);
    m_FPSSum = SystemFPS * m_FPSTimes.size();
    m_FPSIndex = 0;
}

void FPSCounter::AddFrame(float seconds) {
    SystemFPS = AverageSystemFPS = seconds > 0 ? 1 / seconds : 0;
    if (m_FPSTimes.empty()) return;
    // The index is at the oldest sample. Adding only the difference keeps the sum right without a
    // pass over the ring.
    m_FPSSum += SystemFPS - std::exchange(m_FPSTimes[m_FPSIndex], SystemFPS);
    m_FPSIndex = (m_FPSIndex + 1) % m_FPSTimes.size();
    AverageSystemFPS = static_cast<float>(m_FPSSum / m_FPSTimes.size());
}

}  // namespace smudgery

#include "app/Fade.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace smudgery {

static const Registration<Fade> registration;

void Fade::Describe(Schema<Fade>& schema) {
    schema.Field("m_canvasGroup", &Fade::m_canvasGroup).Field("m_fadeDuration", &Fade::m_fadeDuration);
    schema.Field("maxValue", &Fade::maxValue).Field("minValue", &Fade::minValue);
}

void Fade::FadeOut() { Start(Animate(minValue, maxValue, false)); }

void Fade::FadeIn() { Start(Animate(maxValue, minValue, true)); }

void Fade::Start(Routine animation) {
    m_fading = true;
    Object().SetActive(true);
    m_routine.Stop();
    m_routine = StartRoutine(std::move(animation));
}

Routine Fade::Animate(float from, float to, bool hideAfter) {
    for (float elapsed = 0; elapsed < m_fadeDuration;) {
        elapsed += Time::Delta();
        m_canvasGroup->SetAlpha(Lerp(from, to, elapsed / m_fadeDuration));
        co_await NextFrame{};
    }
    m_canvasGroup->SetAlpha(to);
    m_fading = false;
    if (hideAfter) Object().SetActive(false);
}

}  // namespace smudgery

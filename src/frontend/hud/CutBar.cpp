/*
 * Eases a bar's fill toward its value and colours it by whether it is full. Setup sets the maximum
 * and has CutMarks lay out the dividing marks; SetValue then only stores a number, which
 * OnLateFrame follows.
 */
#include "frontend/hud/CutBar.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "frontend/DisplayMath.h"

namespace smudgery {

static const Registration<CutBar> registration;

static constexpr float kEaseRate = 10;
// Easing only creeps up on its target, so the bar counts as full a little early.
static constexpr float kLooksFull = 0.95f;

// Four segments on a bar 200 wide put marks at -50, 0 and 50 from its anchored position. One
// segment or fewer gives none.
void CutMarks::Divide(const Image& bar, const SceneObject& model, int segments) {
    Clear();
    const RectTransform& area = *bar.rectTransform();
    for (int cut = 1; cut < segments; ++cut) {
        SceneObject& mark = model.Instantiate(bar.Object().Parent());
        mark.SetActive(true);
        const float fromMiddle = (ShareOf(cut, segments) - 0.5f) * area.width();
        mark.Get<RectTransform>()->SetAnchoredPosition(area.anchoredPosition() + Vec2(fromMiddle, 0));
        m_marks.emplace_back(mark);
    }
}

void CutMarks::Clear() {
    for (const Ref<SceneObject>& mark : m_marks) {
        if (mark) mark->Destroy();
    }
    m_marks.clear();
}

void CutBar::Describe(Schema<CutBar>& schema) {
    schema.Field("m_loadingImage", &CutBar::m_loadingImage)
        .Field("m_completedColor", &CutBar::m_completedColor)
        .Field("m_nonCompletedColor", &CutBar::m_nonCompletedColor)
        .Field("m_cut", &CutBar::m_cut);
}

void CutBar::Setup(int maxValue) {
    m_maxValue = m_currentValue = maxValue;
    m_cuts.Divide(*m_loadingImage, *m_cut, maxValue);
}

void CutBar::OnLateFrame() {
    const float fill =
        Lerp(m_loadingImage->fillAmount(), ShareOf(m_currentValue, m_maxValue), Time::Delta() * kEaseRate);
    m_loadingImage->SetFillAmount(fill);
    // Both tests are needed: the fill may still be near 1 just after the value has dropped, or far
    // below it just after the value is complete.
    m_loadingImage->SetColor(fill > kLooksFull && m_currentValue >= m_maxValue ? m_completedColor
                                                                               : m_nonCompletedColor);
}

}  // namespace smudgery

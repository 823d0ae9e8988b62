#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace smudgery {

class Image;

/// The marks that divide a bar into equal segments.
class CutMarks {
public:
    /// Replaces the marks with copies of `model` beside the bar.
    void Divide(const Image& bar, const SceneObject& model, int segments);
    void Clear();

private:
    std::vector<Ref<SceneObject>> m_marks;
};

/// A bar of segments that eases toward its value.
class CutBar : public Component {
public:
    static void Describe(Schema<CutBar>& schema);

    /// The bar starts full.
    void Setup(int maxValue);
    void SetValue(int value) { m_currentValue = value; }
    void CleanCuts() { m_cuts.Clear(); }

private:
    void OnLateFrame() override;

    Ref<Image> m_loadingImage;
    Color m_completedColor = kGreen;
    Color m_nonCompletedColor{1, 0.92f, 0.016f, 1};
    Ref<SceneObject> m_cut;
    CutMarks m_cuts;
    int m_maxValue = 1;
    int m_currentValue = 1;
};

}  // namespace smudgery

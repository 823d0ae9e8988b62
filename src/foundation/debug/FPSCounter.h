#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class Text;

/// Shows the average frame rate in its object's text. Outside debug builds it hides the object.
class FPSCounter : public Component {
public:
    /// Averages over so many frames, starting from the target frame rate.
    void Init(int bufSize);
    void AddFrame(float seconds);

    float SystemFPS = 0;
    float AverageSystemFPS = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Text> m_text;
    std::vector<float> m_FPSTimes;
    double m_FPSSum = 0;
    size_t m_FPSIndex = 0;
};

}  // namespace smudgery

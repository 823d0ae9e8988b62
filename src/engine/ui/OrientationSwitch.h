#pragma once

#include <optional>

#include "engine/assets/Handler.h"

namespace smudgery {

/// Makes one of two authored calls when it is enabled, and again whenever the screen turns.
class OrientationSwitch : public Component {
public:
    static void Describe(Schema<OrientationSwitch>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;

    Handler m_onWide;
    Handler m_onUpright;
    std::optional<bool> m_wasUpright;
};

}  // namespace smudgery

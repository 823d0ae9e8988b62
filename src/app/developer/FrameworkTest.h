#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

class Text;

/// A developer's panel for trying out start-up and analytics by hand. P toggles a simulated pause, A reports a start
/// and S a stop.
class FrameworkTest : public Component {
public:
    static void Describe(Schema<FrameworkTest>& schema);

    void onPressButtonInit();
    void onPressButtonResetPrefs();
    void onPressButtonSave();
    void onPressButtonExit();
    void onPressedButtonNonFatalException() { m_throwExceptionEveryTick = !m_throwExceptionEveryTick; }
    void onPressedButtonReportPlayerInfo();
    // These only make the call, to show that it works.
    void onPressedButtonReachability();
    void onPressedButtonMACAddress();
    void onPressedButtonCountryCode();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ReadKeys();
    void ShowProfileIdOnceKnown();

    Ref<Text> m_zelnProfileIdText;
    bool m_profileIdShown = false;
    bool m_isPaused = false;
    bool m_throwExceptionEveryTick = false;
};

}  // namespace smudgery

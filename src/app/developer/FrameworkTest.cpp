/*
 * Lets a developer drive start-up, pause, saving and analytics by hand, from buttons and three
 * keys. Creation initialises the application manager. Each frame then reads the keys, tries to
 * show the profile id and, while the exception switch is on, throws. Each late frame saves the
 * analytics state. The button handlers mostly hand on a single call and keep nothing, so the only
 * state here is the pause and exception switches and whether the id has been shown.
 */
#include "app/developer/FrameworkTest.h"

#include "app/ApplicationManager.h"
#include "app/FrameworkController.h"
#include "app/device/DeviceUtilsManager.h"
#include "engine/assets/Schema.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "telemetry/CustomAnalyticsManager.h"

namespace smudgery {
namespace {

CustomAnalyticsManager& Hub() { return CustomAnalyticsManager::Instance(); }

}  // namespace

static const Registration<FrameworkTest> registration;

void FrameworkTest::Describe(Schema<FrameworkTest>& schema) {
    schema.Field("m_zelnProfileIdText", &FrameworkTest::m_zelnProfileIdText)
        .Action("onPressButtonInit", &FrameworkTest::onPressButtonInit)
        .Action("onPressButtonResetPrefs", &FrameworkTest::onPressButtonResetPrefs)
        .Action("onPressButtonSave", &FrameworkTest::onPressButtonSave)
        .Action("onPressButtonExit", &FrameworkTest::onPressButtonExit)
        .Action("onPressedButtonNonFatalException", &FrameworkTest::onPressedButtonNonFatalException)
        .Action("onPressedButtonReportPlayerInfo", &FrameworkTest::onPressedButtonReportPlayerInfo)
        .Action("onPressedButtonReachability", &FrameworkTest::onPressedButtonReachability)
        .Action("onPressedButtonMACAddress", &FrameworkTest::onPressedButtonMACAddress)
        .Action("onPressedButtonCountryCode", &FrameworkTest::onPressedButtonCountryCode);
}

void FrameworkTest::OnCreate() { ApplicationManager::Instance().Initialize(); }

void FrameworkTest::OnFrame() {
    ReadKeys();
    ShowProfileIdOnceKnown();
    // This comes last, so that the keys and the profile id have had their turn in a frame that
    // throws.
    if (m_throwExceptionEveryTick) Ref<SceneObject>()->SetActive(true);  // Using a null reference throws.
}

void FrameworkTest::OnLateFrame() { Hub().Persistence_Save(false); }

void FrameworkTest::ReadKeys() {
    if (Input::KeyPressed(Key::P)) {
        // Flipped before it is passed on, so the first press reports a pause and the second a
        // return.
        m_isPaused = !m_isPaused;
        FrameworkController::Instance().OnApplicationPause(m_isPaused);
    }
    if (Input::KeyPressed(Key::A)) Hub().Report_AppStartedOrMaximized();
    if (Input::KeyPressed(Key::S)) Hub().Report_AppMinimized();
}

void FrameworkTest::ShowProfileIdOnceKnown() {
    // The label may be left unset, and the id is added to it only once.
    if (!m_zelnProfileIdText || m_profileIdShown) return;
    const std::string id = Hub().GetProfileId(Analytics::ETrackerId::Zeln);
    // The id is added to the label's own words. While it is still empty this leaves the label as
    // it was and the next frame tries again. A label "Id: " becomes "Id: 42" when 42 arrives;
    // without the flag below, the next frame would make it "Id: 4242".
    m_zelnProfileIdText->SetText(m_zelnProfileIdText->text() + id);
    m_profileIdShown = !id.empty();
}

void FrameworkTest::onPressButtonInit() { FrameworkController::Instance().Init(Hub()); }

void FrameworkTest::onPressButtonResetPrefs() { Preferences::Store().DeleteAll(); }

void FrameworkTest::onPressButtonSave() { FrameworkController::Instance().OnGameSave(); }

void FrameworkTest::onPressButtonExit() { DeviceUtilsManager::SharedInstance().ExitGame(); }

void FrameworkTest::onPressedButtonReportPlayerInfo() { Hub().Report_PlayerInfo(); }

void FrameworkTest::onPressedButtonReachability() { DeviceUtilsManager::internetReachability(); }

void FrameworkTest::onPressedButtonMACAddress() { DeviceUtilsManager::SharedInstance().GetMACAddress(); }

void FrameworkTest::onPressedButtonCountryCode() { DeviceUtilsManager::SharedInstance().GetDeviceCountryCode(); }

}  // namespace smudgery

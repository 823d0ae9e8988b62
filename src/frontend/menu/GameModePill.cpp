/*
 * Drives one card of the mode picker: its locks, timers, selection swell and event contents. The
 * first frame decides whether the card is shown and whether trophies lock it. SetupLiveOps turns
 * it into a CUSTOM card, for which those first-frame checks are skipped. SetSelected controls the
 * card's scale through the one routine in m_coroutine, and OnDisable completes what that routine
 * may leave unfinished.
 */
#include "frontend/menu/GameModePill.h"

#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/text/TimeUtils.h"
#include "profile/ABTestingData.h"
#include "profile/ProfileManager.h"
#include "profile/RewardManager.h"

namespace smudgery {
namespace {

const Registration<GameModePill> registration;

constexpr float kSwellSeconds = 0.125f;
constexpr int kTimerFields = 3;

// Each call switches the block on; nothing here switches it off again.
void ShowTimer(SceneObject& block, Text& timer, int64_t seconds) {
    using namespace TimeUtils;
    block.SetActive(true);
    timer.SetText(FormatTime(static_cast<double>(seconds), EFormat::ABBREVIATIONS_WITHOUT_0_VALUES, kTimerFields,
                             EPrecision::DAYS));
}

}  // namespace

void GameModePill::Describe(Schema<GameModePill>& schema) {
    schema.Field("m_gamemode", &GameModePill::m_gamemode)
        .Field("m_scene", &GameModePill::m_scene)
        .Field("m_infoTutorial", &GameModePill::m_infoTutorial)
        .Field("m_titleText", &GameModePill::m_titleText)
        .Field("m_icon", &GameModePill::m_icon)
        .Field("m_lockTime", &GameModePill::m_lockTime)
        .Field("m_lockTimerText", &GameModePill::m_lockTimerText)
        .Field("m_lockTrophies", &GameModePill::m_lockTrophies)
        .Field("m_trophiesText", &GameModePill::m_trophiesText)
        .Field("m_endBlock", &GameModePill::m_endBlock)
        .Field("m_endTimer", &GameModePill::m_endTimer)
        .Field("m_selected", &GameModePill::m_selected)
        .Field("m_scaleUpOnSelected", &GameModePill::m_scaleUpOnSelected)
        .Field("m_unseen", &GameModePill::m_unseen);
}

// Starts from a known state: unselected, at scale 1 and without the trophy lock, which the first
// frame may switch on.
void GameModePill::OnCreate() {
    SetSelected(false);
    m_lockTrophies->SetActive(false);
}

void GameModePill::OnFirstFrame() {
    if (m_gamemode == GameMode::CUSTOM) return;
    if (m_gamemode == GameMode::BOX_ITEMS && ABTestingData::Load().ItemBoxIsMainMode()) {
        Object().SetActive(false);
        return;
    }
    const RewardManager& rewards = RewardManager::instance();
    const int mode = static_cast<int>(m_gamemode);
    // For an unlocked mode the trophy lock stays off, as OnCreate left it.
    if (!rewards.IsGameModeUnlock(m_gamemode)) {
        UpdateUnlockTrophies(rewards.GetRewardTreshold(TROPHY_REWARD_TYPE::GAMEMODE, mode));
    }
    m_unseen->SetActive(ProfileManager::Profile().IsGameModeUnseen(mode));
}

void GameModePill::OnDisable() {
    // Closing the picker ends the swell, which would leave the card at half its growth.
    if (m_selected && m_selected->IsActiveSelf()) Object().SetLocalScale(Vec3(m_scaleUpOnSelected));
}

void GameModePill::UpdateUnlockTrophies(int required) {
    // Reaching the threshold is enough: with 100 required, 99 trophies lock the card and 100 do
    // not.
    m_locked = ProfileManager::Profile().m_trophies < required;
    m_lockTrophies->SetActive(m_locked);
    m_trophiesText->SetText(std::to_string(required));
}

void GameModePill::SetSelected(bool selected) {
    m_selected->SetActive(selected);
    // Stopped before the scale is set, so that an earlier swell cannot overwrite it or run beside
    // a new one.
    m_coroutine.Stop();
    if (selected) {
        m_unseen->SetActive(false);
        m_coroutine = StartRoutine(Swell());
    } else {
        Object().SetLocalScale(Vec3(1));
    }
}

Routine GameModePill::Swell() {
    co_await NextFrame{};
    // The time left runs down from 0.125, so at 0.0625 the growth is half done: a target of 1.2
    // gives 1.1.
    for (float remaining = kSwellSeconds; remaining > 0; remaining -= Time::Delta()) {
        Object().SetLocalScale(Vec3(Lerp(1.0f, m_scaleUpOnSelected, 1 - remaining / kSwellSeconds)));
        co_await NextFrame{};
    }
    // The loop ends without a step at zero time left, so the full size is set here.
    Object().SetLocalScale(Vec3(m_scaleUpOnSelected));
}

void GameModePill::UpdateUnlockTime(int64_t seconds) { ShowTimer(*m_lockTime, *m_lockTimerText, seconds); }

void GameModePill::UpdateEndTime(int64_t seconds) { ShowTimer(*m_endBlock, *m_endTimer, seconds); }

void GameModePill::SetupLiveOps(const LiveOpsConfig::GameModeConfig& config) {
    m_titleText->SetText(config.m_tile);
    m_icon->SetSprite(config.m_icon);
    m_scene = config.m_scene;
    m_gamemode = GameMode::CUSTOM;
    // The tutorial copy is made once; later calls only rewrite its text.
    if (m_infoTutorial && !m_tutorialInstance) {
        // As the card's child it follows when the rotation moves the card along the strip.
        m_tutorialInstance = m_infoTutorial->Instantiate(Object());
        m_tutorialInstance->SetActive(false);
    }
    if (m_tutorialInstance) m_tutorialInstance->GetInChildren<Text>(Search::All)->SetText(config.m_info);
}

}  // namespace smudgery

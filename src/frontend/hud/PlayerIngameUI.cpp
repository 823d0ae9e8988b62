/*
 * Keeps a character's floating widget in step with its state. Setup colours and names it once
 * m_player is set, and hides what is not needed yet; from then on OnLateFrame reads the player for
 * the skill bar, the position, the bucket's paint and the battle royale warning. The bucket marker
 * is switched by broadcasts instead, which also set the m_skillBucket that the frame code draws
 * from. Without a player, both the frame code and the broadcasts do nothing.
 */
#include "frontend/hud/PlayerIngameUI.h"

#include "app/Bus.h"
#include "characters/Player.h"
#include "characters/projectiles/Weapon.h"
#include "characters/skills/thrown/SkillBucket.h"
#include "engine/assets/Schema.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/DisplayMath.h"
#include "frontend/hud/Follow3DUI.h"
#include "match/GameManager.h"
#include "match/modes/BattleRoyaleController.h"
#include "profile/ProfileManager.h"
#include "profile/colors/ColorScheme.h"

namespace smudgery {

static const Registration<PlayerIngameUI> registration;

void PlayerIngameUI::Describe(Schema<PlayerIngameUI>& schema) {
    schema.Field("m_upDistance", &PlayerIngameUI::m_upDistance)
        .Field("m_name", &PlayerIngameUI::m_name)
        .Field("m_healthRoot", &PlayerIngameUI::m_healthRoot)
        .Field("m_healthlImage", &PlayerIngameUI::m_healthlImage)
        .Field("m_reloadRoot", &PlayerIngameUI::m_reloadRoot)
        .Field("m_loadingColor", &PlayerIngameUI::m_loadingColor)
        .Field("m_loadedColor", &PlayerIngameUI::m_loadedColor)
        .Field("m_loadingImage", &PlayerIngameUI::m_loadingImage)
        .Field("m_reloadCut", &PlayerIngameUI::m_reloadCut)
        .Field("m_arrow", &PlayerIngameUI::m_arrow)
        .Field("items", &PlayerIngameUI::items)
        .Field("m_axeSignal", &PlayerIngameUI::m_axeSignal)
        .Field("m_warningSignal", &PlayerIngameUI::m_warningSignal)
        .Field("m_warningCountdown", &PlayerIngameUI::m_warningCountdown)
        .Field("m_minBlinkSpeed", &PlayerIngameUI::m_minBlinkSpeed)
        .Field("m_maxBlinkSpeed", &PlayerIngameUI::m_maxBlinkSpeed);
}

std::string PlayerIngameUI::NameOf(const Player& player) {
    return player.InGameUI() ? player.InGameUI()->m_name->text() : "";
}

void PlayerIngameUI::OnFirstFrame() { m_warningImage = m_warningSignal->Get<Image>(); }

void PlayerIngameUI::Setup(int team, bool isUser) {
    const GameManager& match = *GameManager::instance;
    const ColorScheme& scheme = match.GetTeamColorScheme(team);

    m_axeSignal->Get<Follow3DUI>()->m_followTransform = m_player->Object();
    // The marker may have no progress image; ShowBucket then skips the paint gauge.
    if (const Ref<SceneObject> progress = m_axeSignal->FindChild("progress")) {
        m_bucketProgressImage = progress->Get<Image>();
        m_bucketProgressImage->SetColor(scheme.uiColor);
    }

    const Color& color = isUser ? scheme.playerColor : scheme.friendColor;
    m_healthlImage->SetColor(color);
    m_name->SetColor(color);
    m_arrow->SetColor(color);
    // Set even where the label is hidden below, since NameOf reads the name back from it for the
    // match's messages.
    m_name->SetText(isUser ? ProfileManager::Profile().m_name : ProfileManager::Instance().GetRandomName());

    m_arrow->Object().SetActive(isUser);
    m_name->Object().SetActive(!match.m_localMultiplayer);
    m_reloadRoot->SetActive(false);
    m_healthRoot->SetActive(false);
    // ShowItems, which runs only in local multiplayer, turns these back on; in other matches they
    // stay off.
    for (const Ref<Image>& icon : items) icon->SetEnabled(false);

    Bus::Listen(*this, {BroadcastEventType::BUCKET_PICK_UP, BroadcastEventType::BUCKET_DROP});
}

void PlayerIngameUI::SetAsignedCamera(Ref<Camera> camera) {
    m_asignedCamera = camera;
    // The bucket marker follows the player through its own component, so it needs the same camera
    // as the widget.
    m_axeSignal->Get<Follow3DUI>()->m_asignedCamera = camera;
}

void PlayerIngameUI::UpdateWeaponSetup() {
    // Reads the rounds from the weapon, so m_currentWeapon must be set first.
    m_cuts.Divide(*m_loadingImage, *m_reloadCut, m_player->m_currentWeapon->m_maxNumRounds);
}

void PlayerIngameUI::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo& info) {
    if (!m_player) return;
    // Broadcasts can tell of another player's bucket, so those are passed over.
    if (const auto* pickUp = info.As<BucketPickUpEvent>(); pickUp && pickUp->m_player == m_player) {
        m_axeSignal->SetActive(true);
        m_skillBucket = m_player->item().As<SkillBucket>();
    } else if (const auto* drop = info.As<BucketDropEvent>(); drop && drop->m_player == m_player) {
        m_axeSignal->SetActive(false);
        m_skillBucket = nullptr;
    }
}

void PlayerIngameUI::OnLateFrame() {
    if (!m_player) return;
    ShowSkill();
    if (GameManager::instance->m_localMultiplayer) ShowItems();
    FollowPlayer();
    ShowBucket();
    if (GameManager::instance->m_gamemode == GameMode::BATTLE_ROYALE) ShowWarning();
}

void PlayerIngameUI::ShowSkill() {
    const Ref<Skill> skill = m_player->skill();
    if (!skill) return;
    const float spent = skill->isRunning() ? skill->GetActivatedDelta() : skill->GetCooldownDelta();
    // Either delta counts as the part of the bar left empty: 0.25 fills three quarters. An
    // available skill shows a full bar whatever the delta.
    m_loadingImage->SetFillAmount(skill->IsAvailable() ? 1 : 1 - spent);
    m_loadingImage->SetColor(skill->IsAvailable() ? m_loadedColor : m_loadingColor);
}

void PlayerIngameUI::ShowItems() {
    const Player::SavedItems& saved = m_player->savedItems();
    // Icon 0 shows the current item and icon i the saved item i - 1, so the index may equal the
    // saved count: two saved items can fill icons 0 to 2.
    for (size_t i = 0; i < items.size() && i <= saved.size(); ++i) {
        const Ref<Skill> item = i == 0 ? m_player->item() : saved[i - 1];
        items[i]->SetEnabled(static_cast<bool>(item));
        if (item) items[i]->SetSprite(item->m_sprite);
    }
}

void PlayerIngameUI::FollowPlayer() {
    if (!m_asignedCamera) return;
    const Vec2 point(m_asignedCamera->WorldToScreenPoint(m_player->GetPosition() + kUp * m_upDistance));
    Object().SetPosition(Vec3(point, 0));
}

void PlayerIngameUI::ShowBucket() {
    if (!m_player->BucketEquipped() || !m_bucketProgressImage || !m_skillBucket) return;
    m_bucketProgressImage->SetFillAmount(ShareOf(m_skillBucket->m_paintRemaining, m_skillBucket->m_paintDuration));
}

void PlayerIngameUI::ShowWarning() {
    const BattleRoyaleController& rules = *GameManager::instance->battleRoyaleController();
    const float secondsLeft = GameManager::instance->m_gameTimer;
    // With one player left nobody is next to go, so the warning needs at least two alive.
    const bool nextToGo = rules.alivePlayers().size() >= 2 && rules.GetLastAlivePlayer() == m_player;
    m_warningSignal->SetActive(nextToGo && secondsLeft < m_warningCountdown);
    if (!m_warningSignal->IsActiveSelf()) return;
    // Blinks faster as time runs out, from m_minBlinkSpeed when the countdown starts to
    // m_maxBlinkSpeed at zero. With speeds of 2 and 10, half the countdown left gives 6.
    const float blinkSpeed = Lerp(m_maxBlinkSpeed, m_minBlinkSpeed, ShareOf(secondsLeft, m_warningCountdown));
    m_blinkPhase += blinkSpeed * Time::Delta();
    m_warningImage->SetColor(kWhite.WithAlpha(Wave(m_blinkPhase)));
}

}  // namespace smudgery

#pragma once

#include <string>
#include <vector>

#include "foundation/Broadcaster.h"
#include "frontend/hud/CutBar.h"

namespace smudgery {

class Camera;
class Follow3DUI;
class Player;
class SkillBucket;
class Text;

/// The widget that floats over a character: its name, its skill's charge and what it carries.
class PlayerIngameUI : public Component, public IBroadcastListener {
public:
    static void Describe(Schema<PlayerIngameUI>& schema);

    /// What the character's widget calls it; empty without one.
    static std::string NameOf(const Player& player);

    /// Needs `m_player`. The widget may still be hidden.
    void Setup(int team, bool isUser);
    void SetAsignedCamera(Ref<Camera> camera);
    /// Divides the bar into the rounds of the character's weapon.
    void UpdateWeaponSetup();
    void CleanCuts() { m_cuts.Clear(); }

    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

    Ref<Player> m_player;
    Ref<Text> m_name;
    /// In the team's colour, which the character takes for its ground markers.
    Ref<Image> m_healthlImage;

private:
    /// After the camera has moved.
    int StepOrder() const override { return 100; }
    void OnCreate() override { m_reloadCut->SetActive(false); }
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void ShowSkill();
    void ShowItems();
    void FollowPlayer();
    void ShowBucket();
    void ShowWarning();

    float m_upDistance = 2;
    Ref<Camera> m_asignedCamera;
    Ref<SceneObject> m_healthRoot;
    Ref<Image> m_arrow;
    /// The current item, then the saved ones; for local multiplayer, which has no buttons to show them on.
    std::vector<Ref<Image>> items;

    Ref<SceneObject> m_reloadRoot;
    Color m_loadingColor;
    Color m_loadedColor;
    Ref<Image> m_loadingImage;
    Ref<SceneObject> m_reloadCut;
    CutMarks m_cuts;

    /// Marks a carried bucket.
    Ref<SceneObject> m_axeSignal;
    Ref<Image> m_bucketProgressImage;
    Ref<SkillBucket> m_skillBucket;

    Ref<SceneObject> m_warningSignal;
    Ref<Image> m_warningImage;
    /// The warning shows in this many last seconds of a round.
    float m_warningCountdown = 0;
    float m_minBlinkSpeed = 2;
    float m_maxBlinkSpeed = 10;
    /// Summed frame by frame: the clock times a changing speed would flicker the faster the longer the game has run.
    float m_blinkPhase = 0;
};

}  // namespace smudgery

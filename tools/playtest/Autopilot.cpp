/*
 * Puts a bot's brain and speed handling on the human's character, then passes the agent's input to
 * the human's controller in each frame. Engage is the way in: it finds or adds the component and
 * has Fit equip it, and OnFrame relies on the agent set there.
 */
#include "Autopilot.h"

#include "bots/GoapAgent.h"
#include "characters/Player.h"
#include "engine/assets/Schema.h"
#include "match/GameManager.h"

namespace smudgery {
namespace {

void CopyHandling(const Player& from, Player& to) {
    for (const TypeInfo::Field& field : TypeOf<Player>().fields) {
        if (field.name == "m_speedLerpValue" || field.name == "m_speedStopLerpValue") field.copy(&from, &to);
    }
}

}  // namespace

void Autopilot::Engage(Difficulty::Level tier) {
    const Ref<GameManager> match = GameManager::instance;
    if (!match) throw std::runtime_error("there is no match to play");
    SceneObject& human = match->m_player->Object();
    const Ref<Autopilot> earlier = human.Get<Autopilot>();
    (earlier ? *earlier : human.Add<Autopilot>()).Fit(*match->EnemyTemplates(tier).at(0));
}

void Autopilot::Fit(const SceneObject& bot) {
    // A repeated Engage reuses the component, so the earlier agent and brain are put out of action
    // before the new ones arrive.
    if (m_agent) {
        m_agent->SetEnabled(false);
        m_brain->DestroyNow();
    }
    CopyHandling(*bot.Get<Player>(), *Get<Player>());
    m_brain = bot.FindChild("Brain")->Instantiate(Object());
    auto agent = std::make_unique<GoapAgent>();
    TypeOf<GoapAgent>().Copy(bot.Find<GoapAgent>(), agent.get());
    // Taken before the move below, which leaves `agent` null.
    m_agent = *agent;
    Object().Attach(std::move(agent));
}

void Autopilot::OnFrame() {
    APlayerInputController& controls = *Get<Player>()->inputController;
    // These pointers fit both objects because the fields come from a base class that the agent and
    // the controller share.
    for (const auto axis : {&GoapAgent::m_moveDirectionX, &GoapAgent::m_moveDirectionZ, &GoapAgent::m_aimDirectionX,
                            &GoapAgent::m_aimDirectionZ}) {
        controls.*axis = *m_agent.*axis;
    }
    for (const auto flag : {&GoapAgent::m_moveDirectionPressed, &GoapAgent::m_aimPressed, &GoapAgent::m_aimTapEvent,
                            &GoapAgent::m_useSkill}) {
        controls.*flag = *m_agent.*flag;
    }
}

}  // namespace smudgery

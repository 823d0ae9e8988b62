/*
 * Puts characters into a small fixed scene and works them by writing the fields of their input
 * controllers. A press is set, seen for a frame and then cleared, so the helpers for skills and
 * items run frames themselves and callers find that time has moved on.
 */
#include "characters/CharacterTest.h"

#include "arena/trees/TreeSkill.h"
#include "engine/assets/Assets.h"

namespace smudgery {

CharacterTest::CharacterTest() {
    Scene::LoadNow("CharacterYard");
    RunFrames();
    // The state is forced after a frame has run, so tests needn't wait for the match to open.
    Match().m_state = GameManager::State::PLAYING;
}

Player& CharacterTest::Spawn(std::string_view archetype, int team, const Vec3& position) {
    Player& player = *Assets::Template("Characters/Character")->Instantiate(position, {}).Get<Player>();
    player.SetTeamId(team);
    player.SetArchetype(*Match().GetPlayerStats(archetype));
    RunFrames(3);
    return player;
}

void CharacterTest::Steer(Player& player, const Vec3& direction) {
    player.inputController->m_moveDirectionPressed = direction != Vec3(0);
    player.inputController->m_moveDirectionX = direction.x;
    player.inputController->m_moveDirectionZ = direction.z;
}

void CharacterTest::UseSkill(Player& player) {
    player.skill()->ResetTimers();
    player.inputController->m_useSkill = true;
    RunFrames();
    player.inputController->m_useSkill = false;
}

Skill& CharacterTest::Give(Player& player, SKILL_TYPE item) {
    player.AddItem(item, false);
    RunFrames();
    return *player.item();
}

void CharacterTest::UseItem(Player& player, const Vec3& aim) {
    APlayerInputController& input = *player.inputController;
    input.m_aimDirectionX = aim.x;
    input.m_aimDirectionZ = aim.z;
    input.m_aimTapEvent = true;
    RunFrames();
    // Cleared after one frame, so that a tap isn't taken twice. The aim stays set.
    input.m_aimTapEvent = false;
    RunFrames();
}

void CharacterTest::Throw(Player& player, SKILL_TYPE item, const Vec3& aim) {
    Give(player, item);
    UseItem(player, aim);
}

Tree& CharacterTest::GrowTree(int team) {
    const TreeArea& area = Grid().m_treeAreas.at(0);
    for (const Vec2i& tile : area.m_list) Grid().PlantPatch(tile, team, -1);
    Grid().CheckTreeAreas(-1);
    // The check hands the area to the team, so the totem's routines are stopped after it and
    // before a frame can run them.
    area.m_tree->StopAllRoutines();
    RunSeconds(1);
    return *area.m_tree;
}

int CharacterTest::TilesOf(int team) { return static_cast<int>(std::ranges::count(Grid().grassTeamId(), team)); }

}  // namespace smudgery

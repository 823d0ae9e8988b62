#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class Player;
class PlayerRenderSet;
class Text;

/// The figure of one participant, on the loading and results screens.
class TeamPlayer : public Component {
public:
    using List = std::vector<Ref<TeamPlayer>>;

    static void Describe(Schema<TeamPlayer>& schema);

    /// Gives each participant of the match a slot, in its team's colours, and hides the slots that are left over. The
    /// human's team takes the first half of the slots and its rivals the second; in a battle royale all go in order.
    /// The answer runs parallel to `participants`, with null for one who found no room.
    static List Seat(const List& slots, const std::vector<Ref<Player>>& participants);

    /// The character's name, archetype and colours.
    void Portray(const Player& player);
    void SetName(const std::string& name, int team);
    void SetTeam(int teamid);
    void SetArchetype(const std::string& arch);
    void SetArchetypeOf(const Player& player);
    void SetMvp(bool enable) { m_mvp->SetActive(enable); }
    void SetMvpTrophies(int trophies);

    void PlayWaveAnimation() { Trigger("selected"); }
    void PlayWinAnimation() { Trigger("victory"); }
    void PlayLoseAnimation() { Trigger("defeat"); }
    void ModifyYPosition(float y);

private:
    void OnCreate() override;
    void Trigger(std::string_view name);

    Ref<Text> m_textName;
    Ref<SceneObject> m_mvp;
    Ref<Text> m_textMvpTrophies;
    Ref<PlayerRenderSet> m_renderSet;
    Ref<SceneObject> m_root;
};

}  // namespace smudgery

#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

class PlayerRenderSet;
struct ColorPair;

/// One character's figure and texts. The figure steps forward while it is selected.
class PlayerSelection : public Component, public IBroadcastListener {
public:
    static void Describe(Schema<PlayerSelection>& schema);

    /// Shows the view of that name; an empty name changes nothing.
    void SetArchetype(std::string_view view);
    /// Also shows the figure's own view or its silhouette.
    void SetUnlocked(bool unlocked);
    void SetColor(const ColorPair& colorPair);
    void PlayWaveAnimation();

    /// The archetype's id, and the name of its view.
    std::string m_archetype;
    std::string m_name = "The Dasher";
    std::string m_description = "Slow down your enemies and bla bla bla bla";
    std::string m_favoriteItem = "The Mine";
    std::string m_favoriteItemDesc = "bla bla";
    bool m_unlocked = true;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;
    Routine StepTo(Vec3 target);

    Vec3 m_startPos;
    RoutineHandle m_coroutine;
    Ref<PlayerRenderSet> m_renderSet;
};

}  // namespace smudgery

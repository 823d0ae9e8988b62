#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class DragDetect;
class GameModePill;
class ScrollView;
struct LiveOpsConfig;

/// The mode picker: a strip of cards. While it is open it also keeps the live-ops rotation going.
class GameModeSelection : public Component {
public:
    static void Describe(Schema<GameModeSelection>& schema);

    void OnPillSelected(Ref<GameModePill> pill);
    void OnPillInfoSelected(Ref<GameModePill> pill);
    void OnPlay();
    void OnMenu() { Object().SetActive(false); }
    void OnBackgroundSelected() { CloseInfo(); }
    void OnBeginDrag() { CloseInfo(); }

private:
    /// After the cards, which may hide themselves at their first frame.
    int StepOrder() const override { return 1; }
    void OnEnable() override { CenterPill(); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { CloseInfo(); }

    Ref<GameModePill> PillOfSelectedMode() const;
    void CenterPill();
    void SetUpLiveOpsPills();
    void FollowRotation();
    void AdvanceRotation(int64_t now);
    void CloseInfo();

    /// Always locked.
    Ref<GameModePill> m_nextLiveOpsMode;
    Ref<GameModePill> m_curentLiveOpsMode;
    /// The regular modes.
    std::vector<Ref<GameModePill>> m_gameModePills;
    Ref<GameModePill> m_selectedPill;
    Ref<SceneObject> m_showingInfoPill;
    Ref<DragDetect> m_dragDetect;
    Ref<ScrollView> m_scrollRect;
    /// Holds at least one mode.
    const LiveOpsConfig* m_liveOpsConfig = nullptr;
    /// The parent of the regular modes' info cards.
    Ref<SceneObject> m_tutorialCanvas;
};

}  // namespace smudgery

/*
 * Declares the palette and its buttons: a button holds its own index and lock state, and the
 * palette reads both when one is pressed. The palette refreshes its buttons whenever it is enabled
 * and hides itself when a figure is selected.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "frontend/menu/MenuEvents.h"

namespace smudgery {

class Image;
class PlayerProfile;

/// One colour of the palette.
class ColorButtonUI : public Component {
public:
    static void Describe(Schema<ColorButtonUI>& schema);

    void SetColorIndex(int index, const PlayerProfile& profile);
    void SetSelected(bool selected);
    int GetColorIndex() const { return m_colorIndex; }
    bool IsUnlocked() const { return m_unlocked; }

private:
    Ref<Image> m_image;
    Ref<SceneObject> m_locked;
    Ref<SceneObject> m_selected;
    Ref<SceneObject> m_new;
    // As of the last SetColorIndex; until then a button counts as locked and presses on it are
    // ignored.
    bool m_unlocked = false;
    int m_colorIndex = 0;
};

/// The palette: a button for each colour pair, named after the player's colour in it.
class ColorSelectionUI : public Component, public IBroadcastListener {
public:
    static void Describe(Schema<ColorSelectionUI>& schema);

    void OnColorPressed(Ref<ColorButtonUI> button);

private:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnFirstFrame() override;
    // Only ARCHETYPE_SELECTED is listened for, so the payload need not be looked at.
    void OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo&) override { Object().SetActive(false); }

    void Refresh();
    void Choose(int index);

    Ref<SceneObject> m_colorButtonPrefab;
    Ref<SceneObject> m_content;
    ColorSelectedEvent m_colorSelectedEvent;
    /// By colour index.
    std::vector<Ref<ColorButtonUI>> m_generatedColors;
};

}  // namespace smudgery

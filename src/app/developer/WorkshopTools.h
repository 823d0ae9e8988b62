#pragma once

// What the developer scenes need to work the parts of the game that no map uses.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace smudgery {

class CutBar;
class Image;
class Player;

/// Lets a button open any scene.
class SceneLink : public Component {
public:
    static void Describe(Schema<SceneLink>& schema);

    void Open(const std::string& scene);
};

/// Opens and closes the debug console.
class ConsoleSwitch : public Component {
public:
    static void Describe(Schema<ConsoleSwitch>& schema);

    void ToggleConsole();

private:
    void OnFrame() override;
    void OnDisable() override;

    /// The share of the screen's height that stays free above the console.
    float m_top = 0.5f;
};

/// Fires a character's weapon straight ahead, and shows its magazine.
class WeaponTrigger : public Component {
public:
    static void Describe(Schema<WeaponTrigger>& schema);

    void Fire();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Player> m_player;
    Ref<CutBar> m_magazine;
};

/// Fills a bar for each channel of paint projection with its score's share of the whole layout.
class SplatScoreBars : public Component {
public:
    static void Describe(Schema<SplatScoreBars>& schema);

private:
    void OnFrame() override;

    std::vector<Ref<Image>> m_bars;
};

}  // namespace smudgery

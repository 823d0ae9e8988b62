#pragma once

#include "engine/scene/Component.h"

namespace smudgery {

/// What the controllers of the scenes between matches share: their music, and saving when the game is left.
class MenuScene : public Component {
protected:
    /// Goes on without a break when it is playing already.
    static void PlayMenuMusic();

private:
    void OnPause(bool paused) override;
    void OnQuit() override;
};

}  // namespace smudgery

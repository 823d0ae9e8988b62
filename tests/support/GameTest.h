#pragma once

#include "app/FlowManager.h"
#include "profile/ProfileManager.h"
#include "support/EngineTest.h"

namespace smudgery {

/// An engine run in which the game's services are up, as after the loading scene's start-up, but no scene is open.
class GameTest : public EngineTest {
protected:
    GameTest() { StartUp(); }

    /// Quits, and starts the game again on the same data folder.
    void RestartGame(uint64_t seed = 1);

    /// Goes to the scene through the scene flow, and runs until it has faded in.
    void GoTo(FlowManager::SCENE scene);

    static PlayerProfile& Profile() { return ProfileManager::Profile(); }

    /// The attributes, as JSON text, of each event of that id that was reported so far, in this run or an earlier one.
    std::vector<std::string> Reported(std::string eventId) const;

private:
    static void StartUp();
};

}  // namespace smudgery

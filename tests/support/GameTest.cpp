/*
 * Starts the game's services on a fresh engine run, moves between scenes and reads back reported
 * events.
 */
#include "support/GameTest.h"

#include "app/LoadingScene.h"
#include "support/Journal.h"

namespace smudgery {

void GameTest::StartUp() { LoadingScene::StartUp(); }

void GameTest::RestartGame(uint64_t seed) {
    Restart(seed);
    StartUp();
}

void GameTest::GoTo(FlowManager::SCENE scene) {
    FlowManager::Instance().GoTo(scene, true);
    // At least one frame runs before the flow is asked whether it is idle.
    do {
        RunFrames();
    } while (!FlowManager::Instance().IsIdle());
}

std::vector<std::string> GameTest::Reported(std::string eventId) const {
    std::ranges::replace(eventId, '.', '_');
    return ReadJournal(DataPath("analytics/app.jsonl")).DataOf(eventId);
}

}  // namespace smudgery

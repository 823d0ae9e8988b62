/*
 * Puts the scene, the interface, the sounds and any running match into one JSON object, taken from
 * the live game at the moment of the call.
 */
#include "Report.h"

#include <nlohmann/json.hpp>

#include "Playthrough.h"
#include "ScreenView.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "match/GameManager.h"

namespace smudgery {

// 1.23456 becomes 1235 / 1000, which is 1.235.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

std::string Report(const Playthrough& game) {
    const ScreenView screen;
    nlohmann::ordered_json report;
    report["scene"] = Scene::Name();
    report["time"] = Rounded(Time::Now());
    report["hash"] = MatchWatcher::Hash();
    report["texts"] = screen.Texts();
    report["controls"] = screen.Controls();
    report["sounds"] = Audio::PlayedInScene();
    if (GameManager::instance) report["match"] = game.match.Report();
    // Bytes that are not UTF-8, such as Monkey may type, come out as replacement characters; by
    // default dump would throw.
    return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace smudgery

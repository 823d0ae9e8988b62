/*
 * Switches cameras on and off as a match moves between its screens and play. ShowGame() sets the
 * loading camera opposite to the game camera and its extras, so one call swaps the whole view.
 */
#include "match/cameras/CameraManager.h"

#include "app/Bus.h"
#include "engine/assets/Schema.h"
#include "engine/render/Camera.h"
#include "match/GameManager.h"

namespace smudgery {

static const Registration<CameraManager, Map> registration;

void CameraManager::Describe(Schema<CameraManager>& schema) {
    schema.Field("m_loadingCamera", &CameraManager::m_loadingCamera)
        .Field("m_gameCamera", &CameraManager::m_gameCamera)
        .Field("m_gameExtraCameras", &CameraManager::m_gameExtraCameras);
}

void CameraManager::ShowGame(bool game) {
    m_loadingCamera->SetEnabled(!game);
    m_gameCamera->SetEnabled(game);
    for (const Ref<Camera>& camera : m_gameExtraCameras) camera->SetEnabled(game);
}

void Map::OnFirstFrame() { Bus::Listen(*this, {BroadcastEventType::GAME_OVER}); }

void Map::OnBroadcastSignal(BroadcastEventType, const BroadcastEventInfo&) {
    const Ref<Camera> camera = Get<Camera>();
    // In the other modes the camera stays as it is, and an object without a camera is left alone.
    if (camera && GameManager::instance->m_gamemode == GameMode::TIC_TAC_TOE) camera->SetEnabled(false);
}

}  // namespace smudgery

#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/Broadcaster.h"

namespace smudgery {

class Camera;

/// Switches a match between the view of its loading and results screens and the view of play.
class CameraManager : public Component {
public:
    static void Describe(Schema<CameraManager>& schema);

    static inline Ref<CameraManager> instance;

    void EnableLoadingCamera() { ShowGame(false); }
    void EnableGameCamera() { ShowGame(true); }
    Ref<Camera> GetGameCamera() const { return m_gameCamera; }

    Ref<Camera> m_loadingCamera;
    Ref<Camera> m_gameCamera;
    std::vector<Ref<Camera>> m_gameExtraCameras;

private:
    int StepOrder() const override { return -100; }
    void OnCreate() override { instance = this; }

    void ShowGame(bool game);
};

/// A map view, which makes way for the end of a tic-tac-toe match.
class Map : public Component, public IBroadcastListener {
public:
    void OnBroadcastSignal(BroadcastEventType eventType, const BroadcastEventInfo& info) override;

private:
    void OnFirstFrame() override;
};

}  // namespace smudgery

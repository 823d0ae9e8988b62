#include "engine/ui/touch/TouchControls.h"

#include "engine/assets/Schema.h"
#include "engine/core/Service.h"
#include "engine/ui/CanvasGroup.h"

namespace smudgery {
namespace {

const Registration<TouchControls> registration;

struct SceneControls {
    Ref<TouchControls> root;
};

}  // namespace

void TouchControls::Describe(Schema<TouchControls>& schema) { schema.Field("on", &TouchControls::m_on); }

void TouchControls::SetOn(bool on) {
    const Ref<TouchControls> root = Service<SceneControls>().root;
    if (root && std::exchange(root->m_on, on) != on) root->Show();
}

bool TouchControls::IsOn() {
    const Ref<TouchControls> root = Service<SceneControls>().root;
    return root && root->m_on;
}

void TouchControls::OnCreate() {
    Service<SceneControls>().root = this;
    if (!Get<CanvasGroup>()) Object().Add<CanvasGroup>();
    Show();
}

// They take touches even while invisible, so that a thumb which is down before the start steers from the first frame.
void TouchControls::Show() { Get<CanvasGroup>()->SetAlpha(m_on ? 1 : 0); }

}  // namespace smudgery

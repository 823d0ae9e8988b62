#include "frontend/hud/LessonExit.h"

#include "app/FlowManager.h"
#include "engine/assets/Schema.h"

namespace smudgery {

static const Registration<LessonExit> registration;

void LessonExit::Describe(Schema<LessonExit>& schema) { schema.Action("OnLeave", &LessonExit::OnLeave); }

// The first run's lessons are the way into the game, so they keep no way out.
void LessonExit::OnCreate() { Object().SetActive(FlowManager::Instance().m_lessonsFromMenu); }

void LessonExit::OnLeave() { FlowManager::Instance().GoToMainMenu(); }

}  // namespace smudgery

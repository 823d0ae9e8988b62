/*
 * Builds a tutorial scene's name from the number that the menu action passes, so that 2 loads
 * SC_Map_Tutorial2.
 */
#include "app/developer/MainMenu.h"

#include "engine/assets/Schema.h"
#include "engine/scene/Scene.h"

namespace smudgery {

// Each number from 1 up to this one needs a scene of that name.
constexpr int kTutorialMaps = 3;

static const Registration<MainMenu> registration;

void MainMenu::Describe(Schema<MainMenu>& schema) { schema.Action("LoadTest", &MainMenu::LoadTest); }

void MainMenu::LoadTest(int index) {
    if (index >= 1 && index <= kTutorialMaps) Scene::Load("SC_Map_Tutorial" + std::to_string(index));
}

}  // namespace smudgery

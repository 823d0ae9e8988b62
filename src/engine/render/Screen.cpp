/*
 * Keeps one picture size for the whole run, raising a side below 1 to 1, and passes the sleep
 * setting to SDL.
 */
#include "engine/render/Screen.h"

#include <SDL.h>

#include "engine/core/Service.h"

namespace smudgery::Screen {
namespace {

struct State {
    Vec2i size{1280, 720};
};

}  // namespace

Vec2i Size() { return Service<State>().size; }

void SetSize(Vec2i size) { Service<State>().size = glm::max(size, Vec2i(1)); }

void KeepAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace smudgery::Screen

#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "engine/render/Drawing.h"
#include "engine/render/Screen.h"

namespace smudgery {
namespace {

constexpr int kSmallestSide = 240;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Without a display SDL falls back on a driver that shows nothing, which is only welcome when it was asked for.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

SDL_Window* CreateWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.size.x, options.size.y, flags);
    if (!window) Fail("no window with OpenGL ES 3 could be opened");
    SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
    return window;
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // Until Screen::KeepAwake says otherwise.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("there is no display to open a window on");
    if (!offscreen && FellBackOnNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window& Window::Open(const WindowOptions& options) {
    if (FindService<Window>()) throw std::logic_error("the run already has a window");
    return ProvideService(std::make_unique<Window>(options));
}

void Window::ShowAlert(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

Window::Window(const WindowOptions& options)
    : m_hidden(options.hidden),
      m_video(options.hidden),
      m_window(CreateWindow(options), SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), SDL_GL_DeleteContext) {
    if (!m_context) Fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(0);  // Whoever runs the frames paces them.
    if (const GLubyte* renderer = glGetString(GL_RENDERER)) {
        m_software = DrawQuality::DrawsInSoftware(reinterpret_cast<const char*>(renderer));
    }
    m_quality = DrawQuality(m_software);
    Window::BeginFrame();
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
    Vec2i size;
    SDL_GetWindowSize(Native(), &size.x, &size.y);
    const Vec2 share = windowPoint / Vec2(glm::max(size, Vec2i(1)));
    return Vec2(share.x, 1 - share.y) * Vec2(Screen::Size());
}

void Window::BeginFrame() {
    m_frameStart = SDL_GetPerformanceCounter();
    if (m_hidden) return;
    Vec2i size;
    SDL_GL_GetDrawableSize(Native(), &size.x, &size.y);
    Screen::SetSize(size);
}

void Window::Draw() {
    if (m_hidden) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const bool handOff = m_quality.HandOff();
    Uint64 showingLast = 0;
    // A frame that waits is shown once this one's scene is in the driver's hands, so that a driver that draws in
    // software fills the scene's pixels while the last frame is handed to the display, rather than before or after it.
    Drawing::DrawToWindow(m_quality.Smooth(), m_quality.SceneScale(), [&] {
        if (!std::exchange(m_frameWaiting, false)) return;
        const Uint64 before = SDL_GetPerformanceCounter();
        Show();
        showingLast = SDL_GetPerformanceCounter() - before;
    });
    if (handOff) {
        glFlush();
        m_frameWaiting = true;
    } else {
        Show();
    }
    // A frame shown at once right after a handed-off one showed two: its time is told as if it had shown only itself.
    const Uint64 shown = SDL_GetPerformanceCounter() - (handOff ? 0 : showingLast);
    const auto milliseconds = [](Uint64 ticks) {
        return static_cast<float>(static_cast<double>(ticks) * 1000 / SDL_GetPerformanceFrequency());
    };
    m_quality.Record(milliseconds(shown - m_frameStart), milliseconds(shown - start));
}

void Window::Show() {
    SDL_GL_SwapWindow(Native());
    if (shown) shown();
}

}  // namespace smudgery

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "engine/math/Math.h"
#include "engine/render/DrawQuality.h"

struct SDL_Window;

namespace smudgery {

struct WindowOptions {
    std::string title;
    Vec2i size{1280, 720};
    bool fullscreen = false;
    /// A hidden window needs no display. It only lends its context: no frames are drawn to it.
    bool hidden = false;
};

/// The run's resizable window and its OpenGL ES 3 context. Every frame is drawn to it, and Screen follows its size.
class Window : public System {
public:
    /// Opens the window for the rest of the run, before anything is drawn. Throws std::runtime_error, with one line
    /// for the player, when there is no display or no ES 3.
    static Window& Open(const WindowOptions& options);

    /// Tells the player of a failure in a dialog of its own, since no one reads standard error when the game starts
    /// from a launcher. Needs no open window; without a display it does nothing. Returns once the player has closed it.
    static void ShowAlert(const std::string& title, const std::string& text);

    /// Use Open.
    explicit Window(const WindowOptions& options);

    SDL_Window* Native() const { return m_window.get(); }
    /// The share of each side of the window at which the 3D scene is drawn now.
    float SceneScale() const { return m_quality.SceneScale(); }
    /// A mouse position, which counts from the top left in the window's own units, as a screen point.
    Vec2 ToScreenPoint(Vec2 windowPoint) const;

    /// Called right after each frame is handed to the display, for tools that time the picture. Frames are shown in
    /// the order in which they were drawn.
    std::function<void()> shown;

private:
    /// Keeps the video subsystem running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    /// Ahead of the input, which measures in screen pixels.
    int Order() const override { return -1000; }
    void BeginFrame() override;
    void Draw() override;
    void Show();
    /// Each scene gets its own chance of smooth edges and of all the pixels.
    void OnSceneUnloaded() override { m_quality = DrawQuality(m_software); }

    bool m_hidden;
    bool m_software = false;
    /// While frames are handed off, a frame has been drawn into the window and is shown when the next one is drawn.
    bool m_frameWaiting = false;
    /// When the frame began, by SDL's performance counter: a frame keeps the game busy from then until it is drawn.
    uint64_t m_frameStart = 0;
    DrawQuality m_quality;
    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace smudgery

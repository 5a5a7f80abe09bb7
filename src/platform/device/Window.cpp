/*
 * Opens the window with its OpenGL context and runs the game's main loop. Each pass of Window::Run
 * hands SDL's events to Input, Application and Screen, asks the FramePacer how many logic frames
 * are due, steps the game that often and then presents one picture. Mouse and touch positions are
 * both turned into canvas units on the way. An offscreen window takes the same path through SDL
 * but leaves the screen size and the keyboard state alone. Window::Parts owns what SDL and OpenGL
 * hand out and releases it in a fixed order.
 */
#include "platform/Window.h"

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/device/CpuTime.h"
#include "platform/device/FramePacer.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr glm::ivec2 SMALLEST_WINDOW{480, 270};
// Stands for the mouse among the finger identifiers, so that its press, drag and release belong to
// one finger.
constexpr std::int64_t MOUSE_FINGER = std::numeric_limits<std::int64_t>::max();
constexpr int MINIMISED_POLL_MILLISECONDS = 250;

// Atomic, so that a request can come from another thread while the window itself is touched only
// in Run.
std::atomic<bool> sIsRestoreRequested = false;

// Call it straight after the SDL call that failed, before another one changes SDL's error text.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The Wayland client library, which SDL loads when it looks for a compositor, writes what goes wrong straight to
/// standard error: without one, "error: XDG_RUNTIME_DIR is invalid or not set" before the game can say that there is
/// no display. Its lines go to the log instead, as debug lines while SDL looks for a display, since one that is not
/// found is the game's to tell, and as warnings once a display is open.
class WaylandLog {
public:
    WaylandLog() {
        sIsSearching = true;
        using Handler = void (*)(const char*, va_list);
        // The same copy as SDL's, which stays loaded as long as the process.
        void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
        // Without the library there is no Wayland to speak up, and nothing to redirect.
        if (!library) return;
        if (auto* setHandler = reinterpret_cast<void (*)(Handler)>(dlsym(library, "wl_log_set_handler_client"))) {
            // The handler stays in place after this object is gone, which works because Write is
            // static and uses only static state.
            setHandler(&WaylandLog::Write);
        }
    }
    WaylandLog(const WaylandLog&) = delete;
    // Also runs when the search ends in an exception, so the flag cannot stay set.
    ~WaylandLog() { sIsSearching = false; }

private:
    static void Write(const char* format, va_list arguments) {
        constexpr int LONGEST = 1024;
        std::array<char, LONGEST> line{};
        // Longer lines are cut to 1023 characters and the terminator.
        std::vsnprintf(line.data(), line.size(), format, arguments);
        std::string_view text(line.data());
        while (text.ends_with('\n')) text.remove_suffix(1);
        Log::Write(sIsSearching ? Log::Level::Debug : Log::Level::Warning, text);
    }

    static inline std::atomic<bool> sIsSearching = false;
};

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // Lives until the constructor ends, so that all of SDL's search for a display falls within
        // it.
        const WaylandLog whileSearching;
        // SDL would otherwise repeat touches as mouse events, and one touch would arrive as two
        // fingers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also counts as a press in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (offscreen) {
            // The override priority is needed to win against a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Keeps SDL from turning an interrupt into a quit event, so Ctrl+C acts on the process
            // as usual.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

        // Left to itself, SDL falls back on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver that was asked for by hint or environment is accepted, even one that shows
        // nothing.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            // The destructor does not run for an object whose constructor throws, so SDL is shut
            // down by hand.
            SDL_Quit();
            throw std::runtime_error("there is no display to open a window on; is DISPLAY or WAYLAND_DISPLAY set?");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_Quit(); }
};

}  // namespace

// Holds everything that depends on the open window. The order of the members matters: they are
// destroyed from last to first, so the renderer goes while its context still exists, then the
// context, the window and at last SDL itself.
struct Window::Parts {
    explicit Parts(const WindowOptions& options) : Video(options.Offscreen) {
        // Has to come before the window is created, which fixes the pixel format. No depth buffer
        // is asked for.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // Without a window manager nothing else would make the window as large as the screen.
        SDL_Rect area{.w = options.Size.x, .h = options.Size.y};
        if (options.Fullscreen) SDL_GetDisplayBounds(0, &area);
        Native.reset(SDL_CreateWindow(std::string(Device::PRODUCT_NAME).c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, area.w, area.h, flags));
        if (!Native) Fail("cannot open a window");
        Context.reset(SDL_GL_CreateContext(Native.get()));
        if (!Context) Fail("cannot draw with OpenGL");
        // Made only now because it needs a current context, which SDL_GL_CreateContext provides;
        // that is why the member is optional.
        Renderer.emplace();
        if (options.Offscreen) return;

        SDL_SetWindowMinimumSize(Native.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
        // Makes the swap wait for the display. If the driver refuses, Run still keeps the pace by
        // sleeping when no frame is due.
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        Screen::FitToWindow(PixelSize());
        // The keys are shown from the start, until a real finger says that they are not needed.
        Input::SetKeyboardInUse(true);
    }

    Vec2 PixelSize() const {
        glm::ivec2 size;
        // Counts pixels, not window units: on a display scaled by 2, a window 800 units wide has
        // 1600 pixels.
        SDL_GL_GetDrawableSize(Native.get(), &size.x, &size.y);
        return size;
    }

    /// From a share of the window, counted from its top left.
    Vec2 ToCanvas(Vec2 share) const {
        // The canvas counts from the bottom, hence the flip. In 1000 by 500 pixels the share
        // (0.25, 0.2) is pixel (250, 400); with a viewport starting at (100, 0) and a scale of 2,
        // that gives (75, 200).
        return (Vec2(share.x, 1 - share.y) * PixelSize() - Screen::Viewport().Min) / Canvas::ScaleFactor();
    }

    Vec2 MouseToCanvas(int x, int y) const {
        glm::ivec2 size;
        SDL_GetWindowSize(Native.get(), &size.x, &size.y);
        // Half a unit more aims at the middle of the spot under the pointer. Dividing by the size
        // in window units gives a share, which holds for scaled displays too.
        return ToCanvas((Vec2(x, y) + 0.5f) / Vec2(size));
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Application::Quit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_KEYDOWN:
            case SDL_KEYUP: return Handle(event.key);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return Handle(event.tfinger);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_MOUSEMOTION: return Input::FingerMove(MOUSE_FINGER, MouseToCanvas(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL:
                // Scrolling to the right counts as scrolling down, so one number serves both
                // directions.
                return Input::Wheel(MouseToCanvas(event.wheel.mouseX, event.wheel.mouseY),
                                    event.wheel.preciseY - event.wheel.preciseX);
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return Application::SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return Application::SetPaused(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
            // Keys let go while another window has the focus are never reported here, so without
            // the release they would stay down.
            case SDL_WINDOWEVENT_FOCUS_LOST: Input::ReleaseAll(); return Application::SetFocus(false);
            // The event carries window units, so the size is asked for again in pixels.
            case SDL_WINDOWEVENT_SIZE_CHANGED: return Screen::FitToWindow(PixelSize());
        }
    }

    void Handle(const SDL_KeyboardEvent& event) {
        // A key that is held down is one press, not many.
        if (event.repeat) return;
        // The scancode names the key's place on the keyboard, so controls stay put under other
        // layouts.
        const SDL_Scancode key = event.keysym.scancode;
        const std::string name(key == SDL_SCANCODE_AC_BACK ? Input::BACK_KEY : SDL_GetScancodeName(key));
        (event.state == SDL_PRESSED ? Input::KeyDown : Input::KeyUp)(name);
    }

    void Handle(const SDL_TouchFingerEvent& event) {
        // A touchpad reports fingers too, but its positions mean nothing on the screen.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const Vec2 position = ToCanvas({event.x, event.y});
        // Returns early, so that only a finger touching or leaving the screen marks the keyboard
        // as not in use.
        if (event.type == SDL_FINGERMOTION) return Input::FingerMove(event.fingerId, position);
        Input::SetKeyboardInUse(false);
        (event.type == SDL_FINGERDOWN ? Input::FingerDown : Input::FingerUp)(event.fingerId, position);
    }

    void Handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        (event.state == SDL_PRESSED ? Input::FingerDown : Input::FingerUp)(MOUSE_FINGER,
                                                                           MouseToCanvas(event.x, event.y));
    }

    VideoSystem Video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Native{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{nullptr, SDL_GL_DeleteContext};
    std::optional<GlRenderer> Renderer;
    DrawList List;
};

Window::Window(const WindowOptions& options) : mParts(std::make_unique<Parts>(options)) {}

Window::~Window() = default;

void Window::Run() {
    using Seconds = std::chrono::duration<double>;

    // Starts with one frame owed, so the first pass draws at once.
    FramePacer pacer;
    auto last = std::chrono::steady_clock::now();
    while (!Application::IsQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);) mParts->Handle(event);
        // Clears the flag as it reads it, so several requests before this point raise the window
        // once.
        if (sIsRestoreRequested.exchange(false)) {
            SDL_RestoreWindow(mParts->Native.get());
            SDL_RaiseWindow(mParts->Native.get());
        }

        const auto now = std::chrono::steady_clock::now();
        // Taken on every pass, paused or not, so a long pause is not owed afterwards. At most the
        // last sleep of 250 ms counts: 15 frames, which the pacer cuts to 4.
        const Seconds elapsed = now - std::exchange(last, now);
        if (Application::IsPaused()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(MINIMISED_POLL_MILLISECONDS));
        } else if (const int frames = pacer.FramesDue(elapsed.count()); frames > 0) {
            // Several steps may share one picture, and a step that quits the game stops the rest.
            for (int i = 0; i < frames && !Application::IsQuitting(); ++i) Application::Step();
            Present();
        } else {
            // With a quarter of a frame owed, this sleeps for three quarters of one, or 12.5 ms.
            std::this_thread::sleep_for(Seconds(pacer.SecondsToNextFrame()));
        }
    }
}

void Window::RequestRestore() {
    sIsRestoreRequested = true;
}

PictureCost Window::Present() {
    // Processor time of this thread, so turns given to other programs do not count. The swap is
    // left untimed, since it mostly waits for the display.
    const double composing = CpuSecondsOf([this] { Application::Draw(mParts->List); });
    mParts->Renderer->Render(mParts->List);
    SDL_GL_SwapWindow(mParts->Native.get());
    return {static_cast<int>(mParts->List.Batches.size()), composing + mParts->Renderer->TakeReadingSeconds()};
}

void Window::AwaitPicture() {
    mParts->Renderer->Finish();
}

Picture Window::Capture() {
    // Draws the current state without a logic step or a swap, so a capture neither moves the game
    // on nor changes what the window shows.
    Application::Draw(mParts->List);
    return mParts->Renderer->Capture(mParts->List);
}

/*
 * Owns the program's one SDL window and its OpenGL ES context, and turns SDL's events into
 * WindowEvents. The window and the context have separate lives: Open makes only a window, and
 * gl::RequireContext adds the context later, on a hidden window of its own if none is open. Close
 * ends both and stops the video system, and Open starts with it, so a context never carries over
 * from one window to the next. All of this state sits in the statics below, without locks.
 */
#include "platform/render/window.h"

#include <dlfcn.h>
#include <link.h>

#include <SDL.h>

#include "platform/device/log.h"
#include "platform/render/internal/frame.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

constexpr const char* kInvisibleDriver = "offscreen";

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool opened = false;  // as against the one-pixel window that only carries a context
// Never reset, so a number is not used twice: after context 1 is closed, the next one is 2.
int contextsMade = 0;
// 0 while there is no context that may be used.
int currentContext = 0;

[[noreturn]] void Fail(std::string_view what) {
  // The message is built before closing, because the SDL calls in Close could replace the error
  // text.
  const std::string problem = fmt::format("Cannot {}: {}", what, SDL_GetError());
  Window::Close();
  throw std::runtime_error(problem);
}

void StartVideo(bool invisible) {
  // The hints come before the start because SDL reads some of them while starting.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Otherwise SDL would also report each touch as a mouse event, and one finger would arrive
  // twice, once as finger 0.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Without a usable display this falls through to the invisible driver, so a failure is thrown
  // only when that one does not start either.
  if (!invisible && SDL_VideoInit(nullptr) == 0) return;
  if (SDL_VideoInit(kInvisibleDriver) != 0) Fail("start the video system");
}

void CreateWindow(const std::string& title, int width, int height, Uint32 flags) {
  // SDL applies these attributes when it creates the window and context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | flags);
  if (!window) Fail("open a window");
}

/// The drawing drivers keep allocations for as long as they are loaded and free none of them when they are unloaded,
/// which SDL does each time the video system stops. So whatever is loaded once a context exists stays until the exit.
void KeepDriversLoaded() {
  // The names are copied first and opened after the walk, so that no library is opened while the
  // loader goes through its list. RTLD_NOLOAD means that nothing new is loaded.
  std::vector<std::string> loaded;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* names) {
        // The main program is listed with an empty name and needs no holding.
        if (info->dlpi_name && *info->dlpi_name)
          static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
        // Anything but 0 would end the walk early.
        return 0;
      },
      &loaded);
  // Opened once more and never closed, each of them stays.
  for (const std::string& name : loaded) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// The window is tested first because SDL has no driver name, only null, while the video system is
// stopped.
bool HasDisplay() { return window && std::string_view(SDL_GetCurrentVideoDriver()) != kInvisibleDriver; }

/// How much of its size a window may keep on this display, leaving room for a title bar.
float ShareThatFits(int width, int height) {
  SDL_Rect room;
  if (std::string_view(SDL_GetCurrentVideoDriver()) == kInvisibleDriver) return 1;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return 1;
  // Never above 1, so a window is not enlarged. With 1920 by 1040 usable, a window of 1080 by 1920
  // gets 0.94 * 1040 / 1920 = 0.509 and opens at about 550 by 978.
  return std::min({1.0f, static_cast<float>(room.w) / width, 0.94f * room.h / height});
}

void ShowIcon(const Sprite& sprite) {
  // The scale asks for a picture 128 pixels wide. The surface below borrows the bitmap's bytes, so
  // the bitmap must outlive it.
  Bitmap icon = sprite.TextureAt(128 / sprite.size().x)->ReadPixels();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.bytes.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void MeasureWindow() {
  int width = 0, height = 0;
  // Pixels, not window units: the two differ on a high-density display.
  SDL_GetWindowSizeInPixels(window, &width, &height);
  Screen::Resize(width, height);
}

/// From fractions of the window, y down.
Vector2 ToScreen(float x, float y) {
  // SDL counts y from the top and the screen from the bottom, hence 1 - y. x is measured from the
  // column's left edge, so a point to the left of it is negative.
  return {x * Screen::windowWidth() - Screen::columnLeft(), (1 - y) * Screen::windowHeight()};
}

Vector2 MouseToScreen(int x, int y) {
  int width = 1, height = 1;
  // Mouse positions come in window units, so they are divided by the size in those units, not in
  // pixels. The added half aims at the middle of the unit.
  SDL_GetWindowSize(window, &width, &height);
  return ToScreen((x + 0.5f) / width, (y + 0.5f) / height);
}

using Kind = WindowEvent::Kind;

WindowEvent FromTouch(Kind kind, const SDL_TouchFingerEvent& touch) {
  // Finger 0 is the mouse, so touches start at 1. The mask keeps the low 24 bits, which always fit
  // an int.
  return {kind, 1 + static_cast<int>(touch.fingerId & 0xFFFFFF), ToScreen(touch.x, touch.y)};
}

std::optional<WindowEvent> FromKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  // Tested before the repeat check, so that holding the key goes on deleting, while Back and Enter
  // act once for each press.
  if (code == SDLK_BACKSPACE) return WindowEvent{Kind::Backspace};
  if (key.repeat) return {};
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return WindowEvent{Kind::Back};
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return WindowEvent{Kind::Enter};
  return {};
}

std::optional<WindowEvent> FromWindow(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Handled here and not passed on, so later events of the same poll are already placed by the
      // new size.
      MeasureWindow();
      return {};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowEvent{Kind::Minimised};
    case SDL_WINDOWEVENT_RESTORED:
      return WindowEvent{Kind::Restored};
    default:
      return {};
  }
}

std::optional<WindowEvent> Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return {};
      return WindowEvent{event.button.state == SDL_PRESSED ? Kind::FingerDown : Kind::FingerUp, 0,
                         MouseToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      // Sent whether or not a button is held, so a move of finger 0 does not imply that it is
      // down.
      return WindowEvent{Kind::FingerMove, 0, MouseToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return WindowEvent{Kind::Wheel, 0, MouseToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return FromTouch(Kind::FingerDown, event.tfinger);
    case SDL_FINGERMOTION:
      return FromTouch(Kind::FingerMove, event.tfinger);
    case SDL_FINGERUP:
      return FromTouch(Kind::FingerUp, event.tfinger);
    case SDL_KEYDOWN:
      return FromKey(event.key);
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    case SDL_QUIT:
      return WindowEvent{Kind::Close};
    default:
      return {};
  }
}

}  // namespace

void gl::RequireContext() {
  // Cheap to call again: once a context exists, nothing below runs until Close.
  if (context) return;
  if (!window) {
    StartVideo(true);
    CreateWindow("", 1, 1, SDL_WINDOW_HIDDEN);
  }
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("start OpenGL ES 3");
  // Has to follow the context's creation, since the drivers are loaded by then.
  KeepDriversLoaded();
  currentContext = ++contextsMade;
  // Each swap waits for the display's refresh, where the driver allows it.
  SDL_GL_SetSwapInterval(1);
  // The source factor is GL_ONE because colours already carry their alpha, as textures do after
  // ForTheCard. Using the source alpha would apply it twice and darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // The driver has just set up its own clean-up at exit. This comes before it, so that pictures which outlive main
  // find their context gone and leave the driver alone.
  std::atexit([] { currentContext = 0; });
}

int gl::contextNumber() { return currentContext; }

void Window::Open(const Options& options) {
  // Also removes the hidden window that RequireContext may have made, whose driver cannot show
  // anything.
  Close();
  StartVideo(false);
  const float share = options.shrinkToFitDisplay ? ShareThatFits(options.width, options.height) : 1;
  // Rounding a small share could give 0, so each side is kept at 1 or more.
  CreateWindow(options.title, std::max(1, RoundToInt(options.width * share)),
               std::max(1, RoundToInt(options.height * share)), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  opened = true;
  if (!HasDisplay()) Log::Warning("There is no display, so the game runs unseen.");
  if (const auto icon = options.icon.empty() ? nullptr : Sprite::Find(options.icon)) ShowIcon(*icon);
  MeasureWindow();
}

void Window::Close() {
  // Cleared before the context is deleted, so that contextNumber never names one that is going
  // away.
  currentContext = 0;
  opened = false;
  // The context goes before its window. Each pointer is emptied as it is handed over, so closing
  // twice, or with nothing open, does no harm.
  if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
  if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
  SDL_VideoQuit();
}

bool Window::isOpen() { return opened; }

bool Window::isVisible() { return HasDisplay() && !(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED); }

std::vector<WindowEvent> Window::PollEvents() {
  std::vector<WindowEvent> events;
  // With no opened window SDL is not polled at all and the list is empty, even if the hidden
  // window exists.
  for (SDL_Event event; opened && SDL_PollEvent(&event);) {
    if (auto translated = Translate(event)) events.push_back(std::move(*translated));
  }
  return events;
}

void Window::Present() {
  if (!opened) return;
  const gl::Target& frame = DrawWindowFrame();
  // Framebuffer 0 is the window's own, so the finished frame is copied there before the swap shows
  // it.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  frame.CopyOut(0);
  SDL_GL_SwapWindow(window);
  // Said once, so that a launch can be timed from outside (bench/compare.sh).
  static bool shown = false;
  if (!std::exchange(shown, true)) Log::Info("The first picture is up");
}

void Window::setTextInput(bool wanted) {
  if (opened) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace platform

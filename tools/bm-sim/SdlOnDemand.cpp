// bm-sim's SDL, SDL_ttf and their fifty shared libraries are loaded the first time something
// needs them: a run that draws nothing never does, and starts in a few milliseconds less. Every
// SDL and SDL_ttf function the program calls is defined here and forwards to the library, loaded
// on its first call; the few a headless run asks are answered as SDL answers them on this
// system without loading it. A function missing here is linked from the library as before.
#include <SDL.h>
#include <SDL2/SDL_ttf.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// RTLD_NOW resolves the library's functions at load, so an unresolved one shows up here and not in
// the middle of a run. RTLD_GLOBAL offers its symbols to libraries loaded later. Failure aborts,
// so callers never have to test for null.
void* Open(const char* name) {
  void* h = dlopen(name, RTLD_NOW | RTLD_GLOBAL);
  if (!h) {
    std::fprintf(stderr, "bm-sim: cannot load %s: %s\n", name, dlerror());
    std::abort();
  }
  return h;
}

// Returns a reference, so Sdl() can store the handle through it while other functions can look at
// it without causing a load. Null means that no call has needed SDL yet.
void*& SdlHandle() {
  static void* h = nullptr;
  return h;
}
// The same for SDL_ttf. The two handles are separate: opening SDL_ttf through Ttf() does not set
// SdlHandle().
void*& TtfHandle() {
  static void* h = nullptr;
  return h;
}
// The loading accessor: it opens the library once and returns the same handle afterwards. Code
// that must not cause a load tests SdlHandle() instead.
void* Sdl() {
  if (!SdlHandle()) SdlHandle() = Open("libSDL2-2.0.so.0");
  return SdlHandle();
}
void* Ttf() {
  if (!TtfHandle()) TtfHandle() = Open("libSDL2_ttf-2.0.so.0");
  return TtfHandle();
}

// Looks up one library function and casts it to F. Callers pass decltype of the SDL function
// itself, so the pointer's type comes from SDL's own header.
template <class F>
F Get(void* lib, const char* name) {
  // Searching through the library's handle finds the library's function, not the function of the
  // same name defined in this program, which would call itself for ever.
  void* f = dlsym(lib, name);
  if (!f) {
    // Only two handles are ever passed, so comparing with SDL's is enough to name the library in
    // the message.
    std::fprintf(stderr, "bm-sim: %s has no %s\n", lib == SdlHandle() ? "SDL" : "SDL_ttf", name);
    std::abort();
  }
  return reinterpret_cast<F>(f);
}

// The locales SDL reads on this system: $LANG, then $LANGUAGE's colon-separated list, each
// without its encoding or modifier, "C" left out.
std::vector<std::string> EnvironmentLocales() {
  // With LANG "de_DE.UTF-8" and LANGUAGE "en_GB:C", all becomes "de_DE.UTF-8:en_GB:C" and the
  // result is "de_DE", "en_GB".
  std::string all;
  if (const char* lang = std::getenv("LANG")) all = lang;
  if (const char* more = std::getenv("LANGUAGE")) {
    if (!all.empty()) all += ':';
    all += more;
  }
  std::vector<std::string> out;
  size_t from = 0;
  // The last item has no colon after it: to is then all.size(), and from moves one past that and
  // ends the loop. With neither variable set, the single empty item is dropped.
  while (from <= all.size()) {
    size_t to = all.find(':', from);
    if (to == std::string::npos) to = all.size();
    std::string one = all.substr(from, to - from);
    one = one.substr(0, one.find('.'));
    one = one.substr(0, one.find('@'));
    // Tested after the cuts, so "C.UTF-8" is left out just like "C". A locale given twice is kept
    // twice.
    if (!one.empty() && one != "C") out.push_back(one);
    from = to + 1;
  }
  return out;
}

// Blocks allocated here rather than by SDL. SDL may be loaded between handing out a locale list
// and freeing it, so the handle cannot tell SDL_free whose block it has; this set can.
std::set<void*>& OwnAllocations() {
  static std::set<void*> s;
  return s;
}

}  // namespace

extern "C" {

Uint32 SDL_WasInit(Uint32 flags) {
  if (!SdlHandle()) return 0;  // nothing is started in a library not yet loaded
  // Past the test above the library is already loaded, so Sdl() only returns its handle. The
  // static makes the lookup happen once, on the first call that gets this far.
  static const auto f = Get<decltype(&SDL_WasInit)>(Sdl(), "SDL_WasInit");
  return f(flags);
}

int TTF_WasInit(void) {
  // Zero means not initialised, which must be true while SDL_ttf has not been loaded through
  // Ttf().
  if (!TtfHandle()) return 0;
  static const auto f = Get<decltype(&TTF_WasInit)>(Ttf(), "TTF_WasInit");
  return f();
}

void SDL_Quit(void) {
  // Without this, a run that never used SDL would load it at exit merely to shut it down.
  if (!SdlHandle()) return;
  static const auto f = Get<decltype(&SDL_Quit)>(Sdl(), "SDL_Quit");
  f();
}

int SDL_setenv(const char* name, const char* value, int overwrite) {
  // The variable goes into the process's own environment, where a library loaded later finds it
  // too.
  if (!SdlHandle()) return setenv(name, value, overwrite);  // what SDL does here
  static const auto f = Get<decltype(&SDL_setenv)>(Sdl(), "SDL_setenv");
  return f(name, value, overwrite);
}

int SDL_GetSystemRAM(void) {
  // Pages times page size, in MiB: 4194304 pages of 4096 bytes are 17179869184 bytes, giving
  // 16384. The first factor is widened to long long before multiplying, so the product does not
  // overflow where long has 32 bits.
  if (!SdlHandle()) return static_cast<int>(static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
  static const auto f = Get<decltype(&SDL_GetSystemRAM)>(Sdl(), "SDL_GetSystemRAM");
  return f();
}

const char* SDL_GetPlatform(void) {
#if defined(__linux__)
  // The fixed answer holds for Linux only; elsewhere the library is loaded and asked.
  if (!SdlHandle()) return "Linux";
#endif
  static const auto f = Get<decltype(&SDL_GetPlatform)>(Sdl(), "SDL_GetPlatform");
  return f();
}

// Answers from the environment until SDL is loaded, and from SDL after that. Either way the caller
// gets one block to pass to SDL_free.
SDL_Locale* SDL_GetPreferredLocales(void) {
  if (SdlHandle()) {
    static const auto f = Get<decltype(&SDL_GetPreferredLocales)>(Sdl(), "SDL_GetPreferredLocales");
    return f();
  }
  const std::vector<std::string> locales = EnvironmentLocales();
  // Null tells the caller that no preference is known; DeviceSystemLanguage then goes on to its
  // own variables.
  if (locales.empty()) return nullptr;
  // One block, as SDL makes it: the entries, an empty one, then their strings.
  size_t bytes = (locales.size() + 1) * sizeof(SDL_Locale);
  // Each string needs its terminator. With 16-byte entries, "de_DE" and "en" take 3 * 16 for the
  // entries and 6 + 3 for the strings, 57 bytes in all.
  for (const std::string& l : locales) bytes += l.size() + 1;
  auto* out = static_cast<SDL_Locale*>(std::malloc(bytes));
  if (!out) return nullptr;
  // The strings begin right after the closing empty entry, hence the + 1.
  char* text = reinterpret_cast<char*>(out + locales.size() + 1);
  for (size_t i = 0; i < locales.size(); ++i) {
    std::memcpy(text, locales[i].c_str(), locales[i].size() + 1);
    out[i].language = text;
    out[i].country = nullptr;
    // The underscore is overwritten with a terminator, so "de_DE" becomes "de" and "DE" in the
    // same six bytes and needs no extra room. Without an underscore the country stays null.
    if (char* bar = std::strchr(text, '_')) {
      *bar = '\0';
      out[i].country = bar + 1;
    }
    // Steps by the original length, which splitting at the underscore did not change.
    text += locales[i].size() + 1;
  }
  // Callers find the end of the list by its null language.
  out[locales.size()] = SDL_Locale{nullptr, nullptr};
  // Must be recorded before the block is handed out, or SDL_free would pass it to SDL's allocator.
  OwnAllocations().insert(out);
  return out;
}

void SDL_free(void* mem) {
  // erase returns 1 for a block made here and also forgets it, which matters because malloc may
  // reuse the address and SDL could later own a block there. Null is handled here as well, so
  // freeing nothing does not load the library.
  if (OwnAllocations().erase(mem) || !mem) {
    std::free(mem);
    return;
  }
  // Every other block is taken to be SDL's and goes back to the allocator it came from.
  static const auto f = Get<decltype(&SDL_free)>(Sdl(), "SDL_free");
  f(mem);
}

// The rest only forward, the library loaded at the first call of any of them.
#define FORWARD(lib, ret, name, params, args)                          \
  ret name params {                                                     \
    static const auto f = Get<decltype(&name)>(lib(), #name);           \
    return f args;                                                      \
  }

// This line becomes a function SDL_CloseAudioDevice(SDL_AudioDeviceID dev) that looks up its
// namesake once and ends in "return f (dev);", which is allowed in a void function because f
// returns void too. Return type and parameters have to match the SDL headers, since a differing
// declaration does not compile. To add a function, write its parameters with their types first and
// then the bare names in the same order, and choose Ttf instead of Sdl for SDL_ttf.
FORWARD(Sdl, void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
FORWARD(Sdl, SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
FORWARD(Sdl, void, SDL_DestroyWindow, (SDL_Window* window), (window))
FORWARD(Sdl, void, SDL_FreeSurface, (SDL_Surface* surface), (surface))
FORWARD(Sdl, SDL_GLContext, SDL_GL_CreateContext, (SDL_Window* window), (window))
FORWARD(Sdl, void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
FORWARD(Sdl, void, SDL_GL_GetDrawableSize, (SDL_Window* window, int* w, int* h), (window, w, h))
FORWARD(Sdl, void*, SDL_GL_GetProcAddress, (const char* proc), (proc))
FORWARD(Sdl, int, SDL_GL_LoadLibrary, (const char* path), (path))
FORWARD(Sdl, int, SDL_GL_MakeCurrent, (SDL_Window* window, SDL_GLContext context), (window, context))
FORWARD(Sdl, void, SDL_GL_ResetAttributes, (), ())
FORWARD(Sdl, int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
FORWARD(Sdl, int, SDL_GL_SetSwapInterval, (int interval), (interval))
FORWARD(Sdl, void, SDL_GL_SwapWindow, (SDL_Window* window), (window))
FORWARD(Sdl, void, SDL_GameControllerClose, (SDL_GameController* gamecontroller), (gamecontroller))
FORWARD(Sdl, const char*, SDL_GameControllerName, (SDL_GameController* gamecontroller), (gamecontroller))
FORWARD(Sdl, SDL_GameController*, SDL_GameControllerOpen, (int joystick_index), (joystick_index))
FORWARD(Sdl, SDL_DisplayMode*, SDL_GetClosestDisplayMode, (int displayIndex, const SDL_DisplayMode* mode, SDL_DisplayMode* closest), (displayIndex, mode, closest))
FORWARD(Sdl, const char*, SDL_GetCurrentAudioDriver, (), ())
FORWARD(Sdl, int, SDL_GetCurrentDisplayMode, (int displayIndex, SDL_DisplayMode* mode), (displayIndex, mode))
FORWARD(Sdl, const char*, SDL_GetCurrentVideoDriver, (), ())
FORWARD(Sdl, int, SDL_GetDesktopDisplayMode, (int displayIndex, SDL_DisplayMode* mode), (displayIndex, mode))
FORWARD(Sdl, int, SDL_GetDisplayBounds, (int displayIndex, SDL_Rect* rect), (displayIndex, rect))
FORWARD(Sdl, int, SDL_GetDisplayDPI, (int displayIndex, float* ddpi, float* hdpi, float* vdpi), (displayIndex, ddpi, hdpi, vdpi))
FORWARD(Sdl, int, SDL_GetDisplayMode, (int displayIndex, int modeIndex, SDL_DisplayMode* mode), (displayIndex, modeIndex, mode))
FORWARD(Sdl, const char*, SDL_GetDisplayName, (int displayIndex), (displayIndex))
FORWARD(Sdl, const char*, SDL_GetError, (), ())
FORWARD(Sdl, SDL_Keycode, SDL_GetKeyFromName, (const char* name), (name))
FORWARD(Sdl, const char*, SDL_GetKeyName, (SDL_Keycode key), (key))
FORWARD(Sdl, int, SDL_GetNumDisplayModes, (int displayIndex), (displayIndex))
FORWARD(Sdl, int, SDL_GetNumVideoDisplays, (), ())
FORWARD(Sdl, char*, SDL_GetPrefPath, (const char* org, const char* app), (org, app))
FORWARD(Sdl, SDL_Scancode, SDL_GetScancodeFromKey, (SDL_Keycode key), (key))
FORWARD(Sdl, SDL_Scancode, SDL_GetScancodeFromName, (const char* name), (name))
FORWARD(Sdl, int, SDL_GetWindowDisplayIndex, (SDL_Window* window), (window))
FORWARD(Sdl, int, SDL_GetWindowDisplayMode, (SDL_Window* window, SDL_DisplayMode* mode), (window, mode))
FORWARD(Sdl, Uint32, SDL_GetWindowFlags, (SDL_Window* window), (window))
FORWARD(Sdl, Uint32, SDL_GetWindowID, (SDL_Window* window), (window))
FORWARD(Sdl, void, SDL_GetWindowSize, (SDL_Window* window, int* w, int* h), (window, w, h))
FORWARD(Sdl, int, SDL_Init, (Uint32 flags), (flags))
FORWARD(Sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
FORWARD(Sdl, SDL_bool, SDL_IsGameController, (int joystick_index), (joystick_index))
FORWARD(Sdl, SDL_JoystickID, SDL_JoystickGetDeviceInstanceID, (int device_index), (device_index))
FORWARD(Sdl, void, SDL_LockAudioDevice, (SDL_AudioDeviceID dev), (dev))
FORWARD(Sdl, int, SDL_LockSurface, (SDL_Surface* surface), (surface))
FORWARD(Sdl, SDL_AudioDeviceID, SDL_OpenAudioDevice, (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained, int allowed_changes), (device, iscapture, desired, obtained, allowed_changes))
FORWARD(Sdl, void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
FORWARD(Sdl, int, SDL_PollEvent, (SDL_Event* event), (event))
FORWARD(Sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
FORWARD(Sdl, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
FORWARD(Sdl, SDL_bool, SDL_SetHintWithPriority, (const char* name, const char* value, SDL_HintPriority priority), (name, value, priority))
FORWARD(Sdl, int, SDL_SetWindowDisplayMode, (SDL_Window* window, const SDL_DisplayMode* mode), (window, mode))
FORWARD(Sdl, int, SDL_SetWindowFullscreen, (SDL_Window* window, Uint32 flags), (window, flags))
FORWARD(Sdl, void, SDL_SetWindowPosition, (SDL_Window* window, int x, int y), (window, x, y))
FORWARD(Sdl, void, SDL_SetWindowSize, (SDL_Window* window, int w, int h), (window, w, h))
FORWARD(Sdl, int, SDL_ShowCursor, (int toggle), (toggle))
FORWARD(Sdl, void, SDL_UnlockAudioDevice, (SDL_AudioDeviceID dev), (dev))
FORWARD(Sdl, void, SDL_UnlockSurface, (SDL_Surface* surface), (surface))
FORWARD(Sdl, int, SDL_WaitEventTimeout, (SDL_Event* event, int timeout), (event, timeout))
FORWARD(Sdl, int, SDL_strcasecmp, (const char* str1, const char* str2), (str1, str2))
FORWARD(Ttf, void, TTF_CloseFont, (TTF_Font* font), (font))
FORWARD(Ttf, int, TTF_FontAscent, (const TTF_Font* font), (font))
FORWARD(Ttf, int, TTF_FontLineSkip, (const TTF_Font* font), (font))
FORWARD(Ttf, int, TTF_GlyphIsProvided32, (TTF_Font* font, Uint32 ch), (font, ch))
FORWARD(Ttf, int, TTF_Init, (), ())
FORWARD(Ttf, TTF_Font*, TTF_OpenFontIndex, (const char* file, int ptsize, long index), (file, ptsize, index))
FORWARD(Ttf, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font* font, const char* text, SDL_Color fg), (font, text, fg))
FORWARD(Ttf, int, TTF_SetFontDirection, (TTF_Font* font, TTF_Direction direction), (font, direction))
FORWARD(Ttf, int, TTF_SetFontScriptName, (TTF_Font* font, const char* script), (font, script))
FORWARD(Ttf, int, TTF_SetFontSize, (TTF_Font* font, int ptsize), (font, ptsize))
FORWARD(Ttf, int, TTF_SizeUTF8, (TTF_Font* font, const char* text, int* w, int* h), (font, text, w, h))

#undef FORWARD

}  // extern "C"

/*
 * Turns a key code into the short label for a hint, first from a table built once, then from SDL's
 * own key names.
 */
#include "level/input/DataKeys.h"

#include <map>

#include <SDL2/SDL_keyboard.h>

namespace Controls {
namespace {

// Built on the first call and shared afterwards. The NumPad prefix tells keypad keys from the main
// ones: SDLK_KP_MINUS gives "NumPad -", the plain minus key "-".
const std::map<engine::Key, std::string>& KeysSymbols() {
  static const std::map<engine::Key, std::string> table = [] {
    std::map<engine::Key, std::string> t = {
        {SDLK_ESCAPE, "ESC"},         {SDLK_SPACE, "__"},           {SDLK_RETURN, "Enter"},
        {SDLK_KP_PERIOD, "NumPad ."}, {SDLK_KP_DIVIDE, "NumPad /"}, {SDLK_KP_MULTIPLY, "NumPad *"},
        {SDLK_KP_MINUS, "NumPad -"},  {SDLK_KP_PLUS, "NumPad +"},   {SDLK_KP_ENTER, "NumPad Enter"},
        {SDLK_RSHIFT, "SHIFT"},       {SDLK_LSHIFT, "SHIFT"},       {SDLK_RCTRL, "CTRL"},
        {SDLK_LCTRL, "CTRL"},         {SDLK_RALT, "ALT"},           {SDLK_LALT, "ALT"},
        {SDLK_RGUI, "R_Cmd"},         {SDLK_LGUI, "L_Cmd"},         {SDLK_UP, "\u25B2"},
        {SDLK_DOWN, "\u25BC"},        {SDLK_LEFT, "\u25C0"},        {SDLK_RIGHT, "\u25B6"},
    };
    // Punctuation keys show their own character (the key code is that character).
    for (char ch : std::string("!\"#$&'()*+,-./:;<=>?@[\\]^_`")) t[static_cast<engine::Key>(ch)] = std::string(1, ch);
    // Digits and letters rely on their SDL key codes being ASCII, letters in lower case: 'c' is
    // 99, and 99 - 97 + 65 = 67 gives "C".
    for (char d = '0'; d <= '9'; ++d) t[static_cast<engine::Key>(d)] = std::string(1, d);
    // Letters by their capital, as SDL names them.
    for (char c = 'a'; c <= 'z'; ++c) t[static_cast<engine::Key>(c)] = std::string(1, static_cast<char>(c - 'a' + 'A'));
    return t;
  }();
  return table;
}

}  // namespace

std::string DataKeys::GetKeyName(engine::Key keyCode) {
  const auto& t = KeysSymbols();
  if (auto it = t.find(keyCode); it != t.end()) return it->second;
  // F1, for one, is not in the table and gets SDL's name.
  const char* n = SDL_GetKeyName(keyCode);
  return n ? n : "";
}

}  // namespace Controls

/*
 * Maps a locale name to a SystemLanguage value and works out the device's language from it.
 * DeviceSystemLanguage asks SDL first and falls back to environment variables; both paths go
 * through SystemLanguageFromLocale, which does the parsing.
 */
#include "text/SystemLanguage.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <string>

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  std::string s;
  for (char c : locale) {
    // Encoding and modifier are cut off, and the rest is lowercased with '-' turned into '_':
    // "pt-BR.UTF-8" becomes "pt_br", giving lang "pt" and rest "br".
    if (c == '.' || c == '@') break;
    s += static_cast<char>(std::tolower(static_cast<unsigned char>(c == '-' ? '_' : c)));
  }
  const std::string lang = s.substr(0, s.find('_'));
  const std::string rest = s.find('_') == std::string::npos ? "" : s.substr(s.find('_') + 1);
  if (lang == "zh") {
    // The script may be followed by a region, so it is searched for, while a region must be the
    // whole rest: "zh-Hant-HK" leaves "hant_hk" and is Traditional, "zh_Hans_TW" leaves "hans_tw"
    // and is Simplified.
    if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  struct Row {
    const char* code;
    SystemLanguage value;
  };
  static const Row rows[] = {
      {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
      {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
      {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
      {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
      {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
      {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
      {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
      {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
      {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
      {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
      {"ja", SystemLanguage::Japanese},      {"ko", SystemLanguage::Korean},
      {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
      {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
      {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
      {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
      {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
      {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
      {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
      {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
      {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
      {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
      {"vi", SystemLanguage::Vietnamese},
  };
  for (const Row& r : rows)
    if (lang == r.code) return r.value;
  return SystemLanguage::Unknown;
}

SystemLanguage DeviceSystemLanguage() {
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    SystemLanguage found = SystemLanguage::Unknown;
    // Just the first, most preferred locale is considered.
    if (locales[0].language) {
      std::string name = locales[0].language;
      if (locales[0].country) name += std::string("_") + locales[0].country;
      found = SystemLanguageFromLocale(name);
    }
    // The caller owns the list. The name was copied into a string before this, so nothing points
    // into the list any more.
    SDL_free(locales);
    // An unknown language does not end the search; the environment still gets its turn.
    if (found != SystemLanguage::Unknown) return found;
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first variable that passes this test settles the answer, even when its language turns
    // out to be Unknown.
    if (v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX") return SystemLanguageFromLocale(v);
  }
  return SystemLanguage::Unknown;
}

#pragma once
#include <functional>
#include <map>
#include <string>

#include "text/PhraseTables.h"
#include "text/SystemLanguage.h"

// Every text the game shows, by phrase id, in the current language.
class Phrase {
 public:
  static constexpr const char* LANGUAGE = "language";
  static constexpr const char* UPDATE_LANGUAGE = "updateLanguage";

  // The text of `id` in the current language, else in English, else the empty text.
  static std::string GetPhrase(int id);
  // Picks the language at the first lookup: the stored choice, else the device's.
  static void InitPrases();
  // Makes a language current without storing it; one without a table means English.
  static void SetLanguage(int language);
  // The player's choice: stored, made current and announced with "updateLanguage".
  static void SetNewLanguage(int language);

  // The current language value; 0 until the first lookup or choice.
  static int Language();
  // The current table; null until the first lookup or choice.
  static const Localistaion::PhraseMap* Phrases();
  // Language value to table: twelve languages over ten tables, plus both kinds of Chinese
  // that devices report.
  static const std::map<int, const Localistaion::PhraseMap*>& AllLanguages();

  // Where the device language comes from (tests replace it).
  static void SetDeviceLanguageSource(std::function<int()> source);
  // Back to "no language chosen yet" (tests).
  static void ResetForTests();
};

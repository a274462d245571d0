/*
 * Keeps one current phrase table for the whole process and answers lookups from it, with English
 * as the fallback. The first lookup settles the language from storage or the device. Both that
 * path and a player's choice end in SetLanguage(), which changes the language value, the table and
 * the layout direction together.
 */
#include "text/Phrase.h"

#include "engine/storage/Storage.h"
#include "engine/widgets/RectTransform.h"
#include "foundation/EventManager.h"

namespace {
struct State {
  const Localistaion::PhraseMap* phrases = nullptr;
  int language = 0;
  std::function<int()> device = [] { return static_cast<int>(DeviceSystemLanguage()); };
};
// Built at the first call, so the state is ready however early another file's code asks for a
// text.
State& S() {
  static State s;
  return s;
}
constexpr int kEnglish = static_cast<int>(SystemLanguage::English);
}  // namespace

const std::map<int, const Localistaion::PhraseMap*>& Phrase::AllLanguages() {
  using namespace Localistaion;
  using L = SystemLanguage;
  // Languages that share a table share its address. LabelFontIniter compares that address with the
  // Russian table's, so Belarusian and Ukrainian match as well.
  static const std::map<int, const PhraseMap*> all = {
      {static_cast<int>(L::English), &En::GetPhrases()},
      {static_cast<int>(L::Belarusian), &Ru::GetPhrases()},
      {static_cast<int>(L::Ukrainian), &Ru::GetPhrases()},
      {static_cast<int>(L::Russian), &Ru::GetPhrases()},
      {static_cast<int>(L::Arabic), &Arabic::GetPhrases()},
      {static_cast<int>(L::Chinese), &Chines::GetPhrases()},
      // Devices report Chinese as simplified or traditional; both read the one Chinese table.
      {static_cast<int>(L::ChineseSimplified), &Chines::GetPhrases()},
      {static_cast<int>(L::ChineseTraditional), &Chines::GetPhrases()},
      {static_cast<int>(L::German), &Deutsch::GetPhrases()},
      {static_cast<int>(L::Spanish), &Spanish::GetPhrases()},
      {static_cast<int>(L::French), &French::GetPhrases()},
      {static_cast<int>(L::Italian), &Italian::GetPhrases()},
      {static_cast<int>(L::Korean), &Korean::GetPhrases()},
      {static_cast<int>(L::Turkish), &Turkish::GetPhrases()},
  };
  return all;
}

std::string Phrase::GetPhrase(int id) {
  if (!S().phrases) InitPrases();
  // An entry with an empty text counts as missing and falls through to English.
  if (auto it = S().phrases->find(id); it != S().phrases->end() && !it->second.empty()) return it->second;
  const auto& en = Localistaion::En::GetPhrases();
  if (auto it = en.find(id); it != en.end()) return it->second;
  return std::string();
}

void Phrase::InitPrases() {
  int value = engine::Storage::Current().GetInt(LANGUAGE, S().device ? S().device() : kEnglish);
  if (!AllLanguages().count(value)) value = kEnglish;
  SetLanguage(value);
}

void Phrase::SetLanguage(int language) {
  S().language = AllLanguages().count(language) ? language : kEnglish;
  S().phrases = AllLanguages().at(S().language);
  // Arabic reads right to left: rows of labels and text buttons that follow the reading order
  // take their mirror places.
  engine::RectTransform::SetRightToLeft(S().phrases == &Localistaion::Arabic::GetPhrases());
}

void Phrase::SetNewLanguage(int language) {
  engine::Storage::Current().SetInt(LANGUAGE, language);
  SetLanguage(language);
  // Announced last, so a listener that looks up a phrase already gets the new language.
  EventManager::DispatchEvent(UPDATE_LANGUAGE);
}

int Phrase::Language() { return S().language; }
const Localistaion::PhraseMap* Phrase::Phrases() { return S().phrases; }
void Phrase::SetDeviceLanguageSource(std::function<int()> source) { S().device = std::move(source); }
// A replaced device language source stays in place; only the chosen language and the direction go
// back.
void Phrase::ResetForTests() {
  S().phrases = nullptr;
  S().language = 0;
  engine::RectTransform::SetRightToLeft(false);
}

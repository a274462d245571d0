/*
 * Puts numbers into text; With looks a phrase up and lets Fill insert the value.
 */
#include "ui/framework/PhraseFormat.h"

#include "text/Phrase.h"

namespace PhraseFormat {

// Only the first "{0}" is replaced, and text without one comes back unchanged.
std::string Fill(std::string text, long long value) {
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

std::string Plus(long long value) {
  std::string s(1, '+');
  s += std::to_string(value);
  return s;
}

std::string With(int phrase, long long value) { return Fill(Phrase::GetPhrase(phrase), value); }

}  // namespace PhraseFormat

#pragma once
#include <string>

// A phrase with a number in its "{0}" ("LEVEL {0}" for 7 is "LEVEL 7"), in the current language.
namespace PhraseFormat {
std::string With(int phrase, long long value);
std::string Fill(std::string text, long long value);
// "+40": the counters of coins and stars.
std::string Plus(long long value);
}  // namespace PhraseFormat

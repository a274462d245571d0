/*
 * Turns integers into decimal text of a minimum width; the short forms all go through Padded.
 */
#include "foundation/NumbersToString.h"

namespace Utils {

std::string NumbersToString::Padded(long long value, int digits) {
  const bool negative = value < 0;
  // Through unsigned so that the lowest value has a magnitude too.
  const unsigned long long magnitude =
      negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string text = std::to_string(magnitude);
  // For -5 and two digits, "5" becomes "05" and the sign then makes "-05". Longer numbers are
  // never cut: 123 stays "123".
  if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
  return negative ? "-" + text : text;
}

std::string NumbersToString::Min2Symbols(uint8_t i) { return Padded(i, 2); }
std::string NumbersToString::Min2Symbols(unsigned int i) { return Padded(i, 2); }
std::string NumbersToString::Min2Symbols(int i) { return Padded(i, 2); }
std::string NumbersToString::Min3Symbols(int i) { return Padded(i, 3); }

}  // namespace Utils

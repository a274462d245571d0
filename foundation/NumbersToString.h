#pragma once
#include <cstdint>
#include <string>

namespace Utils {

// Decimal text with leading zeros; a minus sign stays in front of the padding ("-05").
class NumbersToString {
 public:
  static std::string Min2Symbols(uint8_t i);
  static std::string Min2Symbols(unsigned int i);
  static std::string Min2Symbols(int i);
  static std::string Min3Symbols(int i);
  // At least `digits` digits after the sign.
  static std::string Padded(long long value, int digits);
};

}  // namespace Utils

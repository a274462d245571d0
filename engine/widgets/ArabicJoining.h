#pragma once
#include <string>
#include <string_view>

namespace engine {

// Arabic letters to their contextual presentation forms (isolated, final, initial, medial) and
// lam with alef to its ligature. The pixel face has these forms but no shaping tables of its
// own, so the text layout shapes Arabic here instead of leaving it to the shaping engine's
// guesses. The result has the input's length: a character taken into a ligature becomes 0, so
// offsets into the text stay valid.
class ArabicJoining {
 public:
  static std::u32string Shape(std::u32string_view text);
  static bool IsArabicLetter(char32_t c);
};

}  // namespace engine

#include "engine/widgets/ArabicJoining.h"

#include <cstdint>

namespace engine {
namespace {

enum class Joining : uint8_t { None, Right, Dual, Causing, Transparent };

struct Letter {
  Joining joining;
  char32_t isolated;  // first of its forms: isolated, final, then initial and medial for dual
};

// U+0621 to U+064A. Alef maksura is dual by its class, but its forms are only isolated and
// final: it ends words, so it joins to the right only.
constexpr Letter kLetters[] = {
    {Joining::None, 0xFE80},  {Joining::Right, 0xFE81}, {Joining::Right, 0xFE83}, {Joining::Right, 0xFE85},
    {Joining::Right, 0xFE87}, {Joining::Dual, 0xFE89},  {Joining::Right, 0xFE8D}, {Joining::Dual, 0xFE8F},
    {Joining::Right, 0xFE93}, {Joining::Dual, 0xFE95},  {Joining::Dual, 0xFE99},  {Joining::Dual, 0xFE9D},
    {Joining::Dual, 0xFEA1},  {Joining::Dual, 0xFEA5},  {Joining::Right, 0xFEA9}, {Joining::Right, 0xFEAB},
    {Joining::Right, 0xFEAD}, {Joining::Right, 0xFEAF}, {Joining::Dual, 0xFEB1},  {Joining::Dual, 0xFEB5},
    {Joining::Dual, 0xFEB9},  {Joining::Dual, 0xFEBD},  {Joining::Dual, 0xFEC1},  {Joining::Dual, 0xFEC5},
    {Joining::Dual, 0xFEC9},  {Joining::Dual, 0xFECD},  {Joining::None, 0},       {Joining::None, 0},
    {Joining::None, 0},       {Joining::None, 0},       {Joining::None, 0},       {Joining::Causing, 0},
    {Joining::Dual, 0xFED1},  {Joining::Dual, 0xFED5},  {Joining::Dual, 0xFED9},  {Joining::Dual, 0xFEDD},
    {Joining::Dual, 0xFEE1},  {Joining::Dual, 0xFEE5},  {Joining::Dual, 0xFEE9},  {Joining::Right, 0xFEED},
    {Joining::Right, 0xFEEF}, {Joining::Dual, 0xFEF1},
};

constexpr char32_t kLam = 0x0644;

Joining JoiningOf(char32_t c) {
  if (c >= 0x0621 && c <= 0x064A) return kLetters[c - 0x0621].joining;
  if ((c >= 0x064B && c <= 0x065F) || c == 0x0670) return Joining::Transparent;
  if (c == 0x200D) return Joining::Causing;  // zero-width joiner
  return Joining::None;
}

bool JoinsToNext(Joining j) { return j == Joining::Dual || j == Joining::Causing; }
bool JoinsToPrevious(Joining j) { return j == Joining::Dual || j == Joining::Right || j == Joining::Causing; }

// Lam-alef ligatures, isolated (the final form follows it): alef with madda, hamza above,
// hamza below, then the bare alef.
char32_t LamAlef(char32_t alef) {
  switch (alef) {
    case 0x0622: return 0xFEF5;
    case 0x0623: return 0xFEF7;
    case 0x0625: return 0xFEF9;
    case 0x0627: return 0xFEFB;
    default: return 0;
  }
}

}  // namespace

bool ArabicJoining::IsArabicLetter(char32_t c) { return c >= 0x0621 && c <= 0x064A && kLetters[c - 0x0621].isolated; }

std::u32string ArabicJoining::Shape(std::u32string_view text) {
  std::u32string out(text);
  const size_t n = text.size();
  // The neighbours that count skip marks, which sit on a letter without breaking its joins.
  auto next = [&](size_t i) {
    for (size_t j = i + 1; j < n; ++j)
      if (JoiningOf(text[j]) != Joining::Transparent) return j;
    return n;
  };
  Joining before = Joining::None;  // the last letter that was not a mark
  for (size_t i = 0; i < n; ++i) {
    const char32_t c = text[i];
    const Joining j = JoiningOf(c);
    if (j == Joining::Transparent) continue;
    const bool joinsPrevious = JoinsToNext(before) && JoinsToPrevious(j);
    before = j;
    if (!IsArabicLetter(c)) continue;
    const size_t k = next(i);
    if (c == kLam && k < n && LamAlef(text[k])) {
      out[i] = LamAlef(text[k]) + (joinsPrevious ? 1 : 0);
      out[k] = 0;
      before = Joining::Right;  // the ligature ends in an alef, which joins nothing after it
      i = k;
      continue;
    }
    const bool joinsNext = JoinsToNext(j) && k < n && JoinsToPrevious(JoiningOf(text[k]));
    const char32_t base = kLetters[c - 0x0621].isolated;
    if (joinsPrevious && joinsNext)
      out[i] = base + 3;
    else if (joinsNext)
      out[i] = base + 2;
    else if (joinsPrevious)
      out[i] = base + 1;
    else
      out[i] = base;
  }
  return out;
}

}  // namespace engine

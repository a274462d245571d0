// A mower's colours follow what its name says in the shop.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/mower/MowerModels.h"

namespace {

// Checks that each listed mower id gets the body and stripe colours its shop name promises. LookOf
// turns an id into a Look, ToneOf reduces both of its colours to a Tone, and the table compares
// those, so exact shades may change as long as the tone holds.
enum class Tone { White, Black, Blue, Green, Pink, Orange, Red };

Tone ToneOf(glm::vec4 c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  if (lo > 0.8f) return Tone::White;
  if (hi < 0.3f) return Tone::Black;
  // White and black are gone by now, so the strongest channel names the hue. hi is a copy of one
  // channel, so exact comparison works, and a blue-green tie counts as Blue.
  if (c.b == hi) return Tone::Blue;
  if (c.g == hi) return Tone::Green;
  if (c.b > 0.5f) return Tone::Pink;
  return c.g > 0.3f ? Tone::Orange : Tone::Red;
}

struct Case {
  const char* id;
  Tone body, stripe;
};

TEST(MowerLooksTest, EcoMowersAreWhiteOrBlackWithTheNamedStripes) {
  // "WHITE WITH BLUE STRIPES" ... "BLACK WITH ORANGE STRIPES"
  for (const Case& c : {Case{"LawnMowerEcoBlue", Tone::White, Tone::Blue},
                        Case{"LawnMowerEcoGreen", Tone::White, Tone::Green},
                        Case{"LawnMowerEcoPink", Tone::White, Tone::Pink},
                        Case{"LawnMowerEcoBlackBlue", Tone::Black, Tone::Blue},
                        Case{"LawnMowerEcoBlackGreen", Tone::Black, Tone::Green},
                        Case{"LawnMowerEcoDarkOrange", Tone::Black, Tone::Orange},
                        Case{"LawnMowerSportRed", Tone::Red, Tone::White},
                        Case{"LawnMowerSportBlueBlack", Tone::Blue, Tone::Black}}) {
    const MowerModels::Look l = MowerModels::LookOf(c.id);
    EXPECT_TRUE(l.stripes) << c.id;
    EXPECT_EQ(ToneOf(l.body), c.body) << c.id;
    EXPECT_EQ(ToneOf(l.stripe), c.stripe) << c.id;
  }
}

}  // namespace

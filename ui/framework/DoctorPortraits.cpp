/*
 * Draws three portraits from text, one character a pixel, and hands them out by index. Get draws a
 * portrait when it is first asked for and keeps it, so later calls return the same sprite. Draw
 * picks the rows, colours them through one shared palette and turns the canvas into a sprite.
 */
#include "ui/framework/DoctorPortraits.h"

#include <array>
#include <string>
#include <vector>

#include "engine/widgets/UIImage.h"
#include "ui/framework/PixelCanvas.h"

namespace DoctorPortraits {
namespace {

// One character a pixel; the palette below.
const std::vector<std::string> kVarnotek = {
    "........................", "........kkkkkkkk........", "......kkggggggggkk......", ".....kggggggggggggk.....",
    "....kgggssssssssgggk....", "....kggssssssssssggk....", "...kkgssssssssssssgkk...", "...ksllllllssllllllsk...",
    "...kslceccllllcceclsk...", "...kSlcccclSSlcccclSk...", "...ksllllllSSllllllsk...", "...ksssssssSSsssssssk...",
    "...kgssssssssssssssgk...", "...kgggssmmmmmmssgggk...", "...kggggggggggggggggk...", "....kggggggggggggggk....",
    ".....kggggggggggggk.....", "..kkkwkGggggggggGkwkkk..", ".kwwwwwwkGGGGGGkwwwwwwk.", "kwwwwwwwwkittikwwwwwwwwk",
    "kwWwwwwwwwkttkwwwwwwwWwk", "kwWwwwwwwwwTTwwwwwwwwWwk", "kwWwwwwwwwwTTwwwwwwwwWwk", "kkkkkkkkkkkkkkkkkkkkkkkk",
};

// The only drawing that uses r, R and p, so those palette colours can change without touching the
// others.
const std::vector<std::string> kTorve = {
    "..........kkkk..........", ".........krrrrk.........", ".........krRRrk.........", "......kkkkkRRkkkkk......",
    ".....krrrrrrrrrrrrk.....", "....krrrrrrrrrrrrrrk....", "...krrssssssssssssrrk...", "...krssssssssssssssrk...",
    "...krssehsssssshessrk...", "...krssssssSSssssssrk...", "...krspsssssssssspsrk...", "...krsssssmmmmsssssrk...",
    "...krrssssssssssssrrk...", "....krrssssssssssrrk....", ".....krRssssssssRrk.....", "......kRkksssskkRk......",
    "........kSssssSk........", "..kkkkkwkiiiiiikwkkkkk..", ".kwwwwwwkiiiiiikwwwwwwk.", "kwwwwwwwwkiiiikwwwwwwwwk",
    "kwWwwwwwwwkiikwwwwwwwWwk", "kwWwwwwwwwwwwwwwwwwwwWwk", "kwWwwwwwwwwwwwwwwwwwwWwk", "kkkkkkkkkkkkkkkkkkkkkkkk",
};

// The only drawing that uses u, U, b and d.
const std::vector<std::string> kOlmane = {
    "........................", "........kkkkkkkk........", "......kkuuuuuuuukk......", ".....kuuubbbbuuuuuk.....",
    "....kuuuuuuuuuuuuuuk....", "....kuuuuuuuuuuuuuuk....", "...kuuuuuuuuuuuuuuuuk...", "...kuddduuuuuuuuddduk...",
    "..kUuuuehuuuuuuheuuuUk..", "..kUuuuuuuuUUuuuuuuuUk..", "...kuuuuuuUUUUuuuuuuk...", "...kuuuudddddddduuuuk...",
    "...kuuuuuummmmuuuuuuk...", "....kuuuuuuuuuuuuuuk....", ".....kuuuuuuuuuuuuk.....", "......kkuuuuuuuukk......",
    "........kUuuuuUk........", "..kkkkkwkiittiikwkkkkk..", ".kwwwwwwkiiTTiikwwwwwwk.", "kwwwwwwwwkiTTikwwwwwwwwk",
    "kwWwwwwwwwkTTkwwwwwwwWwk", "kwWwwwwwwwwTTwwwwwwwwWwk", "kwWwwwwwwwwTTwwwwwwwwWwk", "kkkkkkkkkkkkkkkkkkkkkkkk",
};

// Splits 0xRRGGBB into channels from 0 to 1 with full opacity: 0xf3c48f gives 243, 196 and 143, so
// about 0.95, 0.77 and 0.56.
glm::vec4 Hex(unsigned c) { return glm::vec4((c >> 16) & 255, (c >> 8) & 255, c & 255, 255) / 255.0f; }

std::shared_ptr<const engine::Sprite> Draw(int index) {
  // The order here is the meaning of the index: 1 picks kTorve and names the sprite "Doctor1". Get
  // checks the index against kCount alone, so a new drawing needs an entry here and a kCount to
  // match.
  const std::vector<std::string>* rows[] = {&kVarnotek, &kTorve, &kOlmane};
  // The size must match the art, which has 24 rows.
  PixelCanvas c(24, 24);
  // A letter used in a drawing needs its colour here; a capital is the darker shade of its small
  // letter. k, w, W, e, m and i occur in all three drawings, so changing one of them alters each
  // portrait.
  c.Art(*rows[index],
        {{'k', Hex(0x2a1e1b)}, {'s', Hex(0xf3c48f)}, {'S', Hex(0xd99a63)}, {'w', Hex(0xf5f7fa)}, {'W', Hex(0xc3ccd6)},
         {'g', Hex(0xc8c8c8)}, {'G', Hex(0x8f8f8f)}, {'r', Hex(0xd0452f)}, {'R', Hex(0x8f2618)}, {'e', Hex(0x231a17)},
         {'h', Hex(0xffffff)}, {'l', Hex(0x3b3b46)}, {'c', Hex(0xa9ddff)}, {'m', Hex(0x9c3b2a)}, {'t', Hex(0x3d7bd9)},
         {'T', Hex(0x2a5aa6)}, {'p', Hex(0xf4a3a0)}, {'b', Hex(0xf0c9a0)}, {'i', Hex(0x8ecae6)}, {'u', Hex(0xc68642)},
         {'U', Hex(0xa0652c)}, {'d', Hex(0x3b2a20)}});
  // Pixel art stays crisp when the window shows it large.
  return c.ToSprite("Doctor" + std::to_string(index), engine::TextureFilter::Nearest);
}

}  // namespace

std::shared_ptr<const engine::Sprite> Get(int index) {
  static std::array<std::shared_ptr<const engine::Sprite>, kCount> made;
  // Comes before the array is touched; an index outside the range gives null, which the caller has
  // to expect.
  if (index < 0 || index >= kCount) return nullptr;
  if (!made[index]) made[index] = Draw(index);
  return made[index];
}

}  // namespace DoctorPortraits

/*
 * Shrinks each pair of pictures to fixed-size tiles as they are added, and paints one captioned
 * sheet from those tiles on request. A pair is stored as two neighbouring entries, so an even
 * index is a left tile and the odd one after it is its partner. Compose takes both the place and
 * the language mark from that index, so the order of adding is the order on the sheet.
 */
#include "screens/ContactSheet.h"

#include <algorithm>

#include "engine/widgets/TextShaper.h"

namespace {

constexpr int kGap = 8;       // between tiles, and between pairs twice that
constexpr int kCaption = 26;  // the name's strip under a tile
constexpr uint8_t kBack[3] = {34, 38, 46};

// Pixels outside the sheet are dropped, so a long caption near an edge is cut off rather than
// written past the buffer.
void Put(engine::Image& img, int x, int y, const uint8_t* rgba) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
  std::copy(rgba, rgba + 4, &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4]);
}

// White text over the sheet's background, its coverage blended in.
void Write(engine::Image& img, const std::string& text, int cx, int top) {
  engine::TextStyle style;
  style.pixelSize = 16;
  const engine::TextRaster r = engine::TextShaper::Render(text, style);
  const int x0 = cx - r.width / 2;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      const uint8_t a = r.rgba[(static_cast<size_t>(y) * r.width + x) * 4 + 3];
      uint8_t px[4];
      // Coverage 0 gives the background and 255 gives white. For red at coverage 128: 34 + 221 *
      // 128 / 255 = 144 in whole numbers.
      for (int c = 0; c < 3; ++c) px[c] = static_cast<uint8_t>(kBack[c] + (255 - kBack[c]) * a / 255);
      px[3] = 255;
      Put(img, x0 + x, top + y, px);
    }
}

}  // namespace

engine::Image ContactSheet::Shrink(const engine::Image& full) {
  engine::Image out;
  out.width = kTileW;
  out.height = kTileH;
  out.rgba.assign(static_cast<size_t>(kTileW) * kTileH * 4, 0);
  // An empty picture still yields a full-size tile of zeros, because Compose copies kTileH whole
  // rows from each tile without checking its size.
  if (full.width <= 0 || full.height <= 0) return out;
  // Each tile pixel is the mean of the block of the full picture it covers.
  for (int y = 0; y < kTileH; ++y)
    for (int x = 0; x < kTileW; ++x) {
      // From 1280 x 720 each tile pixel covers a 4 x 4 block. A picture smaller than the tile
      // would give empty blocks; the max keeps at least one source pixel, so n below is never
      // zero.
      const int x0 = x * full.width / kTileW, x1 = std::max(x0 + 1, (x + 1) * full.width / kTileW);
      const int y0 = y * full.height / kTileH, y1 = std::max(y0 + 1, (y + 1) * full.height / kTileH);
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += full.rgba[(static_cast<size_t>(sy) * full.width + sx) * 4 + c];
      const unsigned n = static_cast<unsigned>((x1 - x0) * (y1 - y0));
      for (int c = 0; c < 4; ++c)
        out.rgba[(static_cast<size_t>(y) * kTileW + x) * 4 + c] = static_cast<uint8_t>(c == 3 ? 255 : sum[c] / n);
    }
  return out;
}

void ContactSheet::Add(const std::string& name, const engine::Image& left, const engine::Image& right) {
  tiles_.push_back({name, Shrink(left)});
  tiles_.push_back({name, Shrink(right)});
}

engine::Image ContactSheet::Compose() const {
  const int pairs = (tiles() + 1) / 2;
  // Rounded up: 4 pairs take 2 rows. An empty sheet keeps one blank row.
  const int rows = std::max(1, (pairs + kPairsPerRow - 1) / kPairsPerRow);
  const int pairW = 2 * kTileW + kGap;
  engine::Image sheet;
  // 3 * 648 for the pairs and 4 * 16 for the gaps around them make 2008.
  sheet.width = kPairsPerRow * pairW + (kPairsPerRow + 1) * 2 * kGap;
  sheet.height = rows * (kTileH + kCaption + kGap) + kGap;
  sheet.rgba.resize(static_cast<size_t>(sheet.width) * sheet.height * 4);
  for (size_t i = 0; i < sheet.rgba.size(); i += 4) {
    std::copy(kBack, kBack + 3, &sheet.rgba[i]);
    sheet.rgba[i + 3] = 255;
  }
  for (int i = 0; i < tiles(); ++i) {
    const int pair = i / 2, row = pair / kPairsPerRow, col = pair % kPairsPerRow;
    const int x0 = 2 * kGap + col * (pairW + 2 * kGap) + (i % 2) * (kTileW + kGap);
    const int y0 = kGap + row * (kTileH + kCaption + kGap);
    const engine::Image& p = tiles_[i].picture;
    for (int y = 0; y < kTileH; ++y)
      std::copy_n(&p.rgba[static_cast<size_t>(y) * kTileW * 4], kTileW * 4,
                  &sheet.rgba[(static_cast<size_t>(y0 + y) * sheet.width + x0) * 4]);
    Write(sheet, tiles_[i].name + (i % 2 ? " (ar)" : " (en)"), x0 + kTileW / 2, y0 + kTileH + 4);
  }
  return sheet;
}

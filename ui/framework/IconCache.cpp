/*
 * Fills a fixed-size vector of shared sprites on demand, a null slot meaning not drawn yet.
 */
#include "ui/framework/IconCache.h"

#include <utility>

#include "engine/widgets/UIImage.h"
#include "ui/framework/PixelCanvas.h"

IconCache::IconCache(std::string prefix, size_t count, Draw draw)
    : prefix_(std::move(prefix)), draw_(draw), made_(count) {}

std::shared_ptr<const engine::Sprite> IconCache::Get(size_t index) {
  if (index >= made_.size()) return nullptr;
  auto& sprite = made_[index];
  // With prefix "gem", index 3 gives a sprite named "gem3".
  if (!sprite) sprite = draw_(index).ToSprite(prefix_ + std::to_string(index));
  return sprite;
}

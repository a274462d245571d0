/*
 * Declares a counter whose enum value picks a resource name, which in turn picks the count and the
 * event.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// A resource counter that follows its resource's "update_" event while shown: 07, 12.
class ItemRescourceInfo : public engine::Component {
 public:
  BM_CLONEABLE(ItemRescourceInfo)
  enum class ItemType { Iron = 0, Fire = 1, Diamond = 2, Glass = 3, Uran = 4 };
  // Indexed by ItemType's value, so the order must match the enum: Glass = 3 gives "glass".
  static inline const std::array<const char*, 5> Types = {"iron", "fire", "diamond", "glass", "uran"};

  // Set it before enabling, when the event is chosen.
  ItemType type = ItemType::Iron;
  engine::Text* label = nullptr;

  std::string getCurrentType() const { return Types[static_cast<int>(type)]; }
  void updateInfo();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string event_;
};

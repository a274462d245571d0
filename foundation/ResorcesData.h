#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Data {

// Five collectable resources, each count stored under the resource name.
class ResorcesData : public engine::Component {
 public:
  static constexpr const char* IRON = "iron";
  static constexpr const char* FIRE = "fire";
  static constexpr const char* DIAMOND = "diamond";
  static constexpr const char* GLASS = "glass";
  static constexpr const char* URAN = "uran";

  static int GetNumResource(std::string_view typeRes);
  // "update_" + typeRes: sent after a count is stored.
  static std::string GetEventName(std::string_view typeRes);
  static void SaveNumResource(std::string_view typeRes, int numRes);
  static void AddResource(std::string_view typeRes, int numRes);
  static bool MinusResource(std::string_view typeRes, int numRes);
};

// Component types with no data and no behaviour; they may sit on scene objects.
class DroneData : public engine::Component {};
class EcoModel : public engine::Component {};
class HealthData : public engine::Component {};
class ResourceManager : public engine::Component {};

}  // namespace Data

#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace engine {

// Builds a component from its data-file entry; registered per type name by each game folder.
using ComponentFactory = std::function<void(GameObject&, const nlohmann::json&)>;

// A background resource load, polled by its caller.
struct ResourceRequest {
  bool isDone = false;
  float progress = 0;
  const Prefab* prefab = nullptr;
};

// Resources by path ("Levels/Normal/Level001", "Characters/LawnMowerWhite"). The same path
// always gives the same asset. Paths are checked: no "..", no absolute paths, only
// [A-Za-z0-9_/.-].
class Resources {
 public:
  static bool IsValidPath(std::string_view path);

  // Folder that holds the data files. Unless set: the folder named by the environment's
  // BM_RESOURCE_DIR, else share/brackenmoor beside the executable's install prefix, else the
  // source tree's resources/ (a build-tree run).
  static void SetRoot(std::string dir);
  static const std::string& Root();
  // Why nothing can be read from the root (it is not a folder); empty when it is one.
  static std::string RootProblem();
  // The folder the default root comes from: `given` when not empty (BM_RESOURCE_DIR, a command
  // line's --resources), else the first of "<exe's folder>/../share/brackenmoor" and
  // `sourceTree` that is a folder, else that first one (which RootProblem then names).
  static std::string FindRoot(const std::string& given, const std::string& executable, const std::string& sourceTree);

  // Object templates: registered by code, or read from "<root>/<path>.json" (a template file).
  static void RegisterPrefab(const std::string& path, std::function<void(GameObject&)> build);
  static const Prefab* LoadPrefab(const std::string& path);  // none and one log line when missing
  static std::shared_ptr<ResourceRequest> LoadPrefabAsync(const std::string& path);
  static bool HasPrefab(const std::string& path);

  // Any other asset type, made on first use by a registered loader.
  template <class T>
  static void RegisterAsset(const std::string& path, std::function<std::shared_ptr<T>()> make) {
    RegisterAny(path, [make] { return std::any(std::shared_ptr<T>(make())); });
  }
  // A loader or a made asset is registered under the path.
  static bool HasAsset(const std::string& path);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    const std::any* a = LoadAny(path);
    if (!a) return nullptr;
    if (auto* p = std::any_cast<std::shared_ptr<T>>(a)) return *p;
    return nullptr;
  }

  // Data files under the root: "<root>/<path>" as given, else "<root>/<path>.json".
  static std::optional<std::string> LoadText(const std::string& path);
  // Parsed and cached; none (with a log line naming file and line) when missing or broken.
  static const nlohmann::json* LoadJson(const std::string& path);

  static void RegisterComponentType(const std::string& type, ComponentFactory factory);
  // Builds an object tree from a template entry {"name", "tag", "active", "position",
  // "rotation", "scale", "components": [{"type": ...}], "children": [...]}.
  static bool BuildFromJson(GameObject& target, const nlohmann::json& entry, std::string* error = nullptr);

  // Forgets every cached and registered asset (tests).
  static void Clear();

 private:
  static void RegisterAny(const std::string& path, std::function<std::any()> make);
  static const std::any* LoadAny(const std::string& path);
};

}  // namespace engine

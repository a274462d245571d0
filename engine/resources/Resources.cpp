/*
 * Hands out prefabs, assets, text and JSON by path, reading files below one root folder. A single
 * Store, made on first use, holds the root, the registered makers and the caches. LoadPrefab turns
 * a JSON file into a registered prefab by way of LoadJson and LoadText; its build function later
 * runs BuildFromJson, which needs the component types registered by then. Pointers handed out lead
 * into the Store, and Clear ends them.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::string DefaultRoot() {
  const char* given = std::getenv("BM_RESOURCE_DIR");
  std::error_code ec;
  // Fails where there is no /proc; the empty path then makes FindRoot leave out the installed
  // folder.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return Resources::FindRoot(given ? given : "", ec ? std::string() : exe.string(), BM_RESOURCE_DIR);
}

struct Store {
  std::string root = DefaultRoot();
  std::map<std::string, std::unique_ptr<Prefab>, std::less<>> prefabs;
  std::map<std::string, std::function<std::any()>, std::less<>> assetMakers;
  std::map<std::string, std::any, std::less<>> assets;
  std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> json;
  std::map<std::string, ComponentFactory, std::less<>> componentTypes;
};
Store& S() {
  static Store s;
  return s;
}

bool ValidOrLog(std::string_view path) {
  if (Resources::IsValidPath(path)) return true;
  Log::Error("Resource path refused: " + std::string(path));
  return false;
}
}  // namespace

bool Resources::IsValidPath(std::string_view p) {
  if (p.empty() || p.front() == '/' || p.size() > 512) return false;
  for (char c : p) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '/' || c == '.' || c == '-';
    if (!ok) return false;
  }
  // No ".." segment anywhere.
  size_t start = 0;
  // Compares whole segments: "a/../b" gives "a", then "..", and is refused, while "a..b" is one
  // segment and passes. The last segment ends at size(), which moves start past it and ends the
  // loop.
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string_view::npos) end = p.size();
    if (p.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// The caches stay: prefabs and JSON already loaded from the old folder are still returned until
// Clear.
void Resources::SetRoot(std::string dir) { S().root = std::move(dir); }

// A given folder wins without a check that it exists. Otherwise an executable /opt/g/bin/game
// leads to a folder below /opt/g/share, and after that the source tree is tried.
std::string Resources::FindRoot(const std::string& given, const std::string& executable, const std::string& sourceTree) {
  if (!given.empty()) return given;
  namespace fs = std::filesystem;
  std::error_code ec;
  std::string installed;
  if (!executable.empty())
    installed = (fs::path(executable).parent_path().parent_path() / "share" / "brackenmoor").lexically_normal().string();
  if (!installed.empty() && fs::is_directory(installed, ec)) return installed;
  if (!sourceTree.empty() && fs::is_directory(sourceTree, ec)) return sourceTree;
  // Neither folder exists: the installed one is still preferred, so RootProblem can name it.
  return installed.empty() ? sourceTree : installed;
}
const std::string& Resources::Root() { return S().root; }

std::string Resources::RootProblem() {
  std::error_code ec;
  if (std::filesystem::is_directory(S().root, ec)) return "";
  return "the game's files are missing: there is no folder " + S().root;
}

// The prefab's name is the part after the last slash: "props/crate" gives "crate". Registering a
// path again frees the old Prefab, and pointers to it end there.
void Resources::RegisterPrefab(const std::string& path, std::function<void(GameObject&)> build) {
  if (!ValidOrLog(path)) return;
  const auto slash = path.rfind('/');
  auto p = std::make_unique<Prefab>();
  p->name = slash == std::string::npos ? path : path.substr(slash + 1);
  p->build = std::move(build);
  S().prefabs[path] = std::move(p);
}

// A bad path is a plain no here, without a log entry. For a file, yes means that it exists, not
// that it parses, so LoadPrefab can still return null.
bool Resources::HasPrefab(const std::string& path) {
  if (!IsValidPath(path)) return false;
  if (S().prefabs.count(path)) return true;
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(S().root) / (path + ".json"), ec);
}

const Prefab* Resources::LoadPrefab(const std::string& path) {
  if (!ValidOrLog(path)) return nullptr;
  auto& st = S();
  if (auto it = st.prefabs.find(path); it != st.prefabs.end()) return it->second.get();
  std::error_code ec;
  const auto file = std::filesystem::path(st.root) / (path + ".json");
  if (std::filesystem::is_regular_file(file, ec)) {
    const nlohmann::json* j = LoadJson(path);
    if (!j) return nullptr;
    // Copied into the builder, which then does not depend on the JSON cache.
    const nlohmann::json entry = *j;
    RegisterPrefab(path, [entry, path](GameObject& g) {
      std::string err;
      if (!BuildFromJson(g, entry, &err)) Log::Error(path + ": " + err);
    });
    return st.prefabs[path].get();
  }
  Log::Error("Resource not found: " + path);
  return nullptr;
}

// Loads before it returns. isDone is set even when loading failed, so callers must check prefab
// for null.
std::shared_ptr<ResourceRequest> Resources::LoadPrefabAsync(const std::string& path) {
  auto r = std::make_shared<ResourceRequest>();
  r->prefab = LoadPrefab(path);
  r->progress = 1;
  r->isDone = true;
  return r;
}

void Resources::RegisterAny(const std::string& path, std::function<std::any()> make) {
  if (!ValidOrLog(path)) return;
  S().assetMakers[path] = std::move(make);
  // Drops what the old maker made, so the next LoadAny runs the new one; pointers to the old asset
  // end here.
  S().assets.erase(path);
}

bool Resources::HasAsset(const std::string& path) {
  return S().assetMakers.count(path) > 0 || S().assets.count(path) > 0;
}

const std::any* Resources::LoadAny(const std::string& path) {
  if (!ValidOrLog(path)) return nullptr;
  auto& st = S();
  if (auto it = st.assets.find(path); it != st.assets.end()) return &it->second;
  auto m = st.assetMakers.find(path);
  if (m == st.assetMakers.end()) {
    Log::Error("Resource not found: " + path);
    return nullptr;
  }
  // The result is kept, so later loads skip the maker. Map entries do not move, so the pointer
  // stays good while other assets are added.
  return &(st.assets[path] = m->second());
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  if (!ValidOrLog(path)) return std::nullopt;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path file = fs::path(S().root) / path;
  // The path as given comes first and ".json" second, so "ui/menu" can mean "ui/menu.json".
  if (!fs::is_regular_file(file, ec)) file = fs::path(S().root) / (path + ".json");
  if (!fs::is_regular_file(file, ec)) {
    Log::Error("Resource not found: " + path);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const nlohmann::json* Resources::LoadJson(const std::string& path) {
  auto& st = S();
  if (auto it = st.json.find(path); it != st.json.end()) return it->second.get();
  auto text = LoadText(path);
  if (!text) return nullptr;
  try {
    auto j = std::make_unique<nlohmann::json>(nlohmann::json::parse(*text));
    return (st.json[path] = std::move(j)).get();
  } catch (const nlohmann::json::parse_error& e) {
    // Report the line of the byte where parsing stopped.
    const size_t upto = std::min<size_t>(e.byte, text->size());
    // If parsing stops at byte 5 and the second byte is a newline, one newline is counted and the
    // line is 2.
    const long line = 1 + std::count(text->begin(), text->begin() + static_cast<long>(upto), '\n');
    Log::Error(path + ":" + std::to_string(line) + ": " + e.what());
    return nullptr;
  }
}

void Resources::RegisterComponentType(const std::string& type, ComponentFactory f) {
  S().componentTypes[type] = std::move(f);
}

// Applies one template entry to g and calls itself for each child. The first failure returns at
// once, and what was applied before it stays on g.
bool Resources::BuildFromJson(GameObject& g, const nlohmann::json& e, std::string* error) {
  auto fail = [&](const std::string& m) {
    if (error) *error = m;
    return false;
  };
  if (!e.is_object()) return fail("a template entry must be an object");
  auto vec = [](const nlohmann::json& v, glm::vec3 d) {
    // A value of the wrong shape becomes the default, so "scale": 2 sets (1, 1, 1), while a
    // missing key leaves the transform alone.
    if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number())
      return glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    return d;
  };
  if (e.contains("tag") && e["tag"].is_string()) g.setTag(e["tag"].get<std::string>());
  if (e.contains("position")) g.transform().setLocalPosition(vec(e["position"], glm::vec3(0)));
  if (e.contains("rotation")) g.transform().setLocalEulerAngles(vec(e["rotation"], glm::vec3(0)));
  if (e.contains("scale")) g.transform().setLocalScale(vec(e["scale"], glm::vec3(1)));
  if (e.contains("components")) {
    if (!e["components"].is_array()) return fail("\"components\" must be a list");
    for (const auto& c : e["components"]) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return fail("a component needs a \"type\"");
      const auto type = c["type"].get<std::string>();
      auto it = S().componentTypes.find(type);
      if (it == S().componentTypes.end()) return fail("unknown component type \"" + type + "\"");
      it->second(g, c);
    }
  }
  if (e.contains("children")) {
    if (!e["children"].is_array()) return fail("\"children\" must be a list");
    for (const auto& ch : e["children"]) {
      std::string name = ch.is_object() && ch.contains("name") && ch["name"].is_string() ? ch["name"].get<std::string>()
                                                                                         : "GameObject";
      GameObject* child = GameObject::Create(std::move(name), &g.transform());
      if (!BuildFromJson(*child, ch, error)) return false;
    }
  }
  // Comes last, so the entry switches the object off only after its components and children are in
  // place.
  if (e.contains("active") && e["active"].is_boolean() && !e["active"].get<bool>()) g.SetActive(false);
  return true;
}

// The root and the component types stay. Prefabs from files load again on demand, but those
// registered from code, and the asset makers, must be registered anew.
void Resources::Clear() {
  auto& st = S();
  st.prefabs.clear();
  st.assetMakers.clear();
  st.assets.clear();
  st.json.clear();
}

}  // namespace engine

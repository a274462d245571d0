#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  int buildIndex_;
  std::string name_;
  bool loaded_ = false;
};

// A background scene load. Progress climbs to 0.9 and holds there until activation is allowed.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  bool allowSceneActivation = true;
  bool failed = false;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  static void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
  static bool HasScene(int buildIndex);
  // Swaps scenes at the end of this frame. Unknown numbers are refused with a log line.
  static bool LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static Scene& GetActiveScene();
  static int ActiveSceneIndex();
};

}  // namespace engine

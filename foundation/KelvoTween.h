#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

// Moves, turns or scales its object toward a target at constant speed, one step per physics
// step, with a callback on arrival. One motion of each kind runs at a time; a new one of a kind
// replaces the running one (whose callback is dropped).
class KelvoTween : public engine::Component {
 public:
  enum class TypeTween { Move = 0, Rotate = 1, Scale = 2 };
  using CompleteAnimation = engine::Delegate<void()>;

  using Value = std::variant<float, bool, glm::vec3, std::string>;
  // The named parameters of one motion ("x", "time", "islocal", ...). Keys are exact.
  // Held inline: tweens start all through play, and a table on the heap would be an allocation
  // each time.
  struct Table {
    static constexpr size_t kMaxEntries = 12;
    std::array<std::pair<std::string, Value>, kMaxEntries> entries;
    size_t count = 0;
    const Value* Find(std::string_view key) const;
  };
  // No table when Hash failed.
  using Hashtable = std::optional<Table>;

  struct DataTween {
    float x = 0, y = 0, z = 0;
    float time = 0;
    float speed = 0;
    bool isLocal = false;
    bool ignoreTimeScale = false;
  };

  // Alternating keys and values: Hash("x", 3.0f, "time", 0.5f). Numbers become floats.
  template <class... Args>
  static Hashtable Hash(Args&&... args) {
    std::array<Value, sizeof...(Args)> flat{ToValue(std::forward<Args>(args))...};
    return FromPairs(std::span<Value>(flat));
  }

  void MoveTo(const Hashtable& prms) { Start(TypeTween::Move, prms, {}); }
  void MoveTo(const Hashtable& prms, CompleteAnimation completeAnimation) {
    Start(TypeTween::Move, prms, std::move(completeAnimation));
  }
  void RotateTo(const Hashtable& prms) { Start(TypeTween::Rotate, prms, {}); }
  void RotateTo(const Hashtable& prms, CompleteAnimation completeAnimation) {
    Start(TypeTween::Rotate, prms, std::move(completeAnimation));
  }
  void ScaleTo(const Hashtable& prms) { Start(TypeTween::Scale, prms, {}); }
  void ScaleTo(const Hashtable& prms, CompleteAnimation completeAnimation) {
    Start(TypeTween::Scale, prms, std::move(completeAnimation));
  }
  // Ends every running motion where it is; no callback runs.
  void Stop();
  bool IsRunning(TypeTween kind) const;

  // The object's tween, added when it has none.
  static KelvoTween* Of(engine::GameObject* object);

  void OnDestroy() override { Stop(); }

  KelvoTween() = default;
  KelvoTween(const KelvoTween& o) : engine::Component(o) {}  // a copy starts idle
  BM_CLONEABLE(KelvoTween)

 private:
  struct Slot {
    engine::RoutineHandle routine;
    uint64_t generation = 0;
    CompleteAnimation callback;
    std::shared_ptr<engine::LifeToken> callbackLife;
  };

  template <class T>
  static Value ToValue(T&& v) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>)
      return Value(v);
    else if constexpr (std::is_arithmetic_v<D>)
      return Value(static_cast<float>(v));
    else if constexpr (std::is_same_v<D, glm::vec3>)
      return Value(v);
    else
      return Value(std::string(std::forward<T>(v)));
  }
  static Hashtable FromPairs(std::span<Value> flat);
  bool Parse(TypeTween kind, const Table& table, DataTween& out) const;

  void Start(TypeTween kind, const Hashtable& prms, CompleteAnimation completeAnimation);
  glm::vec3 Current(TypeTween kind, bool isLocal) const;
  void Apply(TypeTween kind, bool isLocal, const glm::vec3& value);
  void Finish(TypeTween kind, uint64_t generation, bool arrived);
  engine::Routine Step(TypeTween kind, DataTween data, uint64_t generation);

  std::array<Slot, 3> slots_;
};

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

struct AnimationEvent {
  float time = 0;
  std::string function;  // the handler's name
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

// Keys for one object under the animator (path "" is the animator's own object, "a/b" walks
// down the children). Channels without keys are left alone. Values between keys are linear.
struct TransformTrack {
  struct Key {
    float time;
    glm::vec3 value;
  };
  std::string path;
  std::vector<Key> position;  // local
  std::vector<Key> rotation;  // local Euler degrees
  std::vector<Key> scale;     // local
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<TransformTrack> tracks;
  std::vector<AnimationEvent> events;
};

// A state plays one clip. A state whose clip does not loop goes on to `next` at its end (stays
// on its last pose when `next` is empty).
struct AnimatorState {
  std::string name;
  std::string clip;
  std::string tag;
  float speed = 1;
  std::string next;
};

// A timeline player: named states with clips, started by named triggers, firing named events at
// set times. Runs in game time while enabled; enabling it starts again from the default state
// with no triggers set.
class Animator : public Component {
 public:
  Animator() { triggers_.reserve(kTriggerRoom); }
  // A copy takes the clips, states and transitions; handlers belong to the original's owners and
  // are registered again by the copy's own components.
  Animator(const Animator& o);
  BM_CLONEABLE(Animator)

  using Handler = std::function<void(const AnimationEvent&)>;

  // Building.
  void AddClip(AnimationClip clip);
  // The first state added is the default one unless SetDefaultState says otherwise.
  void AddState(AnimatorState state);
  // Shorthand: a state with a clip of the same name.
  void AddState(std::string name, float length, bool loop = false, std::string next = "");
  void SetDefaultState(std::string_view state);
  // trigger moves from `from` (empty: from any state) to `to`.
  void AddTransition(std::string from, std::string trigger, std::string to);
  void AddEvent(std::string_view clip, float time, std::string function);
  AnimationClip* FindClip(std::string_view name);

  // Events by name; a later handler for the same name replaces the earlier one.
  void SetEventHandler(std::string function, Handler handler);
  void SetEventHandler(std::string function, std::function<void()> handler);
  void RemoveEventHandler(std::string_view function);

  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  bool IsTriggerSet(std::string_view trigger) const;

  // Starts a state from a point of its clip (0..1).
  void Play(std::string_view state, float normalizedTime = 0);
  // Starts the current state again from the beginning.
  void Replay();

  const std::string& currentState() const;
  const std::string& currentTag() const;
  bool IsInState(std::string_view state) const { return currentState() == state; }
  float currentTime() const { return time_; }
  float normalizedTime() const;
  // Seconds the current state takes to play once.
  float currentStateLength() const;
  float GetClipLength(std::string_view clip) const;  // 0 for an unknown clip
  // Clip lengths in the order the clips were added.
  std::vector<float> clipLengths() const;

  float speed = 1;

  void OnEnable() override;
  void Update() override;
  // Moves the timeline on by dt seconds (Update passes the frame's game time).
  void Advance(float dt);

 private:
  int FindState(std::string_view name) const;
  int FindClipIndex(std::string_view name) const;
  void Enter(int state, float time);
  bool ApplyTriggers();
  void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  void Fire(const AnimationEvent& e);
  void Pose();
  const AnimationClip* CurrentClip() const;

  struct Transition {
    std::string from, trigger, to;
  };
  struct Target {
    Weak<GameObject> object;
    bool resolved = false;
  };
  std::vector<AnimationClip> clips_;
  std::vector<std::vector<Target>> targets_;  // per clip, per track
  std::vector<AnimatorState> states_;
  std::vector<Transition> transitions_;
  static constexpr size_t kTriggerRoom = 4;  // room made at once: a trigger set in play allocates nothing
  std::vector<std::string> triggers_;
  std::vector<std::pair<std::string, Handler>> handlers_;
  std::vector<std::string> warned_;
  int default_ = 0;
  int current_ = -1;
  float time_ = 0;
  bool ended_ = false;    // a one-shot clip's end was handled
  bool fresh_ = false;    // just entered at 0: events at 0 are still due
  uint32_t entered_ = 0;  // counts state changes, so an event handler that changes state stops the step
};

}  // namespace engine

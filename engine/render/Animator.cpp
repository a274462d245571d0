/*
 * Steps the current state's clip forward, fires the events it passes and writes its tracks to
 * object transforms. Update hands the frame time to Advance, which applies at most one trigger,
 * calls FireEvents for the stretch of timeline covered, stores the new playhead and calls Pose. A
 * one-shot clip that ends passes its leftover time on to the next state. States are entered
 * through Enter, whose counter tells a running step that an event handler has moved the animator
 * elsewhere. targets_ runs parallel to clips_, so the two must grow and change together.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// currentState and currentTag return references, so the "no state" answer needs a string that
// outlives the call.
const std::string kEmpty;
// Frame times add up in floats; a playhead this close to a time has reached it.
constexpr float kEpsilon = 1e-5f;

// Needs at least one key, in rising time order; Pose skips empty channels before calling. Times
// outside the keys hold the first or last value. With keys at 0 and 2, t = 0.5 mixes a quarter of
// the way from the first to the second.
glm::vec3 Sample(const std::vector<TransformTrack::Key>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].time) {
      const auto& a = keys[i - 1];
      const auto& b = keys[i];
      float span = b.time - a.time;
      return span > 0 ? glm::mix(a.value, b.value, (t - a.time) / span) : b.value;
    }
  return keys.back().value;
}
}  // namespace

Animator::Animator(const Animator& o)
    : Component(o),
      speed(o.speed),
      clips_(o.clips_),
      states_(o.states_),
      transitions_(o.transitions_),
      default_(o.default_) {
  // Targets start unresolved instead of being copied: the original's point at objects in its own
  // hierarchy, and the copy must find its own.
  for (const AnimationClip& c : clips_) targets_.emplace_back(c.tracks.size());
  triggers_.reserve(kTriggerRoom);
}

void Animator::AddClip(AnimationClip clip) {
  int i = FindClipIndex(clip.name);
  // Replacing in place keeps the clip's index, and clearing its targets makes Pose look up the new
  // tracks' paths.
  if (i >= 0) {
    clips_[i] = std::move(clip);
    targets_[i].assign(clips_[i].tracks.size(), Target{});
    return;
  }
  // A clip's targets are made with it, so its first play allocates nothing.
  targets_.emplace_back(clip.tracks.size());
  clips_.push_back(std::move(clip));
}

void Animator::AddState(AnimatorState state) {
  int i = FindState(state.name);
  // A state of the same name is replaced at its old index, so default_ and current_ keep pointing
  // at it.
  if (i >= 0)
    states_[i] = std::move(state);
  else
    states_.push_back(std::move(state));
}

// The clip made here has no tracks, so it acts as a plain timer until events are added. It
// replaces any clip already bearing that name, along with that clip's tracks and events.
void Animator::AddState(std::string name, float length, bool loop, std::string next) {
  AnimationClip c;
  c.name = name;
  c.length = length;
  c.loop = loop;
  AddClip(std::move(c));
  AnimatorState s;
  s.clip = name;
  s.name = std::move(name);
  s.next = std::move(next);
  AddState(std::move(s));
}

// An unknown name changes nothing, so the state has to be added first.
void Animator::SetDefaultState(std::string_view state) {
  int i = FindState(state);
  if (i >= 0) default_ = i;
}

// The names are looked up only when a trigger is applied, so transitions may be added before their
// states.
void Animator::AddTransition(std::string from, std::string trigger, std::string to) {
  transitions_.push_back(Transition{std::move(from), std::move(trigger), std::move(to)});
}

void Animator::AddEvent(std::string_view clip, float time, std::string function) {
  if (AnimationClip* c = FindClip(clip)) {
    AnimationEvent e;
    e.time = time;
    e.function = std::move(function);
    c->events.push_back(std::move(e));
    // FireEvents walks the list in index order, so sorting makes events fire by time; the stable
    // sort keeps events at the same time in the order they were added.
    std::stable_sort(c->events.begin(), c->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
}

AnimationClip* Animator::FindClip(std::string_view name) {
  int i = FindClipIndex(name);
  return i >= 0 ? &clips_[i] : nullptr;
}

int Animator::FindClipIndex(std::string_view name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::SetEventHandler(std::string function, Handler handler) {
  for (auto& [name, h] : handlers_)
    if (name == function) {
      h = std::move(handler);
      return;
    }
  handlers_.emplace_back(std::move(function), std::move(handler));
}

void Animator::SetEventHandler(std::string function, std::function<void()> handler) {
  // Wrapping in an explicit Handler picks the other overload; the event itself is dropped.
  SetEventHandler(std::move(function), Handler([h = std::move(handler)](const AnimationEvent&) { h(); }));
}

void Animator::RemoveEventHandler(std::string_view function) {
  handlers_.erase(
      std::remove_if(handlers_.begin(), handlers_.end(), [&](const auto& p) { return p.first == function; }),
      handlers_.end());
}

void Animator::SetTrigger(std::string_view trigger) {
  // Triggers are a set, not a count: setting one twice before it is used causes one transition.
  if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
  triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), trigger), triggers_.end());
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
  return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

// An unknown state logs a warning and leaves the current one running. Otherwise the pose is
// applied at once, without waiting for the next Update.
void Animator::Play(std::string_view state, float normalizedTime) {
  int i = FindState(state);
  if (i < 0) {
    Log::Warning("Animator has no state " + std::string(state));
    return;
  }
  Enter(i, 0);
  time_ = std::clamp(normalizedTime, 0.f, 1.f) * (CurrentClip() ? CurrentClip()->length : 0.f);
  // Only a start at 0 leaves events at the start point due. Playing a 2 second clip from 0.5 puts
  // the playhead at 1 and skips events at or before 1.
  fresh_ = time_ == 0;
  Pose();
}

void Animator::Replay() {
  if (current_ < 0) current_ = default_;
  if (current_ < static_cast<int>(states_.size())) Play(states_[current_].name, 0);
}

const std::string& Animator::currentState() const {
  int i = current_ >= 0 ? current_ : default_;
  return i < static_cast<int>(states_.size()) ? states_[i].name : kEmpty;
}

const std::string& Animator::currentTag() const {
  int i = current_ >= 0 ? current_ : default_;
  return i < static_cast<int>(states_.size()) ? states_[i].tag : kEmpty;
}

// Before any state is entered this answers for the default one. The pointer goes into clips_, so
// adding a clip can invalidate it.
const AnimationClip* Animator::CurrentClip() const {
  int i = current_ >= 0 ? current_ : default_;
  if (i >= static_cast<int>(states_.size())) return nullptr;
  int c = FindClipIndex(states_[i].clip);
  return c >= 0 ? &clips_[c] : nullptr;
}

float Animator::normalizedTime() const {
  const AnimationClip* c = CurrentClip();
  return c && c->length > 0 ? time_ / c->length : 0.f;
}

float Animator::currentStateLength() const {
  const AnimationClip* c = CurrentClip();
  if (!c) return 0;
  int i = current_ >= 0 ? current_ : default_;
  // Example: a 3 second clip with state speed 2 and animator speed 0.75 runs at 1.5 and takes 2
  // seconds. At speed 0 the unscaled clip length is returned instead of dividing by zero.
  float s = std::abs(states_[i].speed * speed);
  return s > 0 ? c->length / s : c->length;
}

float Animator::GetClipLength(std::string_view clip) const {
  int i = FindClipIndex(clip);
  return i >= 0 ? clips_[i].length : 0.f;
}

std::vector<float> Animator::clipLengths() const {
  std::vector<float> out;
  for (const auto& c : clips_) out.push_back(c.length);
  return out;
}

void Animator::OnEnable() {
  triggers_.clear();
  current_ = -1;
  time_ = 0;
  if (!states_.empty()) Enter(default_, 0);
}

void Animator::Update() { Advance(Time::deltaTime()); }

// The counter moves even when the same state is entered again, so a handler that replays its own
// state also stops the step in progress.
void Animator::Enter(int state, float time) {
  current_ = state;
  time_ = time;
  ended_ = false;
  fresh_ = true;
  ++entered_;
}

// Tries triggers in the order they were set, and for each the transitions in the order they were
// added. The first match whose target state exists uses up its trigger and ends the search. A
// trigger with no match stays set and is tried again on later steps, until a state accepts it or
// it is reset.
bool Animator::ApplyTriggers() {
  for (size_t k = 0; k < triggers_.size(); ++k) {
    const std::string& here = states_[current_].name;
    for (const Transition& t : transitions_) {
      if (t.trigger != triggers_[k] || !(t.from.empty() || t.from == here)) continue;
      int to = FindState(t.to);
      if (to < 0) continue;
      triggers_.erase(triggers_.begin() + static_cast<long>(k));
      Enter(to, 0);
      return true;
    }
  }
  return false;
}

void Animator::Fire(const AnimationEvent& e) {
  for (auto& [name, h] : handlers_)
    if (name == e.function) {
      Handler call = h;  // the handler may replace or remove itself
      call(e);
      return;
    }
  // Each missing handler name is reported once per animator, as a looping clip would otherwise log
  // it every round.
  if (std::find(warned_.begin(), warned_.end(), e.function) == warned_.end()) {
    warned_.push_back(e.function);
    Log::Warning("Animation event " + e.function + " has no handler on " +
                 (gameObject() ? gameObject()->name() : std::string("?")));
  }
}

// Events the playhead reached: in (from, to], and at `from` too when the clip starts there.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  const uint32_t state = entered_;
  for (size_t i = 0; i < clip.events.size(); ++i) {
    float t = clip.events[i].time;
    // A step fires what lies up to a hair past its end, so the next one starts a hair later:
    // an event just past `to` fires once, not again in the next step.
    if (t > to + kEpsilon || (includeFrom ? t < from : t <= from + kEpsilon)) continue;
    // Copied because the handler may add events to this clip and so move the list's storage.
    AnimationEvent e = clip.events[i];
    Fire(e);
    // After each handler the animator may be destroyed, disabled or in another state; the events
    // left over from this stretch are then dropped.
    if (!alive() || !isActiveAndEnabled() || entered_ != state) return;
  }
}

void Animator::Advance(float dt) {
  if (states_.empty()) return;
  if (current_ < 0) Enter(default_, 0);
  // Must come before the speed is read, so that the step runs at the speed of the state just
  // entered.
  ApplyTriggers();
  // Negative speeds count as 0 here: the playhead stands still and never runs backwards.
  float remaining = std::max(dt, 0.f) * std::max(states_[current_].speed * speed, 0.f);
  // A chain of short states is bounded: each pass moves to the next state or ends the step.
  for (int guard = 0; guard < 16; ++guard) {
    const AnimationClip* clip = CurrentClip();
    if (!clip) return;
    const uint32_t state = entered_;
    const float length = std::max(clip->length, 0.f);
    float from = time_, to = time_ + remaining;
    // Read and cleared before any event fires: a handler may enter a state and set fresh_ again,
    // and that has to last until the next step.
    bool includeFrom = fresh_;
    fresh_ = false;
    // A looping clip of zero length has no rounds to run and takes the one-shot path below.
    if (clip->loop && length > 0) {
      if (to - from > 64 * length) to = from + length + std::fmod(to - from, length);  // a huge step: skip whole rounds
      // Example: length 1, from 0.9, to 1.2. This fires events in (0.9, 1], then wraps to 0.2, and
      // the call after the loop fires those in [0, 0.2].
      while (to + kEpsilon >= length) {
        FireEvents(*clip, from, length, includeFrom);
        if (!alive() || entered_ != state) return;
        to = std::max(to - length, 0.f);
        from = 0;
        includeFrom = true;  // the next round starts at 0
      }
      FireEvents(*clip, from, to, includeFrom);
      if (!alive() || entered_ != state) return;
      time_ = to;
      Pose();
      return;
    }
    if (to + kEpsilon < length) {
      FireEvents(*clip, from, to, includeFrom);
      if (!alive() || entered_ != state) return;
      time_ = to;
      Pose();
      return;
    }
    // The end of a one-shot clip, handled once.
    if (ended_) return;
    // Set before the events fire, so that a handler entering a state has the last word on the
    // flag.
    ended_ = true;
    FireEvents(*clip, from, length, includeFrom);
    if (!alive() || entered_ != state) return;
    time_ = length;
    Pose();
    const std::string& next = states_[current_].next;
    int n = next.empty() ? -1 : FindState(next);
    if (n < 0) return;  // holds the last pose
    const float here = std::max(states_[current_].speed * speed, 1e-6f);
    // Leftover clip time becomes real time at the old speed, then clip time at the new one. At
    // speed 2, a step of 0.25 s from 0.8 in a 1 second clip reaches 1.3; the extra 0.3 is 0.15 s,
    // which moves a next state of speed 1 on by 0.15.
    remaining = std::max(to - length, 0.f) / here * std::max(states_[n].speed * speed, 0.f);
    Enter(n, 0);
  }
}

void Animator::Pose() {
  const AnimationClip* clip = CurrentClip();
  if (!clip || clip->tracks.empty() || !gameObject()) return;
  int ci = static_cast<int>(clip - clips_.data());
  auto& targets = targets_[ci];
  // Tracks can be edited through the pointer FindClip gives out, so a changed count starts the
  // lookup afresh.
  if (targets.size() != clip->tracks.size()) targets.assign(clip->tracks.size(), Target{});
  for (size_t i = 0; i < clip->tracks.size(); ++i) {
    const TransformTrack& track = clip->tracks[i];
    Target& target = targets[i];
    // Each path is searched once. A child not found then is not looked for again until the targets
    // are reset, and its track is skipped.
    if (!target.resolved) {
      Transform* t = track.path.empty() ? &transform() : transform().Find(track.path);
      target.object = t ? t->gameObject() : nullptr;
      target.resolved = true;
    }
    GameObject* g = target.object.get();
    if (!g) continue;
    Transform& tr = g->transform();
    if (!track.position.empty()) tr.setLocalPosition(Sample(track.position, time_));
    if (!track.rotation.empty()) tr.setLocalEulerAngles(Sample(track.rotation, time_));
    if (!track.scale.empty()) tr.setLocalScale(Sample(track.scale, time_));
  }
}

}  // namespace engine

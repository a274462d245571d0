/*
 * Steps an object's position, rotation or scale toward a target in a routine. Hash packs keys and
 * values into an inline table, Start has Parse turn it into a DataTween filled up from the
 * object's current values, and Step applies one move per physics step until Finish empties the
 * slot and calls the callback. The kinds have a slot each and can run side by side. A slot's
 * generation number ties a routine to its start: Start and Stop raise it, and a Finish carrying an
 * older number does nothing.
 */
#include "foundation/KelvoTween.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/TargetLife.h"

namespace {

constexpr char kOddHash[] = "Tween Error: Hash requires an even number of arguments!";

// Moves angles above 180 to the negative side: 350 becomes -10, so a turn from there to 10 covers
// 20 degrees and not 340.
float Wrap180(float a) { return a > 180.0f ? a - 360.0f : a; }
glm::vec3 Wrap180(const glm::vec3& e) { return {Wrap180(e.x), Wrap180(e.y), Wrap180(e.z)}; }

const char* KindName(KelvoTween::TypeTween kind) {
  switch (kind) {
    case KelvoTween::TypeTween::Move: return "MoveTo";
    case KelvoTween::TypeTween::Rotate: return "RotateTo";
    default: return "ScaleTo";
  }
}

}  // namespace

// Only the first count entries are filled, so the search ends there. The pointer leads into the
// table and is valid only as long as the table is.
const KelvoTween::Value* KelvoTween::Table::Find(std::string_view key) const {
  for (size_t i = 0; i < count; ++i)
    if (entries[i].first == key) return &entries[i].second;
  return nullptr;
}

// Turns 2n values into n entries, or logs the first problem and returns no table, which Start then
// refuses.
KelvoTween::Hashtable KelvoTween::FromPairs(std::span<Value> flat) {
  if (flat.size() % 2 != 0) {
    engine::Log::Error(kOddHash);
    return std::nullopt;
  }
  // This bound keeps the write into the fixed array below in range: 24 values make 12 entries and
  // fit, 26 do not.
  if (flat.size() / 2 > Table::kMaxEntries) {
    engine::Log::Error("Tween Error: Hash takes at most " + std::to_string(Table::kMaxEntries) + " keys");
    return std::nullopt;
  }
  Table table;
  for (size_t i = 0; i < flat.size(); i += 2) {
    const std::string* key = std::get_if<std::string>(&flat[i]);
    if (!key) {
      engine::Log::Error("Tween Error: Hash key " + std::to_string(i / 2 + 1) + " is not a text");
      return std::nullopt;
    }
    // Find returns the first match, so a second value for the same key would be silently ignored
    // without this check.
    if (table.Find(*key)) {
      engine::Log::Error("Tween Error: Hash key \"" + *key + "\" given twice");
      return std::nullopt;
    }
    table.entries[table.count++] = {*key, std::move(flat[i + 1])};
  }
  return table;
}

// Checks every key it reads before returning, so one call can log several wrong types. A number
// that is not finite is no error and leaves the earlier value; unknown keys are ignored.
bool KelvoTween::Parse(TypeTween kind, const Table& table, DataTween& out) const {
  bool ok = true;
  auto number = [&](const char* key, float& into) {
    if (const Value* v = table.Find(key)) {
      if (const float* f = std::get_if<float>(v))
        into = std::isfinite(*f) ? *f : into;
      else {
        engine::Log::Error(std::string("Tween Error: \"") + key + "\" must be a number (" + KindName(kind) + ")");
        ok = false;
      }
    }
  };
  auto flag = [&](const char* key, bool& into) {
    if (const Value* v = table.Find(key)) {
      if (const bool* b = std::get_if<bool>(v))
        into = *b;
      else {
        engine::Log::Error(std::string("Tween Error: \"") + key + "\" must be true or false (" + KindName(kind) + ")");
        ok = false;
      }
    }
  };
  out = DataTween{};
  // Must be read before the current values, because it decides whether they are taken in local or
  // world space.
  flag("islocal", out.isLocal);
  const glm::vec3 current = Current(kind, out.isLocal);
  // Axes that are not given stay where they are: from (1, 2, 3), a table with only "x" = 5 gives
  // the target (5, 2, 3).
  out.x = current.x;
  out.y = current.y;
  out.z = current.z;
  number("x", out.x);
  number("y", out.y);
  number("z", out.z);
  // A finite "position" replaces all three axes, even those given by "x", "y" or "z".
  if (const Value* v = table.Find("position")) {
    if (const glm::vec3* p = std::get_if<glm::vec3>(v)) {
      if (std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->z)) {
        out.x = p->x;
        out.y = p->y;
        out.z = p->z;
      }
    } else {
      engine::Log::Error(std::string("Tween Error: \"position\" must be a 3-vector (") + KindName(kind) + ")");
      ok = false;
    }
  }
  number("speed", out.speed);
  // "velocity" is a second name for the speed and counts only while "speed" is missing or zero.
  if (out.speed == 0) number("velocity", out.speed);
  number("time", out.time);
  flag("ignoretimescale", out.ignoreTimeScale);
  return ok;
}

// Reusing the component keeps all motions of an object in the same slots, which is what lets a new
// one replace the old. Null for a null object.
KelvoTween* KelvoTween::Of(engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* t = object->GetComponent<KelvoTween>()) return t;
  return object->AddComponent<KelvoTween>();
}

glm::vec3 KelvoTween::Current(TypeTween kind, bool isLocal) const {
  const engine::Transform& tr = transform();
  switch (kind) {
    // Scale has only a local form here, so "islocal" changes nothing for it.
    case TypeTween::Scale: return tr.localScale();
    case TypeTween::Rotate: return Wrap180(isLocal ? tr.localEulerAngles() : tr.eulerAngles());
    default: return isLocal ? tr.localPosition() : tr.position();
  }
}

// Must write in the same space that Current reads, since Step adds its move to the value read.
void KelvoTween::Apply(TypeTween kind, bool isLocal, const glm::vec3& v) {
  engine::Transform& tr = transform();
  switch (kind) {
    case TypeTween::Scale: tr.setLocalScale(v); break;
    case TypeTween::Rotate:
      if (isLocal)
        tr.setLocalEulerAngles(v);
      else
        tr.setEulerAngles(v);
      break;
    default:
      if (isLocal)
        tr.setLocalPosition(v);
      else
        tr.setPosition(v);
      break;
  }
}

// Everything that can fail comes before the slot is touched, so a refused call leaves the running
// motion and its callback as they were.
void KelvoTween::Start(TypeTween kind, const Hashtable& prms, CompleteAnimation completeAnimation) {
  engine::GameObject* g = gameObject();
  if (!g || !g->alive() || !g->activeInHierarchy() || !alive()) return;
  if (!prms) {
    engine::Log::Error(std::string("Tween Error: ") + KindName(kind) + " was given no parameters");
    return;
  }
  DataTween data;
  if (!Parse(kind, *prms, data)) return;  // the running motion of this kind goes on
  Slot& slot = slots_[static_cast<int>(kind)];
  // The old callback goes first, so a replaced motion never reports an arrival.
  slot.callback = {};
  slot.callbackLife.reset();
  if (slot.routine) StopRoutine(slot.routine);
  const uint64_t generation = ++slot.generation;
  slot.routine = StartRoutine(Step(kind, data, generation));
  slot.callback = std::move(completeAnimation);
  // Lets Finish see whether the callback's target still lives when the motion ends, which may be
  // many steps later.
  if (slot.callback) slot.callbackLife = LifeOfTarget(slot.callback.target());
}

void KelvoTween::Finish(TypeTween kind, uint64_t generation, bool arrived) {
  Slot& slot = slots_[static_cast<int>(kind)];
  if (slot.generation != generation) return;  // replaced or stopped meanwhile
  slot.routine = {};
  // Callback and token move to locals so that the slot is already empty when the callback runs; a
  // motion started from inside it can then fill the slot without being overwritten here.
  CompleteAnimation cb = std::move(slot.callback);
  auto life = std::move(slot.callbackLife);
  slot.callback = {};
  // A callback without a life token is called unchecked; one whose target has died is dropped.
  if (!arrived || !cb || (life && !life->alive)) return;
  // The callback may start a new motion of this kind; this routine ends right after.
  cb();
}

engine::Routine KelvoTween::Step(TypeTween kind, DataTween data, uint64_t generation) {
  // Start stores the routine handle and the callback only after starting this routine. Waiting
  // first keeps Finish from running before they are in place.
  co_await engine::NextPhysicsStep();
  const glm::vec3 target(data.x, data.y, data.z);
  glm::vec3 current = Current(kind, data.isLocal);
  float speed = data.speed;
  // A speed that can never arrive (none with no time, or a negative one) arrives at the next step.
  bool instant = speed < 0;
  // With no speed given, it follows from the time: a distance of 10 in 2 seconds gives 5 per
  // second. It is worked out once and not adjusted later.
  if (speed == 0) {
    if (data.time > 0)
      speed = glm::distance(current, target) / data.time;
    else
      instant = true;
  }
  // Already there: nothing is applied, but the callback still runs.
  if (current == target) {
    Finish(kind, generation, true);
    co_return;
  }
  for (;;) {
    co_await engine::NextPhysicsStep();
    // Read afresh each step, so a change made to the object from elsewhere is continued from and
    // not undone.
    current = Current(kind, data.isLocal);
    const float dt = data.ignoreTimeScale ? engine::Time::fixedDeltaTime() : engine::Time::deltaTime();
    const float stepLength = speed * dt;
    bool complete = instant;
    if (!complete) {
      const glm::vec3 delta = target - current;
      const float left = glm::length(delta);
      // Also catches a remaining distance of zero, so the division below never divides by zero.
      if (left <= stepLength) {
        complete = true;
      } else {
        current += delta * (stepLength / left);
        // Ends now if less than one step would remain: with 0.25 left and steps of 0.125 it goes
        // on, with 0.1875 left it takes the target at once.
        complete = left - stepLength < stepLength;  // the last step is shortened, not overshot
      }
    }
    // Sets the exact target, free of the rounding gathered over the steps.
    if (complete) current = target;
    Apply(kind, data.isLocal, current);
    if (complete) {
      Finish(kind, generation, true);
      co_return;
    }
    // An object switched off on the way ends its motion at the value just applied, and the
    // callback is dropped.
    if (!gameObject()->activeInHierarchy()) {
      Finish(kind, generation, false);
      co_return;
    }
  }
}

void KelvoTween::Stop() {
  for (Slot& slot : slots_) {
    if (slot.routine) StopRoutine(slot.routine);
    slot.routine = {};
    ++slot.generation;  // the recorded callback will never be called
  }
}

bool KelvoTween::IsRunning(TypeTween kind) const {
  const Slot& slot = slots_[static_cast<int>(kind)];
  // A stored handle alone does not prove that the routine still runs, so the engine is asked too.
  // The base class must be named because this method hides its IsRunning.
  return slot.routine && Component::IsRunning(slot.routine);
}

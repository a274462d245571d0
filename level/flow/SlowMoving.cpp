#include "level/flow/SlowMoving.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Storage.h"
#include "foundation/StateItemForPlatform.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"

void SlowMoving::Activate() {
  if (!gameObject() || !gameObject()->alive() || !BoomNow()) return;
  StopRoutine(burst_);
  burst_ = StartRoutine(ActivateSlowMo());
}

// Slow motion's ability leaves the count alone; a count of 0 or less (none stored yet too) bursts.
bool SlowMoving::BoomNow() {
  if (NeighbourState::FreezeMode()) return false;
  engine::Storage& store = engine::Storage::Current();
  const int left = store.GetInt(NUM_TO_SLOW_MO, -1);
  if (left <= 0) return true;
  store.SetInt(NUM_TO_SLOW_MO, left - 1);
  return false;
}

// Waits in real time: the burst itself slows game time.
engine::Routine SlowMoving::ActivateSlowMo() {
  engine::Storage::Current().SetInt(NUM_TO_SLOW_MO, engine::Random::Range(1, 10));
  co_await engine::WaitRealSeconds(engine::Random::Range(0.2f, 0.25f));
  if (NeighbourState::FreezeMode()) co_return;
  setTimeScale(SLOW_SCALE);
  co_await engine::WaitRealSeconds(engine::Random::Range(0.9f, 1.0f));
  if (!NeighbourState::FreezeMode()) boostTime = true;
  burst_ = {};
}

void SlowMoving::FixedUpdate() {
  if (engine::Time::timeScale() <= 0 || !Game::PlayState()) return;
  if (NeighbourState::FreezeMode()) {
    boostTime = false;
    return;
  }
  if (!boostTime) return;
  float next = engine::Time::timeScale() + STEP;
  // Within a hair: forty-five float steps from 0.1 may fall a bit short of 1.
  if (next >= StateItemForPlatform::TIME_SCALE - 1e-4f) {
    next = StateItemForPlatform::TIME_SCALE;
    boostTime = false;
  }
  setTimeScale(next);
}

// The physics step follows the scale, so each step stays 0.02 s of real time.
void SlowMoving::setTimeScale(float s) { engine::Time::setTimeScale(s); }

/*
 * Moves the level's camera rig and fires its shake triggers on events. Start takes the level's
 * borders and places the rig from the start point; the first START_GAME with usable borders then
 * records the rig's offset to the mower. From there LateUpdate holds that offset while Game is in
 * play, clamped to the borders and smoothed. The limits, pos_ and velocity_ carry over from one
 * step to the next.
 */
#include "level/flow/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/flow/Game.h"
#include "level/grid/LevelSetting.h"
#include "level/grid/StartPoint.h"
#include "level/mower/Turfer.h"

namespace GameControllers {

void CameraController::Awake() {
  EventManager::AddEventListener(GO_TO_DEFAULT_POSITIONS, {this, &CameraController::setDefultCamPos});
  EventManager::AddEventListener(SHAKE, {this, &CameraController::shake});
  EventManager::AddEventListener(SHAKE_HALF, {this, &CameraController::shakeHalf});
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &CameraController::startFollow});
  EventManager::AddEventListener(SHAKE_BOSS_MONGRASS, {this, &CameraController::shakeBossMongrass});
}

void CameraController::OnDestroy() {
  EventManager::RemoveEventListener(SHAKE, {this, &CameraController::shake});
  EventManager::RemoveEventListener(SHAKE_HALF, {this, &CameraController::shakeHalf});
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &CameraController::startFollow});
  EventManager::RemoveEventListener(SHAKE_BOSS_MONGRASS, {this, &CameraController::shakeBossMongrass});
}

// The level's limits hold from the first frame, so the lawn is framed before play as play will
// frame it (a camera that never follows keeps its own).
void CameraController::Start() {
  if (LevelSetting::root()) {
    // Works on copies, so borders with no width on both axes leave the fields as they were.
    float x0 = minX, x1 = maxX, z0 = minZ, z1 = maxZ;
    LevelSetting::GetBorders(x0, x1, z0, z1);
    if (x0 != x1 || z0 != z1) {
      minX = x0;
      maxX = x1;
      minZ = z0;
      maxZ = z1;
      framed_ = true;
    }
  }
  setDefultCamPos();
}

void CameraController::setDefultCamPos() {
  engine::Camera* cam = engine::Camera::main();
  const glm::vec3 c = cam ? cam->transform().position() : transform().position();
  const glm::vec3 s = StartPoint::GetPosition();
  float x = std::max(c.x + s.x, minX), z = std::max(c.z + s.z, minZ);
  // Without level borders only the lower limits apply: the default maxX of 0 would pull a rig
  // meant for x = 3 back to 0.
  if (framed_) {
    x = std::min(x, maxX);
    z = std::min(z, maxZ);
  }
  transform().setPosition(glm::vec3(x, c.y, z));
}

void CameraController::startFollow() {
  LevelSetting::GetBorders(minX, maxX, minZ, maxZ);
  if (minX == maxX && minZ == maxZ) return;  // stays; the next start tries again
  pos_ = posCam_ = transform().position();
  const glm::vec3 mower = Turfer::GetPosition();
  // With the mower at x = 2 and the rig at 0.5 this is 1.5, so a mower at 5 later asks for a rig
  // at 3.5.
  diffX_ = mower.x - pos_.x;
  diffZ_ = mower.z - pos_.z;
  startingFollow_ = true;
  // Later starts (continues) keep this first offset.
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &CameraController::startFollow});
}

float CameraController::SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  // With smoothTime 0.075 and dt 0.02, omega is about 26.67, x 0.533 and e 0.586, so a move from 0
  // to 1 starting at rest reaches about 0.10 in this step. The caller must keep velocity between
  // calls, or each step would start from rest.
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  if ((target - current > 0.0f) == (out > target)) {  // no overshoot
    out = target;
    velocity = 0;
  }
  return out;
}

// After every update, so it sees this frame's mower position.
void CameraController::LateUpdate() {
  if (!startingFollow_ || !Game::PlayState()) return;
  const glm::vec3 mower = Turfer::GetPosition();
  float tx = mower.x - diffX_;
  float tz = mower.z - diffZ_;
  if (tx < minX)
    tx = minX;
  else if (tx > maxX)
    tx = maxX;
  if (tz < minZ)
    tz = minZ;
  else if (tz > maxZ)
    tz = maxZ;
  // 0.075 at normal speed, 0.0375 at half speed.
  smoothTime_ = engine::Time::timeScale() * 0.075f;
  const glm::vec3 now = transform().position();
  const float dt = engine::Time::deltaTime();
  const float nx = SmoothDamp(now.x, tx, velocity_.x, smoothTime_, dt);
  const float nz = SmoothDamp(now.z, tz, velocity_.z, smoothTime_, dt);
  // Only x and z follow; the height stays as startFollow found it.
  pos_ = glm::vec3(nx, pos_.y, nz);
  transform().setPosition(pos_);
}

void CameraController::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}
void CameraController::shake() { Trigger("Shake"); }
void CameraController::shakeHalf() { Trigger("ShakeHalf"); }
void CameraController::shakeBossMongrass() { Trigger("ShakeBossMongrass"); }

}  // namespace GameControllers

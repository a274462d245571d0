/*
 * Builds a drone's speech bubble and runs it on timed calls: Show leads to ShowNow, which plays a
 * sound and schedules Hide. LateUpdate turns the visible bubble to suit the drone's depth.
 */
#include "level/hud/CloudDrone.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "foundation/TimedCall.h"
#include "level/hud/CloudGameObject.h"
#include "level/scenery/SceneryAudio.h"

CloudDrone* CloudDrone::Create(engine::Transform* drone) {
  engine::GameObject* holder = engine::GameObject::Create("CloudDrone", drone);
  engine::GameObject* tilt = engine::GameObject::Create("Tilt", &holder->transform());
  tilt->transform().setLocalPosition(glm::vec3(0.3f, 0.9f, 0));
  CloudGameObject* look = CloudGameObject::Create(&tilt->transform(), glm::vec3(0));
  // Under the tilt's (0, 90, t) the bubble faces the camera, leaning back 30 + t degrees.
  look->transform().setLocalEulerAngles(glm::vec3(30, -90, 0));
  look->ShowText("!");
  auto* cloud = holder->AddComponent<CloudDrone>();
  // The bubble hangs under the tilt object, so hiding it leaves the holder and its component
  // active.
  cloud->bubble = look->gameObject();
  cloud->rectTransform = &tilt->transform();
  // Clips missing from the sound bank are left out, so audios may hold fewer than two.
  for (const char* clip : {"hint", "typing"})
    if (auto c = engine::SoundBank::Get(clip)) cloud->audios.push_back(c);
  return cloud;
}

void CloudDrone::OnEnable() {
  parent = transform().parent();
  // Without a separate tilt object, the component's own transform is turned.
  if (!rectTransform) rectTransform = &transform();
  if (!audioSource) audioSource = SceneryAudio::AddSource(*gameObject());
}

void CloudDrone::Show() { StartRoutine(TimedCall(0.5, Utils::Delegates::Callback(this, &CloudDrone::ShowNow))); }

void CloudDrone::ShowNow() {
  if (bubble) bubble->SetActive(true);
  SceneryAudio::PlayOneOf(audioSource, audios);
  StartRoutine(TimedCall(2, Utils::Delegates::Callback(this, &CloudDrone::Hide)));
}

void CloudDrone::Hide() {
  if (bubble) bubble->SetActive(false);
}

void CloudDrone::LateUpdate() {
  if (!bubble || !bubble->activeSelf() || !rectTransform) return;
  const float z = parent ? parent->position().z : transform().position().z;
  // World angles, so the drone's own rotation does not add to the tilt. At z = 2 the tilt is (2 -
  // 5) / -10 * 30 = 9 degrees; at z = 5 it is 0.
  rectTransform->setEulerAngles(glm::vec3(0, 90, Tilt(z)));
}

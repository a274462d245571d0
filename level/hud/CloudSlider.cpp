/*
 * Keeps a list of bubbles and shows the one at currentCloud. Create fills the list, Start shows
 * the first choice, and nextCloud moves the index on and refreshes.
 */
#include "level/hud/CloudSlider.h"

#include "engine/core/GameObject.h"
#include "level/hud/CloudGameObject.h"

CloudSlider* CloudSlider::Create(engine::Transform* parent, const glm::vec3& at,
                                 const std::vector<std::string>& texts) {
  engine::GameObject* g = engine::GameObject::Create("CloudSlider", parent);
  g->transform().setLocalPosition(at);
  auto* slider = g->AddComponent<CloudSlider>();
  for (const std::string& t : texts) {
    CloudGameObject* c = CloudGameObject::Create(&g->transform(), glm::vec3(0));
    c->ShowText(t);
    slider->clouds.push_back(c->gameObject());
  }
  return slider;
}

void CloudSlider::Start() { updateStateClouds(); }

void CloudSlider::updateStateClouds() {
  // A bad index or an empty slot leaves the bubbles as they were.
  if (currentCloud < 0 || currentCloud >= static_cast<int>(clouds.size()) || !clouds[currentCloud]) return;
  for (engine::GameObject* c : clouds) setStateCloud(c, false);
  setStateCloud(clouds[currentCloud], true);
}

void CloudSlider::nextCloud() {
  // The cast to int matters for an empty list: the limit becomes -1 and the call returns, where an
  // unsigned size would wrap. With three bubbles the index stops at 2.
  if (currentCloud >= static_cast<int>(clouds.size()) - 1) return;
  ++currentCloud;
  updateStateClouds();
}

void CloudSlider::setStateCloud(engine::GameObject* cloud, bool show) {
  if (cloud) cloud->SetActive(show);
}

#include "ui/framework/SpriteOnShow.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/UIImage.h"

void SpriteOnShow::On(engine::GameObject* object, std::function<std::shared_ptr<const engine::Sprite>()> make) {
  auto* s = object->GetComponent<SpriteOnShow>();
  if (!s) s = object->AddComponent<SpriteOnShow>();
  s->make = std::move(make);
  if (object->activeInHierarchy()) s->OnEnable();
}

void SpriteOnShow::OnEnable() {
  auto* image = GetComponent<engine::UIImage>();
  if (!image || image->sprite || !make) return;
  image->sprite = make();
}

#include "ui/framework/SpriteOnShow.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/UIImage.h"

namespace {
int held = 0;
bool drawing = true;
}  // namespace

void SpriteOnShow::SetDrawing(bool on) { drawing = on; }
bool SpriteOnShow::Drawing() { return drawing; }

SpriteOnShow::Hold::Hold() { ++held; }
SpriteOnShow::Hold::~Hold() { --held; }

void SpriteOnShow::On(engine::GameObject* object, std::function<std::shared_ptr<const engine::Sprite>()> make) {
  auto* s = object->GetComponent<SpriteOnShow>();
  if (!s) s = object->AddComponent<SpriteOnShow>();
  s->make = std::move(make);
  // Added outside a build it woke before it had a maker; inside one, it wakes (and draws, if
  // still shown) when the build ends.
  if (s->woke_ && object->activeInHierarchy()) s->OnEnable();
}

void SpriteOnShow::OnEnable() {
  if (held > 0 || !drawing) return;
  auto* image = GetComponent<engine::UIImage>();
  if (!image || image->sprite || !make) return;
  image->sprite = make();
}

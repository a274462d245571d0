/*
 * Keeps a display model of the selected character standing where the anchor is. Awake subscribes
 * to the selection event and builds the first model; each later event destroys the old model and
 * builds a new one through CreateWithoutPlayParts, which can also be called on its own.
 */
#include "ui/shop/MyLawnMowerPreview.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineStrip.h"
#include "engine/resources/Resources.h"
#include "foundation/CharactersData.h"
#include "foundation/EventManager.h"
#include "level/mower/AudioController.h"
#include "level/mower/FuelController.h"
#include "level/mower/MoveControllerTurf.h"
#include "level/mower/MowerModels.h"
#include "level/mower/Turfer.h"

namespace {
// A prefab without the component is fine: nothing is destroyed then.
template <class T>
void Remove(engine::GameObject* g) {
  if (T* c = g->GetComponent<T>()) engine::GameObject::Destroy(c);
}
}  // namespace

engine::GameObject* MyLawnMowerPreview::CreateWithoutPlayParts(const std::string& id, engine::Transform* parent) {
  MowerModels::Register();
  const engine::Prefab* p = engine::Resources::LoadPrefab("Characters/" + id);
  // Leaves before BeginBuild, so a missing prefab never leaves a build scope open.
  if (!p) return nullptr;
  // Made inside a build scope, so what is taken out never wakes.
  engine::World& w = engine::World::Current();
  w.BeginBuild();
  engine::GameObject* g = engine::GameObject::Instantiate(*p, parent);
  Remove<Turfers::Controllers::MoveControllerTurf>(g);
  Remove<Turfers::Controllers::FuelController>(g);
  Remove<Turfer>(g);
  Remove<engine::BoxCollider>(g);
  Remove<engine::Rigidbody>(g);
  Remove<Turfers::Controllers::AudioController>(g);
  Remove<engine::AudioSource>(g);
  if (auto* trail = g->GetComponentInChildren<engine::LineStrip>(true)) engine::GameObject::Destroy(trail);
  w.EndBuild();
  return g;
}

void MyLawnMowerPreview::Awake() {
  EventManager::AddEventListener(Data::CharactersData::DISPATCH_SELECT_LAWN_MOWER,
                                 {this, &MyLawnMowerPreview::UpdateState});
  UpdateState();
}

// Paired with Awake rather than with enabling, because UpdateState switches the anchor off and the
// events must still arrive.
void MyLawnMowerPreview::OnDestroy() {
  EventManager::RemoveEventListener(Data::CharactersData::DISPATCH_SELECT_LAWN_MOWER,
                                    {this, &MyLawnMowerPreview::UpdateState});
}

void MyLawnMowerPreview::UpdateState() {
  // The old model goes first, so an id without a prefab leaves no model and an empty `lawnMower`.
  if (engine::GameObject* old = lawnMower.get()) engine::GameObject::Destroy(old);
  engine::GameObject* g = CreateWithoutPlayParts(Data::CharactersData::GetNameCurrentCharacter());
  lawnMower = g;
  if (!g) return;
  // The model has no parent here, so the anchor's place is copied once and hiding the anchor below
  // does not hide the model.
  g->transform().setPosition(transform().position());
  g->transform().setRotation(transform().rotation());
  gameObject()->SetActive(false);
}

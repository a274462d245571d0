#include "level/mower/CharacterSelector.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/CharactersData.h"

void CharacterSelector::Awake() {
  // The stored selection is read as a catalogue id, so only catalogue ids reach the path.
  const std::string id = Data::CharactersData::GetNameCurrentCharacter();
  if (const engine::Prefab* p = engine::Resources::LoadPrefab("Characters/" + id)) engine::GameObject::Instantiate(*p);
}

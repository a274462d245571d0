/*
 * One cell of a character picker: it shows an owned character's picture or a silhouette for one
 * not owned, and selects the character when pressed. Build makes the parts once and leaves the
 * cell without an id; Init then fills it and may be called again to reuse it. The border follows
 * the current character through the selection event while the cell is enabled.
 */
#include "ui/shop/ItemCharacterPreview.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/ButtonAudio.h"
#include "foundation/CharactersData.h"
#include "foundation/EventManager.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/SpriteOnShow.h"
#include "ui/shop/MowerPictures.h"

using Data::CharactersData;

void ItemCharacterPreview::Init(const std::string& id, bool isFirstAbil) {
  idMower = id;
  // Both silhouettes are hidden first, since a reused cell may still show one from its former id.
  // After that exactly one of the three pictures is turned on.
  emptyMower->gameObject()->SetActive(false);
  emptyAnimal->SetActive(false);
  // Pictures are drawn once and cached, so the latest Init is what the cell shows.
  availableToSelect = CharactersData::CharacterBuyed(id);
  picture->gameObject()->SetActive(availableToSelect);
  if (availableToSelect) {
    picture->sprite = MowerPictures::Preview(id);
  } else if (CharactersData::IsAnimal(id)) {
    emptyAnimal->SetActive(true);
  } else {
    emptyMower->gameObject()->SetActive(true);
  }
  rimSame->SetActive(isFirstAbil);
  rimOther->SetActive(!isFirstAbil);
  // The id has changed without a selection event, so the border has to be compared again here.
  UpdateBorderState();
}

void ItemCharacterPreview::SelectMower() {
  // Ownership is the value stored by Init, so a character bought later can be selected here only
  // after another Init.
  if (availableToSelect) CharactersData::SelectCharacter(idMower, false);
}

void ItemCharacterPreview::UpdateBorderState() {
  // The empty id check keeps a cell that Init has not filled yet from being marked as current.
  if (border) border->SetActive(!idMower.empty() && CharactersData::GetNameCurrentCharacter() == idMower);
}

void ItemCharacterPreview::OnEnable() {
  EventManager::AddEventListener(CharactersData::DISPATCH_SELECT_LAWN_MOWER,
                                 {this, &ItemCharacterPreview::UpdateBorderState});
  // Catches up with a selection made while the cell was disabled and not listening.
  UpdateBorderState();
}

void ItemCharacterPreview::OnDisable() {
  EventManager::RemoveEventListener(CharactersData::DISPATCH_SELECT_LAWN_MOWER,
                                    {this, &ItemCharacterPreview::UpdateBorderState});
}

ItemCharacterPreview* ItemCharacterPreview::Build(engine::GameObject* parent, const std::string& name, glm::vec2 pos,
                                                  float size) {
  using glm::vec2;
  engine::GameObject* g = engine::ui::Node(name, parent, vec2(size), pos, vec2(0.5f));
  g->SetActive(false);
  engine::GameObject* same = MenuLook::Panel(g, "RimSame", vec2(size), vec2(0), 0xf4c542ff, 0xffe08aff);
  engine::GameObject* other = MenuLook::Panel(g, "RimOther", vec2(size), vec2(0), 0x8d9bb3ff, 0xc5cfdfff);
  MenuLook::Panel(g, "Ground", vec2(size - 12), vec2(0), 0x3a6fb0ff, 0x5b8fd0ff);
  // A fully transparent image over the whole square takes the pointer, so the margins around the
  // picture can be pressed too.
  auto* hit = g->AddComponent<engine::UIImage>();
  hit->color = glm::vec4(0);
  hit->raycastTarget = true;
  auto* button = g->AddComponent<engine::Button>();
  g->AddComponent<ButtonAudio>();
  const vec2 pic(size * 0.86f);
  auto* picture = engine::ui::Image("Picture", g, pic, vec2(0, 2), glm::vec4(1))->GetComponent<engine::UIImage>();
  // The button's target is the picture, because the image that takes the pointer is invisible.
  button->setTargetGraphic(picture);
  auto* mower = engine::ui::Image("EmptyMower", g, pic, vec2(0, 2), glm::vec4(1))->GetComponent<engine::UIImage>();
  // The silhouettes are drawn when first shown: a page of owned mowers shows none.
  SpriteOnShow::On(mower->gameObject(), [] { return MowerPictures::Silhouette(false); });
  engine::GameObject* animal = engine::ui::Image("EmptyAnimal", g, pic, vec2(0, 2), glm::vec4(1));
  SpriteOnShow::On(animal, [] { return MowerPictures::Silhouette(true); });
  engine::GameObject* border = MenuLook::Panel(g, "Border", vec2(size + 14), vec2(0), 0x00000000, 0x7cf25aff);
  // The ring reaches 13 beyond the cell on each side and the border 7, so both stay visible when
  // the menu's selected cell is also the current character.
  engine::GameObject* ring = MenuLook::Panel(g, "Selected", vec2(size + 26), vec2(0), 0x00000000, 0xffed59ff);
  ring->SetActive(false);
  auto* cell = g->AddComponent<ItemCharacterPreview>();
  cell->picture = picture;
  cell->emptyMower = mower;
  cell->emptyAnimal = animal;
  cell->border = border;
  cell->rimSame = same;
  cell->rimOther = other;
  button->onClick.AddListener({cell, &ItemCharacterPreview::SelectMower});
  g->AddComponent<MyGUI::Controllers::ItemGUI>()->SelectedSkin = ring;
  g->SetActive(true);
  return cell;
}

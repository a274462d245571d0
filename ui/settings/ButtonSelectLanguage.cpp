#include "ui/settings/ButtonSelectLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/EventManager.h"
#include "text/LabelFontIniter.h"
#include "text/LabelTranslator.h"
#include "text/Phrase.h"
#include "ui/ranks/ItemUserLevel.h"

namespace {

// Every label on show takes the new language at once, its face and its text, so nothing stays
// in the old script behind the window.
void RelabelShown() {
  for (LabelFontIniter* f : engine::GameObject::FindObjectsOfType<LabelFontIniter>()) f->UpdateFont();
  for (LabelTranslator* t : engine::GameObject::FindObjectsOfType<LabelTranslator>()) t->OnEnable();
  // The rank badge above the menu writes its texts itself.
  for (ItemUserLevel* badge : engine::GameObject::FindObjectsOfType<ItemUserLevel>()) badge->Refresh();
}

}  // namespace

void ButtonSelectLanguage::Awake() {
  if (auto* button = GetComponent<engine::Button>())
    button->onClick.AddListener({this, &ButtonSelectLanguage::setLanguage});
  updateState();
}

void ButtonSelectLanguage::OnEnable() {
  updateState();
  if (listening_) return;
  listening_ = true;
  EventManager::AddEventListener(Phrase::UPDATE_LANGUAGE, {this, &ButtonSelectLanguage::updateState});
}

void ButtonSelectLanguage::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  EventManager::RemoveEventListener(Phrase::UPDATE_LANGUAGE, {this, &ButtonSelectLanguage::updateState});
}

void ButtonSelectLanguage::setLanguage() {
  Phrase::SetNewLanguage(language);
  RelabelShown();
}

void ButtonSelectLanguage::updateState() {
  if (!Phrase::Phrases()) Phrase::InitPrases();
  const bool current = Phrase::Language() == language;
  if (iconLanguage) iconLanguage->SetActive(current);
  if (iconLanguageUnselect) iconLanguageUnselect->SetActive(!current);
}

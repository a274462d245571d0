/*
 * Finds the label once on waking, makes sure a font component sits beside it, and refills the text
 * from the phrase id on each enable.
 */
#include "text/LocalisationForText.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "text/LabelFontIniter.h"
#include "text/Phrase.h"

namespace Utils::GUI {

void LocalisationForText::Awake() {
  label = GetComponent<engine::Text>();
  if (!GetComponent<LabelFontIniter>()) gameObject()->AddComponent<LabelFontIniter>();
}

void LocalisationForText::OnEnable() { updatePhrase(); }

void LocalisationForText::updatePhrase() {
  if (engine::Text* l = label.get()) l->setText(Phrase::GetPhrase(idPhrase));
}

}  // namespace Utils::GUI

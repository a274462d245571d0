/*
 * Sets the label's text from a phrase id on every enable, and on waking adds the font component
 * unless one exists.
 */
#include "text/LabelTranslator.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "text/LabelFontIniter.h"
#include "text/Phrase.h"

void LabelTranslator::Awake() {
  if (initFont && !GetComponent<LabelFontIniter>()) gameObject()->AddComponent<LabelFontIniter>();
}

void LabelTranslator::OnEnable() {
  if (engine::Text* label = GetComponent<engine::Text>()) label->setText(Phrase::GetPhrase(idPhrase));
}

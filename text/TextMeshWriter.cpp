#include "text/TextMeshWriter.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/TextMesh.h"
#include "engine/widgets/TextShaper.h"
#include "text/Phrase.h"

void TextMeshWriter::Awake() {
  label = GetComponent<engine::TextMesh>();
  if (engine::TextMesh* l = label.get()) l->setText("");
  if (phrase.empty()) phrase = Phrase::GetPhrase(idPhrase);
  if (playOnAwake) showLabel(phrase);
}

void TextMeshWriter::showLabel(std::string text) {
  if (engine::TextMesh* l = label.get()) l->setText("");
  StopAllRoutines();
  typing_ = interrupted_ = false;
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  text_ = text;
  typing_ = true;
  StartRoutine(show(this, std::move(text)));
}

engine::Routine TextMeshWriter::show(TextMeshWriter* self, std::string text) {
  co_await engine::WaitRealSeconds(self->delayToShow);
  // One step per character, not per byte: every prefix is whole characters, and an Arabic
  // prefix is shaped again as it grows, so its letters join as typed.
  const size_t count = engine::TextShaper::CountCharacters(text);
  for (size_t i = 1; i <= count; ++i) {
    if (engine::TextMesh* l = self->label.get()) l->setText(engine::TextShaper::PrefixCharacters(text, i));
    co_await engine::WaitRealSeconds(DELAY_TO_SHOW_SUMBOL);
  }
  self->typing_ = false;
}

void TextMeshWriter::OnDisable() {
  if (!typing_) return;
  // Hidden mid-text: the routine stops here; showing the object again shows the whole text
  // rather than the half typed so far.
  StopAllRoutines();
  typing_ = false;
  interrupted_ = true;
}

void TextMeshWriter::OnEnable() {
  if (!interrupted_) return;
  interrupted_ = false;
  if (engine::TextMesh* l = label.get()) l->setText(text_);
}

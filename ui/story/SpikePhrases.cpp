/*
 * Hands out phrases in sequence and keeps the id of the next one in storage, so each GetPhrase
 * call both returns a text and moves the sequence on.
 */
#include "ui/story/SpikePhrases.h"

#include "engine/storage/Storage.h"
#include "text/Phrase.h"
#include "ui/story/TextCommics.h"

void SpikePhrases::OnEnable() {
  if (TextCommics* t = labelCommics.get()) t->showLabel("");
}

void SpikePhrases::showPhrase() { StartRoutine(showCurrentPhrase(this)); }

engine::Routine SpikePhrases::showCurrentPhrase(SpikePhrases* self) {
  co_await engine::WaitRealSeconds(1);
  // GetPhrase is called only when the label still exists, so a missing label does not use up a
  // phrase.
  if (TextCommics* t = self->labelCommics.get()) t->showLabel(GetPhrase());
}

int SpikePhrases::CurrentPhrase() { return engine::Storage::Current().GetInt(ID_PHRASE_SPIKE, START_ID_PHRASE); }

std::string SpikePhrases::GetPhrase() {
  const int id = CurrentPhrase();
  std::string text = Phrase::GetPhrase(id);
  switchToNextPhrase(id);
  return text;
}

void SpikePhrases::switchToNextPhrase(int currentPhrase) {
  // Goes round after the last id: 155 is followed by 156, and 156 by 124.
  const int next = currentPhrase + 1 > FINISH_ID_PHRASE ? START_ID_PHRASE : currentPhrase + 1;
  engine::Storage::Current().SetInt(ID_PHRASE_SPIKE, next);  // committed at once
}

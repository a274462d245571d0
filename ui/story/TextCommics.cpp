#include "ui/story/TextCommics.h"

#include "engine/audio/AudioSource.h"
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextShaper.h"
#include "foundation/VolumeManager.h"

void TextCommics::Awake() {
  label = GetComponent<engine::Text>();
  if (engine::Text* l = label.get()) defText = l->text();
}

void TextCommics::OnEnable() {
  if (autoshowDefLabelText) showLabel(defText);
}

void TextCommics::SetShown(std::string_view shown) {
  if (engine::Text* l = label.get()) l->setText(shown);
}

void TextCommics::showLabel(std::string text) {
  completeShowLabel_ = false;
  SetShown("");
  text_ = std::move(text);
  if (typing_) StopRoutine(typing_);
  typing_ = {};
  if (!text_.empty() && gameObject()->activeInHierarchy()) typing_ = StartRoutine(Type(this));
}

engine::Routine TextCommics::Type(TextCommics* self) {
  if (engine::AudioSource* a = self->audioWrite.get()) VolumeManager::InitLevelVolume(a, VolumeManager::TypeVolume::SOUND);
  // Whole characters, not bytes: an Arabic prefix is shaped again as it grows, so its letters
  // join as they are typed.
  // Characters fall due on the real clock from the start, not a wait after each one: frames
  // longer than the delay type several at once, and the whole text is there on time.
  const size_t count = engine::TextShaper::CountCharacters(self->text_);
  const double start = engine::Time::realtimeSinceStartup(), delay = self->DELAY_TO_SHOW_SUMBOL;
  for (size_t shown = 0; shown < count;) {
    const double elapsed = engine::Time::realtimeSinceStartup() - start;
    const size_t due = std::min(count, static_cast<size_t>(elapsed / delay + 1e-9) + 1);
    if (due > shown) {
      shown = due;
      self->SetShown(engine::TextShaper::PrefixCharacters(self->text_, shown));
      if (engine::AudioSource* a = self->audioWrite.get(); a && !a->isPlaying()) a->Play();
    }
    co_await engine::WaitRealSeconds(static_cast<double>(shown) * delay - elapsed);
  }
  self->completeShowLabel_ = true;
  self->typing_ = {};
}

void TextCommics::CompleteNow() {
  if (typing_) StopRoutine(typing_);
  typing_ = {};
  SetShown(text_);
  completeShowLabel_ = true;
}

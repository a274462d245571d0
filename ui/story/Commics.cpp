#include "ui/story/Commics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/UIImage.h"
#include "foundation/MusicStopper.h"
#include "text/Phrase.h"
#include "ui/story/TextCommics.h"

void Commics::Start() {
  if (initMusicStopper) gameObject()->AddComponent<MusicStopper>();
}

void Commics::start() {
  if (!idPhrases.empty()) next();
}

void Commics::next() {
  TextCommics* label = labelCommics.get();
  if (label && !label->completeShowLabel()) {
    label->CompleteNow();
    return;
  }
  ++current;
  if (current >= static_cast<int>(idPhrases.size())) {
    current = static_cast<int>(idPhrases.size());
    complete();
    return;
  }
  if (label) label->showLabel(Phrase::GetPhrase(idPhrases[static_cast<size_t>(current)]));
  if (current < static_cast<int>(sprites.size()))
    if (engine::UIImage* i = image.get()) i->sprite = sprites[static_cast<size_t>(current)];
}

void Commics::complete() {
  // Without a listener the last panel stays: nothing would lead on from an empty screen.
  if (functionComplete_.empty() || ran_) return;
  ran_ = true;
  // A callback may load a scene or add another: run the ones there are now.
  const std::vector<Utils::Delegates::Callback> callbacks = functionComplete_;
  for (const auto& c : callbacks) c();
  gameObject()->SetActive(false);
}

void Commics::addEventComplete(Utils::Delegates::Callback callback) { functionComplete_.push_back(std::move(callback)); }

void Commics::removeEventComplete(const Utils::Delegates::Callback& callback) {
  auto it = std::find(functionComplete_.begin(), functionComplete_.end(), callback);
  if (it != functionComplete_.end()) functionComplete_.erase(it);
}

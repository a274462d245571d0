#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class TextCommics;

// The dog's speech bubble: one line a visit, going on across visits and runs.
class SpikePhrases : public engine::Component {
 public:
  BM_CLONEABLE(SpikePhrases)
  static constexpr const char* ID_PHRASE_SPIKE = "ID_PHRASE_SPIKE";
  static constexpr int START_ID_PHRASE = 124;
  static constexpr int FINISH_ID_PHRASE = 156;

  engine::Weak<TextCommics> labelCommics;

  void OnEnable() override;
  // Types the next line into the bubble a real second later.
  void showPhrase();
  // The stored line's text; the one after it is stored.
  static std::string GetPhrase();
  static void switchToNextPhrase(int currentPhrase);
  static int CurrentPhrase();

 private:
  static engine::Routine showCurrentPhrase(SpikePhrases* self);
};

#pragma once
#include "engine/core/Component.h"

// Puts the text of its phrase id, in the current language, into its object's label each time
// it is enabled (a shown window shows the language chosen since).
class LabelTranslator : public engine::Component {
 public:
  BM_CLONEABLE(LabelTranslator)

  int idPhrase = 0;
  bool initFont = true;  // give the label the language's font too

  void Awake() override;
  void OnEnable() override;
};

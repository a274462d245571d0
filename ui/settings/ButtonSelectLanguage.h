#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A language button of the language window: a press makes its language current and stores it;
// its check mark shows while its language is the current one.
class ButtonSelectLanguage : public engine::Component {
 public:
  BM_CLONEABLE(ButtonSelectLanguage)

  int language = 10;  // a system-language value
  engine::GameObject* iconLanguage = nullptr;
  engine::GameObject* iconLanguageUnselect = nullptr;

  void setLanguage();
  void updateState();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool listening_ = false;
};

#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class TextMesh;
}

// Types a text into its object's 3D text one character at a time, in real time (pausing the
// game does not slow it).
class TextMeshWriter : public engine::Component {
 public:
  BM_CLONEABLE(TextMeshWriter)

  // Real seconds after each character; a double, so that 0.05 s is 0.05 s on the tick clock.
  static constexpr double DELAY_TO_SHOW_SUMBOL = 0.05;

  engine::Weak<engine::TextMesh> label;
  bool playOnAwake = true;
  std::string phrase;  // a fixed text; when empty, the text of idPhrase is looked up and kept here
  int idPhrase = 0;
  float delayToShow = 0;  // real seconds before the first character

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // (Re)starts typing the text from an empty mesh; nothing is typed while the object is hidden.
  void showLabel(std::string text);
  bool typing() const { return typing_; }

 private:
  static engine::Routine show(TextMeshWriter* self, std::string text);
  std::string text_;  // what is being typed
  bool typing_ = false;
  bool interrupted_ = false;  // hidden before the last character
};

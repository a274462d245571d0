#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

// A caption typed into its object's label one character at a time, in real time, so slow
// motion or a pause does not slow the story.
class TextCommics : public engine::Component {
 public:
  BM_CLONEABLE(TextCommics)

  engine::Weak<engine::AudioSource> audioWrite;  // the typing sound, optional
  engine::Weak<engine::Text> label;
  double DELAY_TO_SHOW_SUMBOL = 0.02;  // real seconds per character
  bool autoshowDefLabelText = false;
  std::string defText;

  void Awake() override;
  void OnEnable() override;

  // Starts typing `text` into an emptied label. Nothing is typed for an empty text or while
  // the object is hidden: the caption stays incomplete until CompleteNow.
  void showLabel(std::string text);
  void CompleteNow();
  bool completeShowLabel() const { return completeShowLabel_; }
  const std::string& text() const { return text_; }

 private:
  static engine::Routine Type(TextCommics* self);
  void SetShown(std::string_view shown);
  std::string text_;
  bool completeShowLabel_ = true;
  engine::RoutineHandle typing_;
};

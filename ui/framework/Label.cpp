/*
 * Passes text on to the wrapped component, or does nothing without one.
 */
#include "ui/framework/Label.h"

#include "engine/widgets/Text.h"

void Label::set(const std::string& text) {
  if (textUI) textUI->setText(text);
}

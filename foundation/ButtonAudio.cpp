/*
 * Hooks a click listener onto the object's button at start; without a button nothing is hooked.
 */
#include "foundation/ButtonAudio.h"

#include "engine/widgets/Button.h"
#include "foundation/GuiAudio.h"

void ButtonAudio::Start() {
  if (auto* b = GetComponent<engine::Button>())
    b->onClick.AddListener(engine::Delegate<void()>(this, &ButtonAudio::OnClick));
}

void ButtonAudio::OnClick() { GuiAudio::Button(); }

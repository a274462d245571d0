/*
 * Shows a coin count and hides its own object through a delayed routine, of which one at most is
 * pending.
 */
#include "ui/framework/ItemEarnCountCoins.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"

void ItemEarnCountCoins::setNumAndShow(int numCoins) {
  if (label) label->setText(std::to_string(numCoins));
  gameObject()->SetActive(true);
  // Without this, a second number shown 1.5 s into a 2 s delay would vanish after 0.5 s.
  StopRoutine(pending_);
  pending_ = StartRoutine(HideLater(timeToHide));
}

engine::Routine ItemEarnCountCoins::HideLater(double seconds) {
  co_await engine::WaitForSeconds(seconds);
  hide();
}

void ItemEarnCountCoins::hide() { gameObject()->SetActive(false); }

/*
 * Shows an endless run's score with a matching praise line, and on closing runs the stored
 * callback before hiding itself.
 */
#include "ui/levelend/WindowGreatScore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "text/Phrase.h"

// 0 means no praise, and Show then leaves the label's text alone. A score of 1200 gives 167 + 2 -
// 1 = 168.
int WindowGreatScore::PraisePhrase(int score) {
  if (score < 500) return 0;
  // 500 a step from 167 at 500 to 176 at 5000 and above.
  return 167 + std::min(score, 5000) / 500 - 1;
}

void WindowGreatScore::Show(int numScore, Utils::Delegates::Callback next) {
  openNextScreen = std::move(next);
  if (labelScrore) labelScrore->setText(std::to_string(numScore));
  gameObject()->SetActive(true);
  if (const int phrase = PraisePhrase(numScore); phrase && labelGreateScrore)
    labelGreateScrore->setText(Phrase::GetPhrase(phrase));
}

void WindowGreatScore::Close() {
  if (openNextScreen) openNextScreen();
  gameObject()->SetActive(false);
}

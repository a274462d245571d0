/*
 * Fades text and picture separately, each by its own routine.
 */
#include "ui/levelend/LabelGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"

namespace GameScreen {

template <class G>
engine::Routine LabelGameOver::FadeIn() {
  G* g = GetComponent<G>();
  if (!g) co_return;
  // Starting from zero on each enabling replays the fade; min stops the last step from passing 1.
  g->color.a = 0;
  while (g->color.a < 1) {
    co_await engine::EndOfFrame();
    g->color.a = std::min(1.0f, g->color.a + 0.05f);
  }
}

void LabelGameOver::OnEnable() {
  StartRoutine(FadeIn<engine::Text>());
  StartRoutine(FadeIn<engine::UIImage>());
}

}  // namespace GameScreen

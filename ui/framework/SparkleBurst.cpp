/*
 * Creates its sparks once on waking and reuses them for each burst. Showing the object resets the
 * age and places the sparks at once, so no frame shows them where the last burst ended. Each
 * update derives position, spin, scale and fade from the age alone, then hides the object when the
 * time is up.
 */
#include "ui/framework/SparkleBurst.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "ui/framework/MenuIcons.h"

void SparkleBurst::Awake() {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* g = engine::ui::Image("Spark", gameObject(), glm::vec2(size), glm::vec2(0), colour);
    auto* img = g->GetComponent<engine::UIImage>();
    img->sprite = MenuIcons::Get(MenuIcons::Icon::Sparkle);
    // Each spark gets an equal slice of the circle plus a random shift of up to 0.6 of a slice:
    // with 10 sparks, 36 degrees and up to 21.6 more.
    const float a =
        6.2831853f * (static_cast<float>(i) + engine::Random::Range(0.0f, 0.6f)) / static_cast<float>(count);
    sparks_.push_back({img, glm::vec2(std::cos(a), std::sin(a)) * engine::Random::Range(0.7f, 1.0f),
                       engine::Random::Range(-360.0f, 360.0f)});
  }
}

void SparkleBurst::OnEnable() {
  age_ = 0;
  Update();
}

void SparkleBurst::Update() {
  const float t = std::min(age_ / length, 1.0f);
  const float out = 1 - (1 - t) * (1 - t);  // fast out, slowing down
  for (const Spark& s : sparks_) {
    s.image->transform().setLocalPosition(glm::vec3(s.direction * distance * out, 0));
    s.image->transform().setLocalEulerAngles(glm::vec3(0, 0, s.spin * t));
    // Grows to full size in the first fifth, then shrinks to 0.6 by the end.
    const float grow = t < 0.2f ? t / 0.2f : 1.0f - 0.5f * (t - 0.2f);
    s.image->transform().setLocalScale(glm::vec3(grow, grow, 1));
    s.image->color.a = colour.a * (1 - t);
  }
  if (age_ >= length) {
    gameObject()->SetActive(false);
    return;
  }
  age_ += engine::Time::deltaTime();
}

/*
 * Drops a bomb over a picture of the lawn, then hands over to a comic of one panel. BombStage
 * moves the bomb each frame, but the blast itself comes from the ATOMIC_BOMB_BOOM event, not from
 * the end of the fall. On that event it hides the bomb, plays the sound and activates the comic,
 * whose start wait begins only then.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "combat/monsters/Rival.h"
#include "foundation/EventManager.h"
#include "foundation/ScenesList.h"
#include "ui/MenuScenes.h"
#include "ui/story/AtomicBombCommics.h"
#include "ui/story/ComicStage.h"
#include "ui/story/Commics.h"

namespace {

// The bomb falls on the monsters' last lawn; at the blast the comic opens on the explosion, then
// tells of the saved lawns.
class BombStage : public engine::Component {
 public:
  BM_CLONEABLE(BombStage)
  engine::Weak<Commics> commics;
  engine::Weak<engine::AudioSource> blast;
  engine::Weak<engine::GameObject> bomb;
  float fallSeconds = 3;
  void Update() override {
    engine::GameObject* b = bomb.get();
    // Once Boom has hidden the bomb, the fall stops here.
    if (!b || !b->activeSelf()) return;
    // Unscaled time keeps the fall at the same pace when game time is slowed or paused.
    fallen_ += engine::Time::unscaledDeltaTime();
    const float t = std::min(1.0f, fallen_ / fallSeconds);
    // Squaring t makes the bomb speed up: y is 170 at the start, 112.5 at half time and -60 at the
    // end, where it rests until the blast.
    b->GetComponent<engine::RectTransform>()->setAnchoredPosition(glm::vec2(0, 170 - 230 * t * t));
  }
  void OnEnable() override { EventManager::AddEventListener(Rival::ATOMIC_BOMB_BOOM, {this, &BombStage::Boom}); }
  void OnDisable() override {
    // Matches the listener added in OnEnable, so a disabled or destroyed stage is not called.
    EventManager::RemoveEventListener(Rival::ATOMIC_BOMB_BOOM, {this, &BombStage::Boom});
  }
  void Boom() {
    if (engine::GameObject* b = bomb.get()) b->SetActive(false);
    if (engine::AudioSource* a = blast.get()) a->Play();
    if (Commics* c = commics.get()) c->gameObject()->SetActive(true);
  }

 private:
  float fallen_ = 0;
};

}  // namespace

// After the last campaign level: the bomb, then the thanks, on to the celebration.
void BuildCommicsLevel108Scene(engine::Scene&) {
  const ComicStage::Stage stage = ComicStage::Build({{224, ComicArt::Panel::SafeLawns}});
  ComicStage::ToScene(stage, ScenesList::COMMICS_BEFORE_LEVEL_108_2);
  stage.comic->SetActive(false);
  engine::GameObject* drop = engine::ui::Image("BombPanel", stage.page, glm::vec2(1140, 570), glm::vec2(0, 60),
                                               glm::vec4(1));
  auto* picture = drop->GetComponent<engine::UIImage>();
  picture->sprite = ComicArt::Get(ComicArt::Panel::BombDrop);
  // Starts at y 170, the same height the fall formula gives at t = 0, so the first frame doesn't
  // jump.
  engine::GameObject* falling = engine::ui::Image("Bomb", drop, glm::vec2(200, 250), glm::vec2(0, 170), glm::vec4(1));
  falling->GetComponent<engine::UIImage>()->sprite = ComicArt::BombProp();
  // The comic opens on the blast, its first panel's caption typed after the usual wait.
  stage.commics->image.get()->sprite = ComicArt::Get(ComicArt::Panel::BombBoom);
  engine::GameObject* bomb = engine::GameObject::Create("AtomicBomb");
  bomb->AddComponent<AtomicBombCommics>();
  auto* blast = bomb->AddComponent<engine::AudioSource>();
  blast->setClip(engine::SoundBank::Get("explosion"));
  // The sound has to wait for Boom, which plays it.
  blast->setPlayOnAwake(false);
  auto* stageScript = bomb->AddComponent<BombStage>();
  stageScript->commics = stage.commics;
  stageScript->blast = blast;
  stageScript->bomb = falling;
}

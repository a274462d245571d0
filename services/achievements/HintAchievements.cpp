/*
 * Shows an unlocked achievement as a plate that slides in at the top of the screen, waits and
 * slides out. Create builds the one persistent object, and Awake prepares the sprites and the
 * sound and switches it off. Show fills in the texts, switches the object on, starts the icon load
 * and resets the clock; Update then moves the plate until its time is up and switches it off
 * again. Create has to come before Show, which does nothing without an instance.
 */
#include "services/achievements/HintAchievements.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/KeepFirst.h"
#include "foundation/VolumeManager.h"
#include "services/achievements/AchievementIcons.h"
#include "services/achievements/AchievementsData.h"
#include "services/achievements/Plates.h"
#include "text/LabelFontIniter.h"

namespace {
constexpr glm::vec2 kPlate{620, 116};
constexpr float kTopMargin = 14;

void RegisterChime() {
  if (engine::SoundBank::Has(HintAchievements::CHIME)) return;
  std::vector<engine::SynthLayer> layers;
  const float notes[] = {784.0f, 988.0f, 1175.0f, 1568.0f};  // G5 B5 D6 G6
  for (int i = 0; i < 4; ++i) {
    engine::SynthParams p;
    p.wave = i == 3 ? engine::Waveform::Sine : engine::Waveform::Triangle;
    p.frequency = notes[i];
    p.attack = 0.005f;
    p.sustain = i == 3 ? 0.12f : 0.05f;
    p.decay = i == 3 ? 0.5f : 0.15f;
    p.volume = i == 3 ? 0.4f : 0.3f;
    p.vibratoDepth = i == 3 ? 0.01f : 0.0f;
    p.vibratoSpeed = 6;
    // The first value runs 0, 0.07, 0.14, 0.21, so the noise layer at 0.21 goes with the last,
    // longer note.
    layers.push_back({0.07f * static_cast<float>(i), p, 0.0f});
  }
  engine::SynthParams shimmer;
  shimmer.wave = engine::Waveform::Noise;
  shimmer.frequency = 4000;
  shimmer.sustain = 0.02f;
  shimmer.decay = 0.3f;
  shimmer.volume = 0.06f;
  shimmer.highPass = 7000;
  layers.push_back({0.21f, shimmer, 0.0f});
  engine::SoundBank::RegisterEffect(HintAchievements::CHIME, layers);
}

// Fast at first and slow at the end, for t from 0 to 1: 0.5 gives 1 - 0.125 = 0.875.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }
}  // namespace

HintAchievements* HintAchievements::Create() {
  if (HintAchievements* live = instance.get()) return live;
  engine::World::Current().BeginBuild();
  engine::GameObject* canvas = engine::Canvas::Persistent()->gameObject();
  engine::GameObject* root = engine::ui::Node("HintAchievements", canvas, kPlate, {0, kPlate.y}, {0.5f, 1.0f});
  // The component's parts are filled in before EndBuild because Awake reads the icon's sprite.
  auto* hint = root->AddComponent<HintAchievements>();
  engine::GameObject* plate = engine::ui::Image("Plate", root, kPlate, {0, 0}, glm::vec4(1));
  hint->plate = plate->GetComponent<engine::UIImage>();
  engine::GameObject* iconNode = engine::ui::Image("Icon", root, {92, 92}, {-kPlate.x / 2 + 62, 0}, glm::vec4(1));
  hint->icon = iconNode->GetComponent<engine::UIImage>();
  auto label = [&](const char* name, float y, glm::vec2 size, int fontSize, glm::vec4 colour) {
    engine::Text* t = engine::ui::Label(name, root, size, {52, y}, fontSize);
    t->alignment = engine::TextAnchor::MiddleLeft;
    t->color = colour;
    t->gameObject()->AddComponent<LabelFontIniter>();
    return t;
  };
  hint->nameText = label("Name", 24, {470, 40}, 32, glm::vec4(1.0f, 0.86f, 0.35f, 1));
  hint->descriptionText = label("Description", -22, {470, 48}, 16, glm::vec4(0.95f, 0.96f, 1.0f, 1));
  auto* source = root->AddComponent<engine::AudioSource>();
  source->setPlayOnAwake(false);
  hint->audioSource = source;
  engine::World::Current().EndBuild();
  return hint;
}

// A duplicate leaves before registering anything, and its flag keeps OnDestroy from clearing the
// instance that stays.
void HintAchievements::Awake() {
  if (!KeepFirst(this, instance)) {
    duplicate_ = true;
    return;
  }
  AchievementIcons::Register();
  RegisterChime();
  // The picture the icon was built with is kept as the fallback for a badge that does not load.
  if (engine::UIImage* i = icon.get()) ownSprite_ = i->sprite;
  gameObject()->SetActive(false);  // until the first unlock
}

void HintAchievements::OnDestroy() {
  if (!duplicate_ && instance.get() == this) instance = nullptr;
}

void HintAchievements::Show(const std::string& idAchievement) {
  if (HintAchievements* h = instance.get()) h->show(idAchievement);
}

void HintAchievements::show(const std::string& key) {
  std::string name, description;
  AchievementsGame::AchievementsData::GetNameAndDescription(key, name, description);
  for (const auto& t : {nameText, descriptionText})
    if (engine::Text* label = t.get())
      if (auto* font = label->GetComponent<LabelFontIniter>()) font->UpdateFont();
  if (engine::Text* t = nameText.get()) t->setText(name);
  if (engine::Text* t = descriptionText.get()) t->setText(description);
  if (engine::UIImage* p = plate.get(); p && !p->sprite) p->sprite = Plates::Popup();
  // Awake and hide leave the object inactive, so it is switched on before the routine and the
  // sound start.
  gameObject()->SetActive(true);
  StartRoutine(InitIcon(key, ++shows_));
  startAnimateShow();
}

// The key is taken by value because the coroutine outlives the caller's string. If shows 1 and 2
// come in the same frame, the first routine wakes with 1 against shows_ at 2 and leaves the icon
// alone.
engine::Routine HintAchievements::InitIcon(std::string key, uint64_t showNumber) {
  // The icon comes from a load that finishes on a later frame; a later show's icon wins.
  co_await engine::NextFrame();
  std::shared_ptr<const engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>(AchievementIcons::PATH + key);
  if (showNumber != shows_) co_return;
  iconShow_ = showNumber;
  if (engine::UIImage* i = icon.get()) i->sprite = sprite ? sprite : ownSprite_;
}

void HintAchievements::startAnimateShow() {
  shownFor_ = 0;
  // Puts the plate above the edge at once, also when one show interrupts another, so it does not
  // appear at its old position first.
  Place();
  if (engine::AudioSource* source = audioSource.get()) {
    source->setClip(engine::SoundBank::Get(CHIME));
    VolumeManager::InitLevelVolume(source, VolumeManager::TypeVolume::SOUND);
    source->Play();
  }
}

void HintAchievements::Update() {
  // Unscaled time lets the plate finish its run while game time is slowed or stopped.
  shownFor_ += engine::Time::unscaledDeltaTime();
  if (shownFor_ >= SHOW_SECONDS) {
    hide();
    return;
  }
  Place();
}

// Slides down from above the screen's top edge, and back up at the end.
void HintAchievements::Place() {
  auto* rt = GetComponent<engine::RectTransform>();
  if (!rt) return;
  // Twice SLIDE_SECONDS has to fit within SHOW_SECONDS, or the plate jumps from one slide into the
  // other.
  const double t = shownFor_;
  float out = 0;  // 0 in place, 1 above the screen
  if (t < SLIDE_SECONDS)
    out = 1 - EaseOut(static_cast<float>(t / SLIDE_SECONDS));
  else if (t > SHOW_SECONDS - SLIDE_SECONDS)
    out = EaseOut(static_cast<float>((t - (SHOW_SECONDS - SLIDE_SECONDS)) / SLIDE_SECONDS));
  // With a plate 116 high, inPlace is -58 - 14 = -72 and above is 58 + 4 = 62. Halfway through the
  // first slide out is 0.125, which gives -72 + 134 * 0.125 = -55.25.
  const float inPlace = -kPlate.y / 2 - kTopMargin;
  const float above = kPlate.y / 2 + 4;
  rt->setAnchoredPosition({0, inPlace + (above - inPlace) * out});
}

void HintAchievements::hide() { gameObject()->SetActive(false); }

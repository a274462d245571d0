#include "level/hud/HintAppears.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "text/LabelFontIniter.h"
#include "text/Phrase.h"

namespace {
constexpr int kFirstMonsterLevel = 18;
constexpr int kInfectedLawns = 19;
}  // namespace

bool HintAppears::Showed() { return engine::Storage::Current().GetInt(HINT_ENERGY_APPEARS_SHOWED, 0) == 1; }

HintAppears* HintAppears::Create(engine::GameObject* canvas) {
  engine::GameObject* panel = engine::ui::Image("HintAppears", canvas, glm::vec2(760, 110), glm::vec2(0, -150),
                                                glm::vec4(0.1f, 0.12f, 0.16f, 0.82f), glm::vec2(0.5f, 1));
  panel->SetActive(false);
  engine::Text* text = engine::ui::Label("Label", panel, glm::vec2(720, 96), glm::vec2(0), 30);
  text->color = glm::vec4(1, 0.92f, 0.55f, 1);
  text->gameObject()->AddComponent<LabelFontIniter>();
  auto* hint = panel->AddComponent<HintAppears>();
  hint->phrases = {{kFirstMonsterLevel, kInfectedLawns}};
  hint->label = text;
  panel->SetActive(true);
  return hint;
}

void HintAppears::Awake() {
  auto it = phrases.find(LevelManager::CurrentLevel());
  if (LevelManager::CurrentType() == LevelManager::NORMAL_TYPE && it != phrases.end())
    Show();
  else
    Hide();
}

void HintAppears::Show() {
  EventManager::AddEventListener(GameEvents::START_GAME, Utils::Delegates::Callback(this, &HintAppears::Hide));
  auto it = phrases.find(LevelManager::CurrentLevel());
  if (label && it != phrases.end()) label->setText(Phrase::GetPhrase(it->second));
}

void HintAppears::Hide() {
  engine::Storage::Current().SetInt(HINT_ENERGY_APPEARS_SHOWED, 1);
  EventManager::RemoveEventListener(GameEvents::START_GAME, Utils::Delegates::Callback(this, &HintAppears::Hide));
  engine::GameObject::Destroy(gameObject());
}

void HintAppears::OnDisable() {
  EventManager::RemoveEventListener(GameEvents::START_GAME, Utils::Delegates::Callback(this, &HintAppears::Hide));
}

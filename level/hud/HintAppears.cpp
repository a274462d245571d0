/*
 * Decides on waking whether the current level has a hint phrase. If it has, the panel shows the
 * text and listens for the game's start; if not, it goes through the same Hide that the start
 * event calls. Hide stores the seen mark, drops the listener and destroys the panel, so a hint
 * serves one level start.
 */
#include "level/hud/HintAppears.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Text.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "text/Phrase.h"
#include "ui/framework/MenuLook.h"

namespace {
constexpr int kFirstMonsterLevel = 18;
constexpr int kInfectedLawns = 19;
}  // namespace

// A missing entry reads as 0, which means not seen yet.
bool HintAppears::Showed() { return engine::Storage::Current().GetInt(HINT_ENERGY_APPEARS_SHOWED, 0) == 1; }

HintAppears* HintAppears::Create(engine::GameObject* canvas) {
  // The HUD's own rounded panel, under the clock's row, so the warning reads as part of it.
  engine::GameObject* panel =
      MenuLook::Panel(canvas, "HintAppears", glm::vec2(900, 104), glm::vec2(0, -160), 0x10203ad8, 0xffd54fc0,
                      glm::vec2(0.5f, 1));
  // The panel is inactive while the component is added, so that Awake runs with the phrases and
  // the label in place; otherwise it would find no phrase and hide at once.
  panel->SetActive(false);
  engine::Text* text = MenuLook::Caption(panel, "Label", glm::vec2(850, 92), glm::vec2(0), 30);
  text->color = MenuLook::kGold;
  auto* hint = panel->AddComponent<HintAppears>();
  hint->phrases = {{kFirstMonsterLevel, kInfectedLawns}};
  hint->label = text;
  panel->SetActive(true);
  return hint;
}

void HintAppears::Awake() {
  // The stored mark is not looked at here, so level 18 gives its warning on each start, seen or
  // not.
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

// Covers a panel switched off or torn down before the game starts, so the event does not call back
// into it.
void HintAppears::OnDisable() {
  EventManager::RemoveEventListener(GameEvents::START_GAME, Utils::Delegates::Callback(this, &HintAppears::Hide));
}

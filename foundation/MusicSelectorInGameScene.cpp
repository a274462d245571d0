/*
 * Keeps one selector alive across scenes and, on UpdateState, switches between two music
 * controllers by whether the current level is a boss level. Without a selector the call does
 * nothing.
 */
#include "foundation/MusicSelectorInGameScene.h"

#include "engine/core/GameObject.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/MusicController.h"

engine::Weak<MusicSelectorInGameScene> MusicSelectorInGameScene::instance_;

MusicSelectorInGameScene* MusicSelectorInGameScene::instance() { return instance_.get(); }

void MusicSelectorInGameScene::Awake() {
  if (instance_) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void MusicSelectorInGameScene::UpdateState() {
  MusicSelectorInGameScene* s = instance();
  if (!s) return;
  const bool boss = LevelData::IsBossLevel(LevelManager::CurrentLevel(), LevelManager::CurrentType());
  MusicController* on = boss ? s->finalLevel : s->allLevels;
  MusicController* off = boss ? s->allLevels : s->finalLevel;
  if (on) {
    on->addListenerStartGame();
    on->gameObject()->SetActive(true);
  }
  // Both fields may name the same controller, which must then stay active; either may also be
  // null.
  if (off && off != on) off->gameObject()->SetActive(false);
}

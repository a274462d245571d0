/*
 * A click on the object's Button first marks the linked badge as seen, then loads the bonus sets'
 * scene; a badge that is unset or already marked is skipped.
 */
#include "ui/home/ButtonSuperLevels.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "ui/framework/NoticeIcon.h"

void ButtonSuperLevels::Awake() {
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonSuperLevels::OpenSuperLevels});
}

void ButtonSuperLevels::OpenSuperLevels() {
  if (NoticeIcon* n = noticeIcon.get(); n && !n->showComplete()) n->setShowComplete(true);
  PreloaderGame::ShowAndLoadScene(ScenesList::SUPER_LEVELS);
}

/*
 * Registers nextScene with the comic in Awake, so `commics` has to be set before that runs.
 */
#include "ui/story/CommicsSceneTumblr.h"

#include "foundation/PreloaderGame.h"
#include "ui/story/Commics.h"

void CommicsSceneTumblr::Awake() {
  if (Commics* c = commics.get()) c->addEventComplete({this, &CommicsSceneTumblr::nextScene});
}

void CommicsSceneTumblr::nextScene() { PreloaderGame::ShowAndLoadScene(scene); }

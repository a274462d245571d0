/*
 * Waits in a routine and then starts the comic; if the comic is gone by then, nothing happens.
 */
#include "ui/story/CommicsSceneStarter.h"

#include "ui/story/Commics.h"

void CommicsSceneStarter::Start() { StartRoutine(Later(this)); }

engine::Routine CommicsSceneStarter::Later(CommicsSceneStarter* self) {
  co_await engine::WaitForSeconds(DELAY);
  self->startCommics();
}

void CommicsSceneStarter::startCommics() {
  if (Commics* c = commics.get()) c->start();
}

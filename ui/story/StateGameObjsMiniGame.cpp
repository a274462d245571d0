/*
 * Turns each cue into one call on the dog or the monster, looked up through a weak reference every
 * time, so a cue whose target is gone does nothing.
 */
#include "ui/story/StateGameObjsMiniGame.h"

#include "ui/story/CommicsDog.h"
#include "ui/story/MongrassScene.h"

void StateGameObjsMiniGame::DogWoof() {
  if (CommicsDog* d = dog.get()) d->Woof();
}
void StateGameObjsMiniGame::DogReset() {
  if (CommicsDog* d = dog.get()) d->ResetStatesAndBlockDefault();
}
void StateGameObjsMiniGame::DogDefaultState() {
  if (CommicsDog* d = dog.get()) d->DefaultState();
}
void StateGameObjsMiniGame::DogHappy() {
  if (CommicsDog* d = dog.get()) d->Happy();
}
void StateGameObjsMiniGame::DogSad() {
  if (CommicsDog* d = dog.get()) d->Sad();
}
// The monster keeps the position it has at that moment, even in mid-hop.
void StateGameObjsMiniGame::StopAnimMongrass() {
  if (MongrassScene* m = mongrass.get()) m->MongrassWalkDisable();
}
void StateGameObjsMiniGame::PlaynimMongrass() {
  if (MongrassScene* m = mongrass.get()) m->MongrassWalkEnable();
}

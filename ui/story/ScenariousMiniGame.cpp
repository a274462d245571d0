/*
 * Plays a scene of three steps, one for each accepted call of LaunchScenarious. A launch blocks
 * further launches, hides the button panel and starts a routine that sends timed cues, then calls
 * the completion method of its step. Steps 1 and 2 open the way for the next launch and bring the
 * panel back. Step 3 shows the final label instead and leaves for the level selection after a
 * delay.
 */
#include "ui/story/ScenariousMiniGame.h"

#include "engine/core/GameObject.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "ui/story/CommicsDog.h"
#include "ui/story/ControllerObjectsOnStpesCommics.h"
#include "ui/story/ScenariousPanelButtons.h"
#include "ui/story/StateGameObjsMiniGame.h"

void ScenariousMiniGame::LaunchScenarious() {
  // Refuses a press while a step is running, and any press after the third step.
  if (launchedScenarious || numStep > 3) return;
  if (CommicsDog* d = dog.get()) d->ResetStatesAndBlockDefault();
  if (ScenariousPanelButtons* p = panelButtons.get()) p->Hide();
  launchedScenarious = true;
  playing_ = "Step" + std::to_string(numStep);
  if (ControllerObjectsOnStpesCommics* s = props.get()) s->nextStep();
  // The routine has its own copy of the step, since numStep has already moved on when the step is
  // compared after the waits.
  StartRoutine(Play(this, numStep));
  ++numStep;
}

// The three steps, cue by cue: the monster hops up and the dog is scared; the dog barks and the
// monster stops; they make friends.
engine::Routine ScenariousMiniGame::Play(ScenariousMiniGame* self, int step) {
  StateGameObjsMiniGame* cues = self->cues.get();
  if (cues) {
    if (step == 1) {
      cues->PlaynimMongrass();
      co_await engine::WaitForSeconds(1.5);
      cues->DogSad();
      co_await engine::WaitForSeconds(1.0);
      cues->StopAnimMongrass();
    } else if (step == 2) {
      cues->DogWoof();
      co_await engine::WaitForSeconds(0.8);
      cues->DogWoof();
      co_await engine::WaitForSeconds(0.8);
      cues->StopAnimMongrass();
      cues->DogDefaultState();
    } else {
      cues->DogReset();
      cues->PlaynimMongrass();
      cues->DogHappy();
      co_await engine::WaitForSeconds(2.0);
    }
  }
  // Reached without cues too, so a step still completes after 0.5 s when there is no cues object.
  // With one, step 1 takes 1.5 + 1.0 + 0.5 = 3 s.
  co_await engine::WaitForSeconds(0.5);
  if (step == 1) self->Complete1Step();
  if (step == 2) self->Complete2Step();
  if (step == 3) self->Complete3Step();
}

void ScenariousMiniGame::StepDone() {
  launchedScenarious = false;
  playing_.clear();
  if (ScenariousPanelButtons* p = panelButtons.get()) p->Show();
}

void ScenariousMiniGame::Complete1Step() { StepDone(); }
void ScenariousMiniGame::Complete2Step() { StepDone(); }

void ScenariousMiniGame::Complete3Step() {
  // Unlike StepDone, this leaves launchedScenarious set and the panel hidden, so nothing can be
  // launched during the wait to leave.
  playing_.clear();
  if (engine::GameObject* f = FinalLabel.get()) f->SetActive(true);
  StartRoutine(GoToCommics(this));
}

engine::Routine ScenariousMiniGame::GoToCommics(ScenariousMiniGame*) {
  co_await engine::WaitRealSeconds(LEAVE_AFTER);
  PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
}

/*
 * Steps through lists of objects: showStep first hides every list not marked `ignoreHided`, then
 * activates the current one, so an object listed in two steps still ends up shown.
 */
#include "ui/story/ControllerObjectsOnStpesCommics.h"

#include "engine/core/GameObject.h"

void ControllerObjectsOnStpesCommics::Start() { showStep(); }

void ControllerObjectsOnStpesCommics::hideAllOnjects() {
  for (const ListGameObjects& step : gameObjectsOnStep)
    if (!step.ignoreHided)
      for (const auto& o : step.objects)
        if (engine::GameObject* g = o.get()) g->SetActive(false);
}

void ControllerObjectsOnStpesCommics::showStep() {
  hideAllOnjects();
  if (currentStep < 0 || currentStep >= static_cast<int>(gameObjectsOnStep.size())) return;
  for (const auto& o : gameObjectsOnStep[static_cast<size_t>(currentStep)].objects)
    if (engine::GameObject* g = o.get()) g->SetActive(true);
}

void ControllerObjectsOnStpesCommics::nextStep() {
  ++currentStep;
  // Past the last step nothing is hidden, so its objects stay on the page.
  if (currentStep < static_cast<int>(gameObjectsOnStep.size())) showStep();
}

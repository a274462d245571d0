/*
 * Passes a click on its object's Button to the static WindowSkills::Open, with no scene load here.
 */
#include "ui/home/ButtonSkills.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "ui/ranks/WindowSkills.h"

void ButtonSkills::Awake() {
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonSkills::Open});
}

void ButtonSkills::Open() { WindowSkills::Open(); }

/*
 * Finds the live controller through its static instance and hands the fuel figures to the gauge it
 * points at. Without a controller or a gauge the calls do nothing.
 */
#include "level/hud/FuelGUIController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "level/hud/BatteryBarGUI.h"
#include "level/mower/Turfer.h"

void FuelGUIController::Init(int lowPercentFuel) {
  if (FuelGUIController* c = instance(); c && c->gui) c->gui->init(lowPercentFuel);
}

void FuelGUIController::FuelIndicate(float count) {
  FuelGUIController* c = instance();
  // A gauge hidden by itself or by a parent keeps its last reading.
  if (c && c->gui && c->gui->gameObject()->activeInHierarchy()) c->gui->fuelIndicate(count);
}

void FuelGUIController::FuelPowerupIndicate(float count) {
  FuelGUIController* c = instance();
  if (!c || !c->gui || count > 0) return;
  if (c->gui->battery) c->gui->battery->DeactivateAdditionalBar();
}

void FuelGUIController::SelectBigBattery() {
  if (FuelGUIController* c = instance(); c && c->gui) c->gui->Select4BarsBattery();
}

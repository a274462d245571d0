/*
 * Polls the pad each frame and turns stick deflections and button presses into commands for the
 * manager given to init. Update sends on the change only: directions go through one latch each,
 * and buttons count in the frame they go down. isButtonActive reads the same axes and direction
 * tests but reports what is held now, without touching the latches. What some buttons send depends
 * on whether a level is running, so Update also reads the game's state.
 */
#include "level/input/ControlJoystick.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"

namespace Controls {
namespace {

using engine::Input;

// Pad buttons by the game's numbering (0 A, 1 B, 2 X, 3 Y, 4 LB, 5 RB, 6 Back, 7 start,
// 8 and 9 the stick presses).
constexpr SDL_GameControllerButton kButton[10] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};

bool Down(int b) { return Input::GetPadButtonDown(-1, kButton[b]); }
bool Held(int b) { return Input::GetPadButton(-1, kButton[b]); }

// The d-pad overrides the stick with a full deflection: a stick at 0.4 with plus held gives 1.
// Minus is tested last, so it wins if both are held.
float Axis(SDL_GameControllerAxis a, SDL_GameControllerButton plus, SDL_GameControllerButton minus, float sign) {
  float v = sign * Input::GetPadAxis(-1, a);
  if (Input::GetPadButton(-1, plus)) v = 1;
  if (Input::GetPadButton(-1, minus)) v = -1;
  return v;
}

// At most one of the four direction tests holds at a time, because the larger axis must win
// strictly. With v = 0.5 and h = 0.3 the result is up; with both at 0.5 no direction holds.
bool UpHolds(float v, float h) { return v > ControlJoystick::AXIS_COORECT_VALUE && std::fabs(v) > std::fabs(h); }
bool BottomHolds(float v, float h) { return v < -ControlJoystick::AXIS_COORECT_VALUE && std::fabs(v) > std::fabs(h); }
bool RightHolds(float v, float h) { return h > ControlJoystick::AXIS_COORECT_VALUE && std::fabs(h) > std::fabs(v); }
bool LeftHolds(float v, float h) { return h < -ControlJoystick::AXIS_COORECT_VALUE && std::fabs(h) > std::fabs(v); }

}  // namespace

ControlJoystick::ControlJoystick() {
  using C = CommandType;
  commandsToKeyName_ = {
      {C::up, "LS UP"},
      {C::bottom, "LS DOWN"},
      {C::left, "LS LEFT"},
      {C::right, "LS RIGHT"},
      {C::close, "BACK"},
      {C::use, "A"},
      {C::useDroneGun, "A"},
      {C::useFreezeTime, "B"},
      {C::useBomb, "X"},
      {C::useBombWithDetonate, "Y"},
      {C::useForceFieldBlue, "LB"},
      {C::useExplosionWave, "RB"},
      {C::useAdditionalOpportunityTurfer, "RS"},
  };
}

float ControlJoystick::VerticalJ() {
  // SDL's stick y is positive downwards.
  return Axis(SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, -1.0f);
}
float ControlJoystick::HorizontalJ() {
  return Axis(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1.0f);
}

bool ControlJoystick::joystickEnabled() const { return Input::GamepadCount() > 0; }

// A command without an entry, such as anyKey, gives an empty name.
std::string ControlJoystick::getKeyNameToCmd(CommandType cmdType) const {
  auto it = commandsToKeyName_.find(cmdType);
  return it == commandsToKeyName_.end() ? std::string() : it->second;
}

bool ControlJoystick::isButtonActive(CommandType button) const {
  using C = CommandType;
  const float v = VerticalJ(), h = HorizontalJ();
  switch (button) {
    case C::up: return UpHolds(v, h);
    case C::bottom: return BottomHolds(v, h);
    case C::right: return RightHolds(v, h);
    case C::left: return LeftHolds(v, h);
    case C::close: return Held(6);
    case C::use:
    case C::useDroneGun: return Held(0);
    case C::useFreezeTime: return Held(1);
    case C::useBomb: return Held(2);
    case C::useBombWithDetonate: return Held(3);
    case C::useForceFieldBlue: return Held(4);
    case C::useExplosionWave: return Held(5);
    case C::useAdditionalOpportunityTurfer: return Held(8) || Held(9);
    default: return false;
  }
}

void ControlJoystick::Send(CommandType cmd) {
  if (controlManager_) controlManager_->DispatchCommand(cmd, true);
}

// Sends once when the condition becomes true, and again only after it has been false. It must
// therefore be called with false conditions too, or the latch would never clear. Rolling the stick
// from up to right clears the up latch and sends right once.
void ControlJoystick::Direction(bool condition, bool& latch, CommandType cmd) {
  if (condition) {
    if (!latch) Send(cmd);
    latch = true;
  } else {
    latch = false;
  }
}

void ControlJoystick::Update() {
  if (!joystickEnabled()) return;
  using C = CommandType;
  const float v = VerticalJ(), h = HorizontalJ();
  Direction(UpHolds(v, h), upAxisActive_, C::up);
  Direction(BottomHolds(v, h), bottomAxisActive_, C::bottom);
  Direction(RightHolds(v, h), rightAxisActive_, C::right);
  Direction(LeftHolds(v, h), leftAxisActive_, C::left);

  // Both values are read once, before anything is sent. A listener that pauses or resumes the game
  // therefore cannot make one press of button 7 count as both use and close below.
  const bool running = engine::Time::timeScale() > 0;
  const bool inLevel = Game::Inited();
  if (Down(0) || (Down(7) && (!inLevel || !running))) {
    // During unpaused play, button 0 sends useDroneGun first and then use as well; elsewhere it
    // sends use alone.
    if (Down(0) && running && Game::PlayState() && Game::Started && !NeighbourState::OutOfEnergyGUIIsEnabled() &&
        !PauseGame::Paused())
      Send(C::useDroneGun);
    Send(C::use);
  }
  if (Down(6) || (Down(7) && inLevel && running)) Send(C::close);
  if (Down(2)) Send(C::useBomb);
  if (Down(3)) Send(C::useBombWithDetonate);
  if (Down(4)) Send(C::useForceFieldBlue);
  if (Down(5)) Send(C::useExplosionWave);
  if (Down(8) || Down(9)) Send(C::useAdditionalOpportunityTurfer);
  // Button 1 freezes time while play is running and acts as close everywhere else.
  if (Down(1)) Send(Game::PlayState() && running ? C::useFreezeTime : C::close);
}

}  // namespace Controls

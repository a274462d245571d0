#include "level/flow/StartGameLabel.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/EventManager.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseScreen.h"
#include "level/input/ControlManager.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/PixelCanvas.h"
#include "ui/framework/SpriteOnShow.h"

using Controls::ControlManager;

namespace {

using glm::vec2;
using glm::vec4;

constexpr vec4 kCap{0.95f, 0.96f, 0.98f, 1};
constexpr vec4 kCapSide{0.6f, 0.63f, 0.7f, 1};
constexpr vec4 kInk{0.15f, 0.18f, 0.25f, 1};
constexpr vec4 kHighlight{1.0f, 0.84f, 0.25f, 1};
constexpr vec4 kShadow{0, 0, 0, 0.3f};

// A keycap seen from above and a little in front: its side below, the top face above.
void Key(PixelCanvas& c, float x, float y, float w, float h, vec4 top = kCap) {
  c.RoundRect(x, y + 4, x + w, y + h + 4, 8, kShadow);
  c.RoundRect(x, y, x + w, y + h, 8, kCapSide);
  c.RoundRect(x + 3, y + 2, x + w - 3, y + h - 7, 6, top);
}

void Arrow(PixelCanvas& c, vec2 centre, int dir) {
  const vec2 d[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // up, down, left, right
  const vec2 f = d[dir], side(-f.y, f.x);
  c.Polygon({centre + f * 11.0f, centre - f * 7.0f + side * 11.0f, centre - f * 7.0f - side * 11.0f}, kInk);
}

void PauseMark(PixelCanvas& c, vec2 at, vec4 colour) {
  c.RoundRect(at.x - 13, at.y - 16, at.x - 4, at.y + 16, 3, colour);
  c.RoundRect(at.x + 4, at.y - 16, at.x + 13, at.y + 16, 3, colour);
}

constexpr float kK = 58;  // a key and its gap

// W A S D, the arrows, and Esc with the pause mark: 640 x 150.
constexpr vec2 kKeyboardSize(640, 150), kPadSize(360, 190);

PixelCanvas Keyboard() {
  PixelCanvas c(static_cast<int>(kKeyboardSize.x), static_cast<int>(kKeyboardSize.y));
  for (const vec2 at : {vec2(1, 0), vec2(0, 1), vec2(1, 1), vec2(2, 1)}) Key(c, 20 + at.x * kK, 20 + at.y * kK, 52, 52);
  for (int i = 0; i < 4; ++i) {
    const vec2 at[4] = {{1, 0}, {1, 1}, {0, 1}, {2, 1}};
    Key(c, 230 + at[i].x * kK, 20 + at[i].y * kK, 52, 52);
    Arrow(c, vec2(230 + at[i].x * kK + 26, 20 + at[i].y * kK + 22), i);
  }
  Key(c, 470, 49, 88, 52);
  PauseMark(c, vec2(596, 72), kHighlight);
  return c;
}

// The pad: its body, the stick and the d-pad that drive, the face buttons, and the close
// button with the pause mark: 360 x 190.
PixelCanvas Pad() {
  PixelCanvas c(static_cast<int>(kPadSize.x), static_cast<int>(kPadSize.y));
  const vec4 body{0.26f, 0.29f, 0.36f, 1}, rim{0.12f, 0.14f, 0.18f, 1}, dark{0.16f, 0.18f, 0.23f, 1};
  for (const vec4 col : {rim, body}) {
    const float in = col == rim ? 0.0f : 5.0f;
    c.Disc({95, 110}, 72 - in, col);
    c.Disc({245, 110}, 72 - in, col);
    c.RoundRect(80 + in, 42 + in, 260 - in, 150 - in, 40, col);
  }
  // The left stick, lit: it drives.
  c.Disc({100, 88}, 30, dark);
  c.Disc({100, 88}, 22, kHighlight);
  c.Ring({100, 88}, 22, 3, vec4(0.75f, 0.55f, 0.1f, 1));
  // The d-pad drives too.
  c.RoundRect(126, 118, 142, 158, 3, kCap);
  c.RoundRect(114, 130, 154, 146, 3, kCap);
  // Face buttons.
  const std::pair<vec2, vec4> face[] = {{{250, 70}, {0.95f, 0.75f, 0.2f, 1}},
                                        {{226, 94}, {0.3f, 0.55f, 0.95f, 1}},
                                        {{274, 94}, {0.9f, 0.3f, 0.25f, 1}},
                                        {{250, 118}, {0.3f, 0.8f, 0.35f, 1}}};
  for (const auto& [at, col] : face) c.Disc(at, 11, col);
  c.Disc({210, 150}, 20, dark);  // the right stick
  // The close button in the middle, lit, with the pause mark above the pad.
  c.RoundRect(150, 72, 176, 86, 6, kHighlight);
  c.RoundRect(186, 72, 212, 86, 6, kCap);
  PauseMark(c, vec2(163, 22), kHighlight);
  c.Line({163, 38}, {163, 66}, 3, vec4(1, 0.84f, 0.25f, 0.8f));
  return c;
}

// Drawn when it first shows: a player on a keyboard never sees the pad's picture.
engine::GameObject* Picture(engine::GameObject* parent, const char* name, vec2 size, PixelCanvas (*art)(), vec2 pos) {
  engine::GameObject* g = engine::ui::Image(name, parent, size, pos, vec4(1));
  g->GetComponent<engine::UIImage>()->raycastTarget = false;
  SpriteOnShow::On(g, [name = std::string("Help") + name, art] {
    return std::shared_ptr<const engine::Sprite>(art().ToSprite(name));
  });
  return g;
}

// The letter on a keycap of the keyboard picture (its top-left at x, y in picture pixels).
void Letter(engine::GameObject* picture, const char* text, float x, float y, float w, float h) {
  const vec2 centre(x + w / 2 - 320, 75 - (y + (h - 7) / 2));
  engine::Text* t = engine::ui::Label(std::string("Key") + text, picture, vec2(w, h), centre, 26);
  t->setText(text);
  t->color = kInk;
  t->raycastTarget = false;
}

}  // namespace

StartGameLabel* StartGameLabel::Build(engine::GameObject& startDisplay, PauseScreen* pauseScreen) {
  // A soft dark ground, so the help reads over the lawn.
  MenuLook::Panel(&startDisplay, "Backing", vec2(700, 210), vec2(0, 6), 0x10203a90, 0xffffff30)
      ->GetComponent<engine::UIImage>()
      ->raycastTarget = false;
  engine::GameObject* keys = Picture(&startDisplay, "ButtonsPC", kKeyboardSize, Keyboard, vec2(0, 0));
  const char* wasd[] = {"W", "A", "S", "D"};
  const vec2 at[] = {{1, 0}, {0, 1}, {1, 1}, {2, 1}};
  for (int i = 0; i < 4; ++i) Letter(keys, wasd[i], 20 + at[i].x * kK, 20 + at[i].y * kK, 52, 52);
  Letter(keys, "Esc", 470, 49, 88, 52);
  engine::GameObject* pad = Picture(&startDisplay, "JoystickPC", kPadSize, Pad, vec2(0, 20));
  // Both hidden until the label wakes and shows the one for the player's controller.
  keys->SetActive(false);
  pad->SetActive(false);
  auto* label = new StartGameLabel();
  label->buttonsPC = keys;
  label->joystickPC = pad;
  label->pauseScreen = pauseScreen;
  startDisplay.AddComponent(std::unique_ptr<engine::Component>(label));
  return label;
}

void StartGameLabel::Awake() {
  root_ = this;
  changeControllerSkin();
}

void StartGameLabel::OnEnable() {
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &StartGameLabel::showPauseScreen});
  // Kept while hidden, so the help is current when it shows again.
  if (!listening_)
    EventManager::AddEventListener(ControlManager::EVENT_CHANGE_CONTROLLER,
                                   {this, &StartGameLabel::changeControllerSkin});
  listening_ = true;
}

void StartGameLabel::OnDisable() {
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &StartGameLabel::showPauseScreen});
}

void StartGameLabel::OnDestroy() {
  if (listening_)
    EventManager::RemoveEventListener(ControlManager::EVENT_CHANGE_CONTROLLER,
                                      {this, &StartGameLabel::changeControllerSkin});
  if (root_.get() == this) root_.reset();
}

void StartGameLabel::changeControllerSkin() {
  if (!buttonsPC) return;
  const bool pad = ControlManager::CurrentControllerIsGamepad();
  buttonsPC->SetActive(!pad);
  if (joystickPC) joystickPC->SetActive(pad);
}

// Opens unless both the message and the new-rank windows are up.
void StartGameLabel::showPauseScreen() {
  if (NeighbourState::WindowMessageOpened() && NeighbourState::WindowNewRankOpened()) return;
  if (pauseScreen) pauseScreen->showPause();
}

void StartGameLabel::SetState(bool visibleState) {
  if (StartGameLabel* l = root()) l->gameObject()->SetActive(visibleState);
}

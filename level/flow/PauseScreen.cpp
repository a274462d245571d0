/*
 * Builds and runs the pause screen: a veil, a title and a row of four buttons to go on, replay,
 * pick a level or go home. The scene calls Build once and hooks showPause to PauseGame, which
 * calls it when time stops. Showing and hiding work by switching the object on and off, and
 * OnEnable and OnDisable add and remove the close listener to match. Parts of the game display
 * hidden on showing are remembered in hidden_ and brought back when play goes on. The ways out of
 * the level set the normal time scale themselves instead of calling PauseGame::Play.
 */
#include "level/flow/PauseScreen.h"

#include <SDL2/SDL_keycode.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "foundation/StateItemForPlatform.h"
#include "level/flow/CounterToGamePlay.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/input/ControlManager.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/PixelCanvas.h"
#include "ui/framework/SpriteOnShow.h"

using Controls::ControlManager;

namespace {

using glm::vec2;
using glm::vec4;

constexpr int kPausePhrase = 186;
constexpr vec4 kWhite{1, 1, 1, 1};
constexpr vec4 kShade{0, 0, 0, 0.35f};

// The two icons the menus have no picture for, drawn as theirs are: white, with a soft rim.
std::shared_ptr<const engine::Sprite> PlayIcon() {
  // Drawn on the first call and shared by later ones.
  static const std::shared_ptr<const engine::Sprite> s = [] {
    PixelCanvas c(96, 96);
    c.Polygon({{34, 20}, {78, 48}, {34, 76}}, kWhite);
    c.Outline(kShade, 0.4f);
    return c.ToSprite("IconPlay");
  }();
  return s;
}

std::shared_ptr<const engine::Sprite> PauseIcon() {
  static const std::shared_ptr<const engine::Sprite> s = [] {
    PixelCanvas c(96, 96);
    c.RoundRect(28, 22, 42, 74, 3, kWhite);
    c.RoundRect(54, 22, 68, 74, 3, kWhite);
    c.Outline(kShade, 0.4f);
    return c.ToSprite("IconPause");
  }();
  return s;
}

// An icon button that shows own in place of the menu icon when one is given; icon is still needed
// to build the button.
MyGUI::Controllers::ItemGUI* Round(engine::GameObject* parent, const char* name, MenuIcons::Icon icon,
                                   const std::shared_ptr<const engine::Sprite>& own, vec2 pos, vec4 colour, float size,
                                   vec2 anchor = vec2(0.5f)) {
  auto* item = MenuLook::IconButton(parent, name, icon, pos, colour, size, anchor);
  if (own) {
    if (engine::Transform* pic = item->transform().Find("Icon")) {
      pic->gameObject()->GetComponent<engine::UIImage>()->sprite = own;
      // With no maker left, the picture set above is not replaced by the menu's when the button is
      // first shown.
      if (auto* lazy = pic->gameObject()->GetComponent<SpriteOnShow>()) lazy->make = nullptr;
    }
  }
  return item;
}

void KeyHint(engine::GameObject* parent, const char* key, vec2 pos) {
  engine::Text* t = MenuLook::Caption(parent, std::string("Key") + key, vec2(110, 30), pos, 22);
  t->setText(key);
  t->color = vec4(0.85f, 0.9f, 1, 0.75f);
  t->raycastTarget = false;
}

}  // namespace

// True only while the screen is really visible: OnEnable sets the root and OnDisable clears it,
// and a hidden parent also counts as closed.
bool PauseScreen::OpenState() {
  PauseScreen* p = root();
  return p && p->gameObject()->activeInHierarchy();
}

PauseScreen* PauseScreen::Build(engine::GameObject* canvas, CounterToGamePlay* counter,
                                const std::vector<engine::GameObject*>& gameGUI) {
  engine::GameObject* g = engine::ui::Node("PauseScreen", canvas, vec2(0), vec2(0), vec2(0.5f));
  g->GetComponent<engine::RectTransform>()->Stretch();
  // This must come before the component is added below, or OnEnable would run at once and the
  // close command would be listened to with no pause on.
  g->SetActive(false);  // built hidden: it wakes when first shown
  MenuLook::Veil(g, 0.6f);
  engine::GameObject* panel = engine::ui::Node("Panel", g, vec2(720, 360), vec2(0, 0), vec2(0.5f));
  engine::Text* title = MenuLook::Caption(panel, "Title", vec2(640, 110), vec2(0, 100), 84, kPausePhrase);
  title->color = MenuLook::kPaleText;
  auto* screen = new PauseScreen();
  for (engine::GameObject* part : gameGUI)
    if (part) screen->gameGUI.emplace_back(part);
  screen->counterGame = counter;
  screen->panel_ = panel;
  g->AddComponent(std::unique_ptr<engine::Component>(screen));
  NeighbourState::pauseScreenOpenState = [] { return PauseScreen::OpenState(); };

  struct Entry {
    const char* name;
    MenuIcons::Icon icon;
    std::shared_ptr<const engine::Sprite> own;
    vec4 colour;
    const char* key;
    void (PauseScreen::*action)();
  };
  const Entry entries[] = {
      {"Continue", MenuIcons::Icon::Next, PlayIcon(), MenuLook::kGreen, "Esc", &PauseScreen::continious},
      {"Replay", MenuIcons::Icon::Replay, nullptr, MenuLook::kOrange, "R", &PauseScreen::repeat},
      {"Levels", MenuIcons::Icon::Levels, nullptr, MenuLook::kBlue, "L", &PauseScreen::openScreenSelectLevel},
      {"Home", MenuIcons::Icon::Home, nullptr, MenuLook::kViolet, "H", &PauseScreen::goHome},
  };
  // A menu of one row: arrows or the stick move, Enter or A presses, Continue first.
  auto* menu = g->AddComponent<MyGUI::Controllers::MenuGUI>();
  for (int i = 0; i < 4; ++i) {
    const Entry& e = entries[i];
    // Four buttons 156 apart, centred on the panel: x is -234, -78, 78 and 234.
    const vec2 at(-234.0f + 156.0f * static_cast<float>(i), -40);
    MyGUI::Controllers::ItemGUI* item = Round(panel, e.name, e.icon, e.own, at, e.colour, 124);
    item->GetComponent<engine::Button>()->onClick.AddListener({screen, e.action});
    menu->addItem(item, 0, false);
    if (i == 0) {
      menu->startItem = item;
      KeyHint(panel, e.key, at + vec2(0, -90));
    }
  }
  return screen;
}

engine::GameObject* PauseScreen::BuildPauseButton(engine::GameObject* canvas) {
  engine::Button* b =
      Round(canvas, "PauseButton", MenuIcons::Icon::Next, PauseIcon(), vec2(-270, -66), MenuLook::kBlue, 84, vec2(1, 1))
          ->GetComponent<engine::Button>();
  // The PauseGame is looked up at each press, so the button may be built before it exists and does
  // nothing without one.
  b->onClick.AddListener(engine::Delegate<void()>([] {
    if (PauseGame* p = PauseGame::root()) p->pause();
  }));
  return b->gameObject();
}

void PauseScreen::OnEnable() {
  root_ = this;
  // Added during the close that opened it, so that close does not also go on.
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &PauseScreen::continious});
  startAnimateShow();
}

void PauseScreen::OnDisable() {
  // Cleared only if it is still this screen, so one that has taken over as root is left in place.
  if (root_.get() == this) root_.reset();
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &PauseScreen::continious});
}

void PauseScreen::OnDestroy() { NeighbourState::pauseScreenOpenState = nullptr; }

void PauseScreen::showPause() {
  // A pause during the countdown stops it here; otherwise the count could run out and resume play
  // behind the screen.
  if (counterGame) counterGame->gameObject()->SetActive(false);
  hideGameGUI();
  gameObject()->SetActive(true);
}

// Once the level has started, play resumes through the countdown; before that, time runs again at
// once. Switching the object off comes last and also drops the close listener, through OnDisable.
void PauseScreen::continious() {
  if (Game::Started && counterGame)
    counterGame->startCounter();
  else
    PauseGame::Play();
  showGameGUI();
  gameObject()->SetActive(false);
}

void PauseScreen::repeat() {
  // When the replay is refused nothing has changed yet, so the screen stays up and the game stays
  // paused.
  if (!LevelManager::ReplayLevel()) return;
  EventManager::DispatchEvent(GameEvents::CLEAR_DYNAMIC_LEVEL_PROGRESS);
  // The pause left the scale at 0, and the scale is global, so it has to be put back before the
  // level is left.
  setDefaultTimeScale();
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
}

// The secret level state is reset before the selection opens, so that the selection does not act
// on a leftover request.
void PauseScreen::openScreenSelectLevel() {
  setDefaultTimeScale();
  ResetSecretLevelsState();
  EventManager::DispatchEvent(GameEvents::CLEAR_DYNAMIC_LEVEL_PROGRESS);
  Game::OpenSelectionOfSet();
}

void PauseScreen::goHome() {
  ResetSecretLevelsState();
  EventManager::DispatchEvent(GameEvents::CLEAR_DYNAMIC_LEVEL_PROGRESS);
  setDefaultTimeScale();
  PreloaderGame::ShowAndLoadScene(ScenesList::MAIN_SCENE);
}

// Setting the scale also sets the physics step to 0.02 s times it.
void PauseScreen::setDefaultTimeScale() { engine::Time::setTimeScale(StateItemForPlatform::TIME_SCALE); }

void PauseScreen::ResetSecretLevelsState() {
  // The two values belong together: the level number is cleared only along with the flag that was
  // set for it.
  if (!LevelManager::AnywayOpenMainPackSelectLevelAfterComplete) return;
  LevelManager::AnywayOpenMainPackSelectLevelAfterComplete = false;
  LevelManager::AnywayOpenMainLevelAfterComplete = 0;
}

// A part that was already hidden stays so when the screen goes: the start help once play has
// begun, the coin label before the first coin.
void PauseScreen::hideGameGUI() {
  for (const auto& part : gameGUI) {
    engine::GameObject* g = part.get();
    // Since hidden parts are skipped, a second call before showGameGUI adds nothing twice. Parts
    // destroyed in the meantime are skipped as well.
    if (!g || !g->activeSelf()) continue;
    hidden_.push_back(part);
    g->SetActive(false);
  }
}

void PauseScreen::showGameGUI() {
  for (const auto& part : hidden_)
    if (engine::GameObject* g = part.get()) g->SetActive(true);
  // Emptied so that the next pause starts a fresh list and does not bring back parts that play has
  // hidden since.
  hidden_.clear();
}

// The show animation: the panel grows in from a little smaller, in real time (time stands still).
void PauseScreen::startAnimateShow() {
  // Stops a run still going from an earlier show, so two do not set the panel's scale in turn.
  StopRoutine(pop_);
  pop_ = StartRoutine(Pop());
}

engine::Routine PauseScreen::Pop() {
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // Fast at first and slower towards the end: the scale is 0.86 at step 0, 0.965 at step 4 and
    // exactly 1 at step 8.
    const float s = 0.86f + 0.14f * (1 - (1 - t) * (1 - t));
    if (panel_) panel_->transform().setLocalScale(glm::vec3(s, s, 1));
    // No wait after the last step, so the whole run takes eight waits of 0.02 s, about 0.16 s.
    if (i < kSteps) co_await engine::WaitRealSeconds(0.02);
  }
  // Forgets the finished routine, so the next show has no old handle to stop.
  pop_ = {};
}

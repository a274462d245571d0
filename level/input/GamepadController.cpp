#include "level/input/GamepadController.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Button.h"
#include "foundation/EventManager.h"
#include "foundation/PhraseLink.h"

using Type = GamepadController::TypeController;

void GamepadController::Load() {
  const int stored = engine::Storage::Current().GetInt(TYPE_CONTROLLER_KEY, 1);
  // Anything but the two schemes (a damaged value) reads as the default.
  _typeController = stored == 0 ? Type::classic : Type::recomended;
}

Type GamepadController::typeController() {
  if (_typeController == Type::none) Load();
  return _typeController;
}

void GamepadController::InitController() {
  if (Inited) return;
  Inited = true;
  Load();
}

void GamepadController::SetController(Type type) {
  if (type == Type::none) return;
  engine::Storage::Current().SetInt(TYPE_CONTROLLER_KEY, static_cast<int>(type));
  _typeController = type;
  EventManager::DispatchEvent(UPDATE_CONTROLLER);
}

bool GamepadController::FirstInited() { return engine::Storage::Current().GetInt(FIRST_INITED_CONTROLLER_KEY, 0) > 0; }

void GamepadController::SetFirstInited(bool value) {
  engine::Storage::Current().SetInt(FIRST_INITED_CONTROLLER_KEY, value ? 1 : 0);
}

std::string GamepadController::GetLabelCurrentType() {
  return Data::PhraseText(_typeController == Type::classic ? 193 : 194);
}

void GamepadController::ResetState() {
  _typeController = Type::none;
  Inited = false;
}

// ---- ControllerSelector

void ControllerSelector::UpdateState() {
  gameObject()->SetActive(typeController == GamepadController::typeController());
}

// Listening from creation on, so a hidden selector comes back when its scheme is chosen.
void ControllerSelector::Awake() {
  EventManager::AddEventListener(GamepadController::UPDATE_CONTROLLER, {this, &ControllerSelector::UpdateState});
}

void ControllerSelector::OnEnable() { UpdateState(); }

void ControllerSelector::OnDestroy() {
  EventManager::RemoveEventListener(GamepadController::UPDATE_CONTROLLER, {this, &ControllerSelector::UpdateState});
}

// ---- WindowSelectController

bool WindowSelectController::Opened() {
  WindowSelectController* w = instance_.get();
  return w && w->gameObject()->activeInHierarchy();
}

void WindowSelectController::Open() {
  if (WindowSelectController* w = instance_.get()) w->open();
}

void WindowSelectController::Awake() {
  if (instance_ && instance_.get() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void WindowSelectController::open() {
  gameObject()->SetActive(true);
  UpdateStateIcons();
}

void WindowSelectController::UpdateStateIcons() {
  const Type t = GamepadController::typeController();
  if (iconSelectClassic) iconSelectClassic->SetActive(t == Type::classic);
  if (iconSelectRecomended) iconSelectRecomended->SetActive(t == Type::recomended);
}

void WindowSelectController::Close() { gameObject()->SetActive(false); }

void WindowSelectController::SelectClassicController() { Select(Type::classic); }
void WindowSelectController::SelectRecommendedController() { Select(Type::recomended); }

void WindowSelectController::Select(Type type) {
  if (GamepadController::typeController() == type) {
    Close();
    return;
  }
  GamepadController::SetController(type);
  UpdateStateIcons();
}

// ---- ButtonSelectController

namespace {
void OpenWindow() { WindowSelectController::Open(); }
}  // namespace

void ButtonSelectController::Awake() {
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(engine::Delegate<void()>(&OpenWindow));
}

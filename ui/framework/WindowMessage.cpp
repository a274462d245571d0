/*
 * Shows story messages one at a time in a single kept window. The static calls find that window
 * through a weak reference and fill it, and each close either shows the next queued text or, when
 * none is left, runs the callback and hides the window. On waking, the kept window also hooks
 * itself into MessageLink and NeighbourState, so they can show a message or ask whether one is
 * open.
 */
#include "ui/framework/WindowMessage.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/MessageLink.h"
#include "level/flow/NeighbourState.h"
#include "level/input/ControlManager.h"
#include "ui/framework/DoctorPortraits.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/KeptWindow.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"

using Controls::ControlManager;

void WindowMessage::ShowMessage(const std::string& message, Utils::Delegates::Callback cb) {
  WindowMessage* w = instance.get();
  if (!w) return;
  // Replaces a callback still waiting from an earlier message. It is stored before the text is
  // shown and runs when a close finds the queue empty.
  w->callback = std::move(cb);
  w->showMessage(message);
}

void WindowMessage::ShowMessages(const std::vector<std::string>& messages) {
  if (WindowMessage* w = instance.get(); w && !messages.empty()) w->showMessages(messages);
}

bool WindowMessage::Opened() {
  WindowMessage* w = instance.get();
  return w && w->gameObject()->activeInHierarchy();
}

void WindowMessage::Awake() {
  // A window that is not the one kept stops here and sets no hooks.
  if (!KeepFirstWindow(this, instance)) return;
  MessageLink::SetWindow([](const std::string& text) { WindowMessage::ShowMessage(text, {}); });
  NeighbourState::windowMessageOpened = [] { return WindowMessage::Opened(); };
}

void WindowMessage::OnDestroy() {
  // Only the kept window clears the hooks, so a spare one going away does not cut off the live
  // one.
  if (instance.get() != this) return;
  MessageLink::SetWindow(nullptr);
  NeighbourState::windowMessageOpened = nullptr;
}

void WindowMessage::OnEnable() {
  // Listens only while shown, so the command does not reach a hidden window.
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &WindowMessage::close});
}
void WindowMessage::OnDisable() {
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &WindowMessage::close});
}

namespace {
std::mt19937_64& Doctors() {
  // The fixed seed gives the same order of doctors in each run until SeedDoctors sets another.
  static std::mt19937_64 source(0x0d0c70);
  return source;
}
}  // namespace

void WindowMessage::SeedDoctors(uint64_t seed) { Doctors().seed(seed); }

// Half of the texts are Dr. Varnotek's, a quarter each the other two's.
int WindowMessage::chooseDoctor() const {
  // A draw of 0.3 gives doctor 0; a draw of 0.8 leads to a second, even draw between 1 and 2.
  const float value = std::uniform_real_distribution<float>(0.0f, 1.0f)(Doctors());
  return value <= 0.5f ? 0 : std::uniform_int_distribution<int>(1, 2)(Doctors());
}

void WindowMessage::showMessage(const std::string& message) {
  doctorIndex_ = chooseDoctor();
  // The index also picks the name, so portraits must be in the order of nameDoctors. With too few
  // portraits the previous picture stays.
  if (doctor && doctorIndex_ < static_cast<int>(spritesDoctors.size())) doctor->sprite = spritesDoctors[doctorIndex_];
  if (doctorLabel) doctorLabel->setText(nameDoctors[doctorIndex_]);
  if (label) label->setText(message);
  gameObject()->SetActive(true);
}

void WindowMessage::showMessages(const std::vector<std::string>& messages) {
  if (messages.empty()) return;
  // Replaces any texts still waiting; the callback is left as it is.
  messagesQueue.assign(messages.begin(), messages.end());
  const std::string first = std::move(messagesQueue.front());
  messagesQueue.pop_front();
  showMessage(first);
}

void WindowMessage::close() {
  if (!messagesQueue.empty()) {
    // Moved into a local first, because popping destroys the queue's own string.
    const std::string next = std::move(messagesQueue.front());
    messagesQueue.pop_front();
    showMessage(next);
    return;
  }
  if (callback) {
    // Taken out and cleared before the call, so a close from inside the callback cannot run it
    // twice.
    Utils::Delegates::Callback once = std::move(callback);
    callback = {};
    once();
  }
  // The callback may have destroyed this window, so it is touched again only if still alive.
  if (alive()) gameObject()->SetActive(false);
}

WindowMessage* WindowMessage::Build(engine::GameObject* parent) {
  using glm::vec2;
  engine::GameObject* root = engine::ui::Node("WindowMessage", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  engine::GameObject* panel =
      MenuLook::Panel(root, "Panel", vec2(1120, 230), vec2(0, 140), 0x16324ff2, 0xf1faeeff, vec2(0.5f, 0));
  // The portrait in a round light frame.
  MenuLook::Picture(panel, "PortraitFrame", MenuIcons::Icon::RoundBase, vec2(186, 186), vec2(-448, 0),
                    glm::vec4(0.66f, 0.85f, 0.86f, 1));
  engine::GameObject* portrait = engine::ui::Image("Doctor", panel, vec2(150, 150), vec2(-448, 4), glm::vec4(1));
  engine::Text* name = MenuLook::Caption(panel, "DoctorName", vec2(690, 40), vec2(0, 78), 26);
  name->color = MenuLook::kGold;
  name->alignment = engine::TextAnchor::MiddleLeft;
  engine::Text* text = MenuLook::Caption(panel, "Message", vec2(690, 140), vec2(0, -22), 24);
  text->alignment = engine::TextAnchor::UpperLeft;
  MyGUI::Controllers::ItemGUI* ok =
      MenuLook::IconButton(panel, "Ok", MenuIcons::Icon::Ok, vec2(462, 0), MenuLook::kGreen, 104);

  MenuLook::ChildrenFollowReadingOrder(panel);
  auto* window = root->AddComponent<WindowMessage>();
  window->label = text;
  window->doctorLabel = name;
  window->doctor = portrait->GetComponent<engine::UIImage>();
  for (int i = 0; i < DoctorPortraits::kCount; ++i) window->spritesDoctors.push_back(DoctorPortraits::Get(i));
  ok->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowMessage::close});
  MenuLook::Menu(root, {ok});
  return window;
}

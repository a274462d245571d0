/*
 * Builds the greeting in code, shows it through a stored flag and closes it in two timed steps.
 * Build leaves the root inactive and both animators disabled. Open sets the flag and activates the
 * root; the claim button then plays the gift's clip, and after a wait Close shrinks the panel and
 * deactivates the root.
 */
#include "ui/home/WindowChristmasPresent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "level/scenery/ChristmasObject.h"
#include "text/Phrase.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuIcons.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenLook.h"

namespace {
// A missing animator or one without clips counts as length 0, so the waits below still end and the
// greeting still closes.
float FirstClipLength(const engine::Animator* a) {
  if (!a) return 0;
  const std::vector<float> lengths = a->clipLengths();
  return lengths.empty() ? 0 : lengths.front();
}
}  // namespace

bool WindowChristmasPresent::OpenedBefore() {
  // With the switch off the storage is not read, and Open returns before writing the flag, so the
  // greeting stays available for when the switch is on.
  if (!ChristmasObject::Enable) return true;
  return engine::Storage::Current().GetInt(KEY, 0) != 0;
}

void WindowChristmasPresent::SetOpenedBefore(bool shown) { engine::Storage::Current().SetInt(KEY, shown ? 1 : 0); }

void WindowChristmasPresent::Awake() {
  if (animatorClose) animatorClose->setEnabled(false);
  if (labelGift) {
    const std::string gift = Phrase::GetPhrase(1047);
    // Only the text before the first '|' is shown: "A|B" gives "A". Without a '|', find returns
    // npos and substr keeps the whole phrase.
    labelGift->setText(gift.substr(0, gift.find('|')));
  }
  if (buttonClaim) buttonClaim->SetActive(true);
}

void WindowChristmasPresent::Open() {
  if (OpenedBefore()) return;
  SetOpenedBefore(true);  // stored before anything shows: leaving early does not bring it back
  gameObject()->SetActive(true);
}

void WindowChristmasPresent::ClaimPresent() {
  if (animator) animator->setEnabled(true);
  // Hiding the button prevents a second claim from starting another closing routine.
  if (buttonClaim) buttonClaim->SetActive(false);
  StartRoutine(CloseAfterAnimations());
}

engine::Routine WindowChristmasPresent::CloseAfterAnimations() {
  // With the clip made in Build this waits 0.8 + 2.5 = 3.3 seconds. Real seconds keep the wait
  // independent of the game's time scale.
  co_await engine::WaitRealSeconds(FirstClipLength(animator) + 2.5f);
  Close();
}

void WindowChristmasPresent::Close() {
  if (animatorClose) animatorClose->setEnabled(true);
  StartRoutine(CloseAfterDelay());
}

engine::Routine WindowChristmasPresent::CloseAfterDelay() {
  // The root stays active until the shrinking clip has had its 0.4 seconds; deactivating it
  // earlier would cut the clip off.
  co_await engine::WaitRealSeconds(FirstClipLength(animatorClose));
  gameObject()->SetActive(false);
}

namespace {
// A clip that scales the object from `from` to `to`.
engine::Animator* Scaler(engine::GameObject* g, const char* name, float from, float to, float length) {
  auto* a = g->AddComponent<engine::Animator>();
  engine::AnimationClip clip;
  clip.name = name;
  clip.length = length;
  engine::TransformTrack t;
  t.scale = {{0, glm::vec3(from, from, 1)}, {length, glm::vec3(to, to, 1)}};
  clip.tracks.push_back(t);
  a->AddClip(clip);
  a->AddState(name, length);
  // Stays off until ClaimPresent or Close enables it, so neither clip runs when the greeting
  // opens.
  a->setEnabled(false);
  return a;
}
}  // namespace

WindowChristmasPresent* WindowChristmasPresent::Build(engine::GameObject* parent) {
  using glm::vec2;
  engine::GameObject* root = ScreenLook::Fill(parent, "WindowChristmasPresent");
  root->SetActive(false);
  MenuLook::Veil(root, 0.6f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(520, 420), vec2(0, 0), 0x7a1f2bf0, 0xffd166ff);
  engine::GameObject* gift = MenuLook::Picture(panel, "Gift", MenuIcons::Icon::Coin, vec2(160, 160), vec2(0, 40));
  engine::Text* label = MenuLook::Caption(panel, "Label", vec2(460, 60), vec2(0, 160), 40);
  label->color = MenuLook::kGold;
  MyGUI::Controllers::ItemGUI* claim =
      ScreenLook::TextButton(panel, "Claim", 242, vec2(0, -140), vec2(260, 70), MenuLook::kGreen, 30);
  auto* w = root->AddComponent<WindowChristmasPresent>();
  w->labelGift = label;
  w->buttonClaim = claim->gameObject();
  w->animator = Scaler(gift, "Claim", 1.0f, 1.6f, 0.8f);
  w->animatorClose = Scaler(panel, "CloseGreeting", 1.0f, 0.0f, 0.4f);
  claim->GetComponent<engine::Button>()->onClick.AddListener({w, &WindowChristmasPresent::ClaimPresent});
  MenuLook::Menu(root, {claim});
  return w;
}

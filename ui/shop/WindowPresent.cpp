/*
 * Reveals a prize in two stages on one window. Show keeps the won id in `idMower`, puts the
 * machine screen in front and starts its conveyor; OpenPresentScreen later swaps to the prize
 * screen and hands it that id. The machine holds a pointer back to the window, and the prize
 * screen's button closes it. The helper functions build both screens switched off, so Show and
 * OpenPresentScreen decide which one is seen. Build has to create the window component first,
 * because both helpers wire their parts to it.
 */
#include "ui/shop/WindowPresent.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/KeptWindow.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuIcons.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenLook.h"
#include "ui/framework/SpriteOnShow.h"
#include "ui/shop/ConveyorHand.h"
#include "ui/shop/ConveyorScreen.h"
#include "ui/shop/PresentFromConveyorScreen.h"
#include "ui/shop/PresentScreen.h"
#include "ui/shop/PrizePictures.h"

using glm::vec2;
using glm::vec4;

void WindowPresent::Awake() { KeepFirstWindow(this, instance); }

// Does nothing when no window is alive, so a caller gets no sign that the reveal was skipped.
void WindowPresent::Open(const std::string& idPack, const std::string& won) {
  if (WindowPresent* w = instance.get()) w->Show(idPack, won);
}

// Asks for activity in the whole hierarchy, so a window that is itself on but sits under a hidden
// parent counts as closed.
bool WindowPresent::Opened() {
  WindowPresent* w = instance.get();
  return w && w->gameObject()->activeInHierarchy();
}

// The prize screen is switched off here because a previous draw may have left it on: Close hides
// just the root and leaves both screens as they were. StartConveyor comes last, when the machine
// and the root above it have both been switched on.
void WindowPresent::Show(const std::string& idPack, const std::string& won) {
  idMower = won;
  conveyorScreen->gameObject()->SetActive(true);
  presentScreen->gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  conveyorScreen->StartConveyor(idPack);
}

// The id shown comes from `idMower`, kept by Show; the second argument is ignored. `namePresent`
// goes on to the prize screen together with that id.
void WindowPresent::OpenPresentScreen(const std::string& namePresent, const std::string&) {
  conveyorScreen->gameObject()->SetActive(false);
  // With no id there is nothing to reveal, so the whole window closes. The machine is already off
  // by then, and the next Show switches it on again.
  if (idMower.empty()) {
    Close();
    return;
  }
  presentScreen->ShowScreen(namePresent, idMower);
}

void WindowPresent::Close() { gameObject()->SetActive(false); }

namespace {

// Makes a sound that is cued by activation: the source plays on awake and its object is left
// inactive, so switching the object on starts the clip. With `loop` set it runs until it is
// switched off, which is how the running sound differs from the start and finish ones.
engine::GameObject* SoundObject(engine::GameObject* parent, const char* name, const char* clip, bool loop) {
  engine::GameObject* g = engine::GameObject::Create(name, &parent->transform());
  auto* s = g->AddComponent<engine::AudioSource>();
  s->setClip(engine::SoundBank::Get(clip));
  s->setLoop(loop);
  s->setPlayOnAwake(true);
  g->SetActive(false);
  return g;
}

// Builds the machine from back to front, since later children cover earlier ones: cabinet, glass,
// belt, presents, claw, then the control deck. The root is switched off at once and stays off
// until Show. The returned screen is ready for StartConveyor: its window, belt, holder, templates,
// claw, sounds and button are all set here.
ConveyorScreen* Machine(engine::GameObject* root, WindowPresent* window) {
  engine::GameObject* screen = engine::ui::Node("ConveyorScreen", root, vec2(0), vec2(0), vec2(0.5f));
  screen->GetComponent<engine::RectTransform>()->Stretch();
  screen->SetActive(false);
  // The cabinet: a glass case on a red body, lights along the top.
  MenuLook::Panel(screen, "Cabinet", vec2(1060, 700), vec2(0, 0), 0xd63b3bff, 0xffd166ff);
  engine::GameObject* glass = MenuLook::Panel(screen, "Glass", vec2(980, 560), vec2(0, 40), 0xbfe6ffff, 0xffffffff);
  // Eleven lights 90 apart run from -450 to -450 + 90 * 10 = 450, gold on the odd ones and white
  // on the even ones.
  for (int i = 0; i < 11; ++i)
    MenuLook::Picture(screen, "Light", MenuIcons::Icon::Sparkle, vec2(26, 26), vec2(-450.0f + 90.0f * i, 336),
                      i % 2 ? MenuLook::kGold : vec4(1));
  engine::GameObject* inside = engine::ui::Node("Inside", glass, vec2(960, 540), vec2(0), vec2(0.5f));
  inside->AddComponent<engine::RectMask>();
  // Heights inside count from the case's floor.
  engine::GameObject* floor = engine::ui::Node("Floor", inside, vec2(960, 0), vec2(0, -270), vec2(0.5f));
  // At 0.78 the claw's tips, 615 above the floor, show at about 480 of the case's 540 units.
  floor->transform().setLocalScale(glm::vec3(0.78f, 0.78f, 1));  // the claw's whole travel in view
  // The scaled case shows 960 / 2 / 0.78, about 615 units, to each side of the middle. The 23
  // pieces are centred from -704 to 704, so the belt runs well past both edges and its ends stay
  // hidden behind the mask.
  engine::GameObject* beltRow = engine::ui::Node("BeltRow", floor, vec2(1408, 64), vec2(0, 150), vec2(0.5f));
  for (int i = 0; i < 23; ++i)
    SpriteOnShow::On(engine::ui::Image("Piece", beltRow, vec2(64, 64), vec2(-704.0f + 64.0f * i, 0), vec4(1)),
                     PrizePictures::Belt);
  auto* conveyor = screen->AddComponent<ConveyorScreen>();
  conveyor->windowPresent = window;
  conveyor->belt = &beltRow->transform();
  engine::GameObject* holder = engine::ui::Node("Presents", floor, vec2(0), vec2(0), vec2(0.5f));
  conveyor->holder = &holder->transform();
  // The belt's top edge is 150 + 64 / 2 = 182, and half a present more puts its lower edge right
  // on the belt. At x = 700 its centre lies beyond the visible 615.
  conveyor->pointToCreatePresent = vec2(700, 182 + ConveyorScreen::kPresentSize / 2);
  // One inactive template for each kind, parked at x = 2000, far outside the mask. They are pushed
  // in the order of Kind, so an index in `presentsExample` is also a Kind value and an index in
  // `kNames`.
  for (int k = 0; k < static_cast<int>(PrizePictures::Kind::Count); ++k) {
    engine::GameObject* t = engine::ui::Image(PrizePictures::kNames[k], floor, vec2(ConveyorScreen::kPresentSize),
                                              vec2(2000, 0), vec4(1));
    // `k` is captured by value, so each template keeps its own kind after the loop has moved on.
    SpriteOnShow::On(t, [k] { return PrizePictures::Present(static_cast<PrizePictures::Kind>(k)); });
    t->setTag("ConveyorPresent");
    t->AddComponent<PresentFromConveyorScreen>();
    t->SetActive(false);
    conveyor->presentsExample.push_back(t);
  }
  // The claw hangs from its cable; its local height is the prongs' tips above the floor.
  engine::GameObject* claw = engine::ui::Node("Claw", floor, vec2(120, 150), vec2(0, 615), vec2(0.5f));
  claw->GetComponent<engine::RectTransform>()->pivot = vec2(0.5f, 0);
  // The cable's lower end is at 420 - 350 = 70, so it tucks 5 units under the top of the claw's
  // picture at 75, which is made afterwards and covers the join.
  engine::ui::Image("Cable", claw, vec2(8, 700), vec2(0, 420), vec4(0.35f, 0.38f, 0.45f, 1));
  SpriteOnShow::On(engine::ui::Image("Picture", claw, vec2(120, 150), vec2(0, 0), vec4(1)), PrizePictures::Claw);
  engine::GameObject* contact = engine::ui::Node("Contact", claw, vec2(0), vec2(0, -20), vec2(0.5f));
  auto* hand = claw->AddComponent<ConveyorHand>();
  hand->conveyorScreen = conveyor;
  hand->pointContact = &contact->transform();
  auto* clawSound = claw->AddComponent<engine::AudioSource>();
  clawSound->setClip(engine::SoundBank::Get("clawMove"));
  hand->audioSource = clawSound;
  // Claw and machine point at each other; both links are needed before the conveyor is started.
  conveyor->conveyorHand = hand;
  conveyor->SoundStart = SoundObject(screen, "SoundStart", "conveyorStart", false);
  conveyor->Sound = SoundObject(screen, "Sound", "conveyorRun", true);
  conveyor->SoundFinish = SoundObject(screen, "SoundFinish", "conveyorFinish", false);

  // The control deck under the glass: the draw's name, the button's socket (empty once the claw
  // goes down), the coin slot and the prize chute.
  engine::GameObject* deck = MenuLook::Panel(screen, "Deck", vec2(980, 96), vec2(0, -296), 0x9d2222ff, 0xffd166ff);
  engine::Text* name = MenuLook::Caption(deck, "Title", vec2(300, 60), vec2(-300, 0), 32, 237);
  name->color = MenuLook::kGold;
  MenuLook::Picture(deck, "Socket", MenuIcons::Icon::RoundBase, vec2(86), vec2(0, 0), vec4(0.25f, 0.08f, 0.1f, 1));
  engine::GameObject* slot = MenuLook::Panel(deck, "CoinSlot", vec2(90, 64), vec2(220, 0), 0x2b2d42ff, 0xc0c4ccff);
  engine::ui::Image("Slit", slot, vec2(8, 40), vec2(-18, 0), vec4(0.05f, 0.05f, 0.07f, 1));
  MenuLook::Picture(slot, "Coin", MenuIcons::Icon::Coin, vec2(34), vec2(16, 0));
  engine::GameObject* chute = MenuLook::Panel(deck, "Chute", vec2(170, 70), vec2(375, 0), 0x1b1d2aff, 0xc0c4ccff);
  engine::ui::Image("Flap", chute, vec2(150, 14), vec2(0, 22), vec4(0.55f, 0.57f, 0.62f, 1));
  // The button sits on the screen and not on the deck, at the deck's own centre (0, -296), so it
  // covers the socket exactly. Hiding the button alone is enough to bare the socket.
  MyGUI::Controllers::ItemGUI* handButton =
      ScreenLook::IconButton(screen, "Hand", ScreenIcons::Icon::Hand, vec2(0, -296), MenuLook::kGreen, 104);
  handButton->GetComponent<engine::Button>()->onClick.AddListener({conveyor, &ConveyorScreen::PushHand});
  conveyor->buttonHand = handButton->gameObject();
  auto* menu = screen->AddComponent<MyGUI::Controllers::MenuGUI>();
  menu->addItem(handButton, 0, false);
  return conveyor;
}

// Builds the prize screen, also switched off. Its "Ok" button calls Close on the window that was
// passed in, so `window` has to exist already.
PresentScreen* Prize(engine::GameObject* root, WindowPresent* window) {
  engine::GameObject* screen = engine::ui::Node("PresentScreen", root, vec2(0), vec2(0), vec2(0.5f));
  screen->GetComponent<engine::RectTransform>()->Stretch();
  screen->SetActive(false);
  MenuLook::Panel(screen, "Panel", vec2(760, 620), vec2(0, 0), 0x1d3557fa, 0xffd166ff);
  engine::Text* title = MenuLook::Caption(screen, "Title", vec2(700, 60), vec2(0, 260), 36, 237);
  title->color = MenuLook::kGold;
  SpriteOnShow::On(engine::ui::Image("Rays", screen, vec2(520, 520), vec2(0, 40), vec4(1)), PrizePictures::Rays);
  auto* prize = screen->AddComponent<PresentScreen>();
  // The opened boxes all lie on the same spot, pushed in the order of Kind so that an index in
  // `presents` matches `kNames` and the machine's templates.
  for (int k = 0; k < static_cast<int>(PrizePictures::Kind::Count); ++k) {
    engine::GameObject* box =
        engine::ui::Image(PrizePictures::kNames[k], screen, vec2(180, 180), vec2(0, -60), vec4(1));
    SpriteOnShow::On(box, [k] { return PrizePictures::OpenPresent(static_cast<PrizePictures::Kind>(k)); });
    prize->presents.push_back(box);
  }
  // Made after the boxes so that it draws over them: its lower edge at 125 - 105 = 20 dips just
  // below the box's top at -60 + 90 = 30, and the prize seems to rise out of it.
  prize->lawnmower =
      engine::ui::Image("Mower", screen, vec2(210, 210), vec2(0, 125), vec4(1))->GetComponent<engine::UIImage>();
  prize->labelName = MenuLook::Caption(screen, "Name", vec2(700, 44), vec2(0, -184), 28);
  MyGUI::Controllers::ItemGUI* ok =
      MenuLook::IconButton(screen, "Ok", MenuIcons::Icon::Ok, vec2(0, -256), MenuLook::kGreen, 88);
  ok->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowPresent::Close});
  MenuLook::Menu(screen, {ok});
  return prize;
}

}  // namespace

// The veil goes in first to lie behind both screens, and the component is added before them
// because their buttons and back pointers need it.
WindowPresent* WindowPresent::Build(engine::GameObject* parent) {
  engine::GameObject* root = engine::ui::Node("WindowPresent", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root, 0.75f);
  auto* window = root->AddComponent<WindowPresent>();
  window->conveyorScreen = Machine(root, window);
  window->presentScreen = Prize(root, window);
  return window;
}

/*
 * Builds a whole scene in code, from the camera to the buttons. The shared setup and the kept
 * windows come first, then the camera, the canvas with its backdrop, and one root object that
 * holds the picture, the caption and two icon buttons. Each button gets its behaviour from a
 * component added to it; the one defined here registers its listener in Awake and loads the scene
 * of the call. The menu is made last because it takes both finished buttons.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/PreloaderGame.h"
#include "foundation/SceneSetup.h"
#include "foundation/ScenesList.h"
#include "ui/KeptWindows.h"
#include "ui/MenuScenes.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuIcons.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenLook.h"
#include "ui/home/ButtonHome.h"
#include "ui/story/ComicArt.h"

namespace {

// Back to the president's call.
class ButtonBackToCall : public engine::Component {
 public:
  BM_CLONEABLE(ButtonBackToCall)
  void Awake() override {
    // The listener goes on the Button of the same object; without one nothing is registered.
    if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonBackToCall::Back});
  }
  void Back() { PreloaderGame::ShowAndLoadScene(ScenesList::COMMICS_BEFORE_LEVEL_018); }
};

}  // namespace

// A declined call: the sad dog says goodbye; home, or back to the phone.
void BuildSceneGameOverScene(engine::Scene&) {
  SetUpScene();
  KeptWindows::Ensure();
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  cam->AddComponent<engine::Camera>()->backgroundColor = glm::vec4(0.2f, 0.25f, 0.4f, 1);
  engine::GameObject* canvas = ScreenLook::SceneCanvas("GameOverCanvas");
  ScreenLook::Backdrop(canvas, glm::vec4(0.36f, 0.4f, 0.62f, 1), glm::vec4(0.27f, 0.3f, 0.5f, 1));
  // The content hangs under this object and not directly on the canvas, where the backdrop was
  // put.
  engine::GameObject* root = ScreenLook::Fill(canvas, "SceneGameOver");
  engine::GameObject* dog = engine::ui::Image("Dog", root, glm::vec2(300, 300), glm::vec2(0, 40), glm::vec4(1));
  dog->GetComponent<engine::UIImage>()->sprite = ComicArt::Dog(ComicArt::DogMood::Sad);
  MenuLook::Caption(root, "Goodbye", glm::vec2(1000, 90), glm::vec2(0, 250), 48, 185);
  // The two buttons mirror each other, at x -140 and 140 with the same y of -230, so moving one
  // means moving the other to keep the row even.
  MyGUI::Controllers::ItemGUI* home =
      MenuLook::IconButton(root, "Home", MenuIcons::Icon::Home, glm::vec2(-140, -230), MenuLook::kBlue, 120);
  home->gameObject()->AddComponent<ButtonHome>();
  // The icon belongs to the ScreenIcons set, so ScreenLook makes this button, while the home
  // button with its MenuIcons icon comes from MenuLook.
  MyGUI::Controllers::ItemGUI* back = ScreenLook::IconButton(root, "BackToCall", ScreenIcons::Icon::PhoneAccept,
                                                             glm::vec2(140, -230), MenuLook::kGreen, 120);
  back->gameObject()->AddComponent<ButtonBackToCall>();
  // Back is listed first although it stands to the right of home, so the order here is not the
  // order on screen.
  MenuLook::Menu(root, {back, home});
}

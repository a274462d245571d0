/*
 * Builds the celebration page by hand, with its own camera and canvas, instead of through
 * ComicStage::Build. The square, the crowd, the dog and the monster go on one panel, together with
 * a step controller that holds the objects to show at each step. ScenariousMiniGame ties the parts
 * together: it gets the dog, the cues, the steps, the final label and the button panel, and each
 * tap calls its LaunchScenarious. Objects that belong to a later moment are created here but start
 * hidden or are hidden by the step controller.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/SceneSetup.h"
#include "text/LabelFontIniter.h"
#include "text/Phrase.h"
#include "ui/KeptWindows.h"
#include "ui/MenuScenes.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenIcons.h"
#include "ui/framework/ScreenLook.h"
#include "ui/story/ComicArt.h"
#include "ui/story/ComicStage.h"
#include "ui/story/CommicsDog.h"
#include "ui/story/ControllerObjectsOnStpesCommics.h"
#include "ui/story/MongrassScene.h"
#include "ui/story/PeopleMeeting.h"
#include "ui/story/ScenariousMiniGame.h"
#include "ui/story/ScenariousPanelButtons.h"
#include "ui/story/SpikePhrases.h"
#include "ui/story/StateGameObjsMiniGame.h"
#include "ui/story/TextCommics.h"

namespace {

using glm::vec2;
using glm::vec4;

constexpr int kMedalPhrase = 1010;  // "title|description": the title
constexpr int kCheerPhrase = 170;   // the president's cheer from the stage

// An untinted picture that ignores raycasts, so the scenery never takes a tap.
engine::GameObject* Prop(engine::GameObject* parent, const std::string& name, vec2 size, vec2 pos,
                         std::shared_ptr<const engine::Sprite> sprite) {
  engine::GameObject* g = engine::ui::Image(name, parent, size, pos, vec4(1));
  auto* image = g->GetComponent<engine::UIImage>();
  image->sprite = std::move(sprite);
  image->raycastTarget = false;
  return g;
}

engine::GameObject* Mark(engine::GameObject* parent, const char* name, const char* text, vec2 pos, vec4 colour) {
  engine::Text* t = engine::ui::Label(name, parent, vec2(80, 90), pos, 72);
  t->setText(text);
  t->color = colour;
  t->raycastTarget = false;
  return t->gameObject();
}

// Spike says his line each time his bubble shows.
class SpeakOnShow : public engine::Component {
 public:
  BM_CLONEABLE(SpeakOnShow)
  void OnEnable() override {
    // OnEnable runs at each activation, so the step controller only has to activate the bubble to
    // make him speak. It needs SpikePhrases on the same object and does nothing without it.
    if (auto* s = GetComponent<SpikePhrases>()) s->showPhrase();
  }
};

}  // namespace

// The celebration after the campaign: the town square cheering, Spike and the last little
// monster in a play of three steps, the medal, then the level selection.
void BuildCommicsLevel108Medal03Scene(engine::Scene&) {
  SetUpScene();
  KeptWindows::Ensure();
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  cam->AddComponent<engine::Camera>()->backgroundColor = vec4(0.98f, 0.93f, 0.78f, 1);
  engine::GameObject* canvas = ScreenLook::SceneCanvas("ComicCanvas");
  ScreenLook::Backdrop(canvas, vec4(1.0f, 0.9f, 0.62f, 1), vec4(0.98f, 0.78f, 0.45f, 1));
  engine::GameObject* page = ScreenLook::Fill(canvas, "Page");
  engine::GameObject* panel = Prop(page, "Panel", vec2(1140, 570), vec2(0, 60), ComicArt::Get(ComicArt::Panel::Celebration));

  // The president on the stage, the crowd in front of it.
  Prop(panel, "President", vec2(110, 220), vec2(0, 40), ComicArt::Person(0));
  engine::GameObject* crowd = engine::ui::Node("Crowd", panel, vec2(1100, 200), vec2(0, -170), vec2(0.5f));
  for (int i = 0; i < 10; ++i) {
    // Ten places 110 apart run from -495 to 495, centred in the 1100-wide row, with a gap of 10
    // between figures 100 wide.
    const float x = -495 + 110 * static_cast<float>(i);
    // The figure index runs 4, 7, 6, 5 and repeats, so neighbours differ and the president's
    // figure, 0, never appears in the crowd. Odd places stand 20 lower than even ones.
    engine::GameObject* person = Prop(crowd, "Person" + std::to_string(i + 1), vec2(100, 200),
                                      vec2(x, (i % 2) ? -10.0f : 10.0f), ComicArt::Person(4 + (i * 3) % 4));
    person->AddComponent<PeopleMeeting>();
  }

  // Spike and the monster on the lawn.
  engine::GameObject* dogNode = Prop(panel, "Dog", vec2(220, 220), vec2(-300, -60), ComicArt::Dog(ComicArt::DogMood::Idle));
  engine::GameObject* monsterNode =
      Prop(panel, "Monster", vec2(190, 190), vec2(300, -70), ComicArt::MonsterProp(ComicArt::Monster::Green));
  auto* monster = monsterNode->AddComponent<MongrassScene>();
  monster->walkReach = 90;
  // A child of the dog, so it hops and turns with him.
  engine::GameObject* hearts = Mark(dogNode, "Hearts", "", vec2(80, 110), vec4(1, 0.3f, 0.45f, 1));
  // Inactive while CommicsDog is added and filled in: its Awake starts the idle routine only on an
  // active object, and by then the picture and the hearts should be in place.
  dogNode->SetActive(false);
  auto* dog = dogNode->AddComponent<CommicsDog>();
  dog->image = dogNode->GetComponent<engine::UIImage>();
  // `woof` and `sad` stay unset; the dog's Show skips empty ones.
  dog->happy = hearts;
  dogNode->SetActive(true);
  auto* cues = panel->AddComponent<StateGameObjsMiniGame>();
  cues->dog = dog;
  cues->mongrass = monster;

  // What each step adds: before the first, the president's cheer; then a fright, a question,
  // confetti that stays.
  auto* steps = panel->AddComponent<ControllerObjectsOnStpesCommics>();
  // The index is the step: 0 is shown at the start, and each nextStep moves one further, up to 3.
  steps->gameObjectsOnStep.resize(4);
  TextCommics* cheer = ComicStage::SpeechBubble(panel, "Cheer", vec2(340, 80), vec2(140, 175), -110, 30,
                                                Phrase::GetPhrase(kCheerPhrase));
  cheer->autoshowDefLabelText = true;
  // SpeechBubble returns the typed line, so its parent, the whole bubble, is stored; otherwise the
  // empty bubble would stay when the line is hidden.
  steps->gameObjectsOnStep[0].objects.push_back(cheer->transform().parent()->gameObject());
  // Placed at x -300, above the dog; the question mark below stands at 300, above the monster.
  steps->gameObjectsOnStep[1].objects.push_back(Mark(panel, "Fright", "!", vec2(-300, 80), vec4(0.9f, 0.2f, 0.2f, 1)));
  steps->gameObjectsOnStep[2].objects.push_back(Mark(panel, "Question", "?", vec2(300, 60), vec4(0.2f, 0.3f, 0.9f, 1)));
  engine::GameObject* bubble = ComicStage::DogBubble(panel, vec2(-170, 130));
  bubble->AddComponent<SpeakOnShow>();
  steps->gameObjectsOnStep[2].objects.push_back(bubble);
  steps->gameObjectsOnStep[3].ignoreHided = true;
  const vec4 confetti[] = {{0.9f, 0.2f, 0.3f, 1}, {1, 0.8f, 0.2f, 1}, {0.2f, 0.7f, 0.4f, 1}, {0.2f, 0.5f, 0.9f, 1}};
  // The pieces run from x -520 to 500 in three rows at 230, 193 and 156. Colours repeat every 4
  // pieces, rows every 3 and angles every 5, so no two of the 16 share all three.
  for (int i = 0; i < 16; ++i) {
    engine::GameObject* bit = engine::ui::Image("Confetti", panel, vec2(16, 24),
                                                vec2(-520 + 68 * static_cast<float>(i), 230 - 37 * static_cast<float>(i % 3)),
                                                confetti[i % 4]);
    bit->GetComponent<engine::UIImage>()->raycastTarget = false;
    bit->transform().setLocalEulerAngles(glm::vec3(0, 0, 25.0f * static_cast<float>(i % 5)));
    bit->SetActive(false);  // the step shows it; kept out of the hiding, it has to start hidden
    steps->gameObjectsOnStep[3].objects.push_back(bit);
  }

  // The final label: the medal and its title typed out.
  engine::GameObject* final = MenuLook::Panel(page, "FinalLabel", vec2(700, 150), vec2(0, -275), 0xfffdf4ff, 0x17121fff);
  // The medal covers x -325 to -215 and the caption -200 to 300, so they don't overlap inside the
  // 700-wide label.
  ScreenLook::Picture(final, "Medal", ScreenIcons::Icon::Medal, vec2(110, 110), vec2(-270, 0));
  engine::Text* text = engine::ui::Label("Caption", final, vec2(500, 110), vec2(50, 0), 40);
  text->color = vec4(0.09f, 0.07f, 0.12f, 1);
  text->gameObject()->AddComponent<LabelFontIniter>();
  std::string title = Phrase::GetPhrase(kMedalPhrase);
  // Keeps what stands before the bar: "A|B" gives "A". Without a bar, find returns npos and the
  // whole phrase is kept.
  title = title.substr(0, title.find('|'));
  text->setText(title);
  auto* typed = text->gameObject()->AddComponent<TextCommics>();
  typed->autoshowDefLabelText = true;
  // Hidden here and handed to ScenariousMiniGame below as its `FinalLabel`.
  final->SetActive(false);

  // The button panel that plays the next step.
  engine::GameObject* buttons = engine::ui::Node("ScenarioPanel", page, vec2(160, 160), vec2(560, -275), vec2(0.5f));
  MyGUI::Controllers::ItemGUI* tap =
      ScreenLook::IconButton(buttons, "Tap", ScreenIcons::Icon::Tap, vec2(0), MenuLook::kOrange, 120);
  MenuLook::Menu(buttons, {tap});
  auto* panelButtons = buttons->AddComponent<ScenariousPanelButtons>();
  auto* play = page->AddComponent<ScenariousMiniGame>();
  play->panelButtons = panelButtons;
  play->dog = dog;
  play->cues = cues;
  play->props = steps;
  play->FinalLabel = final;
  tap->GetComponent<engine::Button>()->onClick.AddListener({play, &ScenariousMiniGame::LaunchScenarious});
}

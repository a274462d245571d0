/*
 * Builds a comic scene from a list of panel specs and hooks up what follows it. Build lays out the
 * picture, the caption and two ways to turn the page, then fills a Commics component whose lists
 * run in panel order. The small component here watches that Commics' current index and sets off
 * the dog's bark and bubble when an alert panel comes up. ToLevelAfter and ToScene take the
 * finished Stage, so Build must run first; each attaches a component that holds the same Commics.
 */
#include "ui/story/ComicStage.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/GameSounds.h"
#include "foundation/SceneSetup.h"
#include "text/LabelFontIniter.h"
#include "ui/KeptWindows.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenLook.h"
#include "ui/story/Commics.h"
#include "ui/story/CommicsSceneStarter.h"
#include "ui/story/CommicsSceneTumblr.h"
#include "ui/story/CommicsToLevel.h"
#include "ui/story/SpikePhrases.h"
#include "ui/story/TextCommics.h"

namespace ComicStage {

using glm::vec2;
using glm::vec4;

namespace {

// Spike barks as his panel turns up, and says his line in a bubble.
class PanelBark : public engine::Component {
 public:
  // Polls the page index each frame and acts only when it changes, so a bark plays once per turn.
  // With two dog panels in a row the bark plays again, but the bubble is already on and keeps its
  // line.
  BM_CLONEABLE(PanelBark)
  engine::Weak<Commics> commics;
  // Same order and length as the panel list: news, alert, mower gives false, true, false, so the
  // bubble shows at index 1 and hides again at 2.
  std::vector<bool> barks;  // by panel
  engine::Weak<engine::AudioSource> sound;
  engine::Weak<engine::GameObject> bubble;
  void Update() override {
    const Commics* c = commics.get();
    if (!c || c->current == shown_) return;
    shown_ = c->current;
    // An index outside the list counts as a panel without the dog, which hides the bubble.
    const bool dog = shown_ >= 0 && shown_ < static_cast<int>(barks.size()) && barks[static_cast<size_t>(shown_)];
    if (dog)
      if (engine::AudioSource* a = sound.get()) a->Play();
    engine::GameObject* b = bubble.get();
    if (!b || b->activeSelf() == dog) return;
    // The bubble is switched on before its phrase is asked for, so the line starts on an active
    // object.
    b->SetActive(dog);
    if (dog)
      if (auto* line = b->GetComponent<SpikePhrases>()) line->showPhrase();
  }

 private:
  // Starts below the first index, so opening on panel 0 counts as a turn too.
  int shown_ = -1;
};

}  // namespace

// Returns the typewriter on the text, not the bubble itself; the bubble is that text's parent,
// which DogBubble relies on.
TextCommics* SpeechBubble(engine::GameObject* parent, const std::string& name, vec2 size, vec2 pos, float tailX,
                          int fontSize, const std::string& text) {
  engine::GameObject* bubble = MenuLook::Panel(parent, name + "Bubble", size, pos, 0xffffffff, 0x17121fff);
  // For a bubble 76 high, y is -38 - 20 = -58. The tail is 48 high, so it reaches up to -34, 4
  // units inside the bubble, where its open top edge joins the body.
  engine::GameObject* tail = engine::ui::Image("Tail", bubble, vec2(48, 48), vec2(tailX, -size.y / 2 - 20), vec4(1));
  tail->GetComponent<engine::UIImage>()->sprite = ComicArt::BubbleTail();
  // Runs after the tail is added so that it is covered too; taps on the bubble then reach the page
  // button beneath.
  for (auto* g : bubble->GetComponentsInChildren<engine::UIImage>(true)) g->raycastTarget = false;
  engine::Text* line = engine::ui::Label(name + "Line", bubble, size - vec2(20, 10), vec2(0), fontSize);
  line->color = vec4(0.09f, 0.07f, 0.12f, 1);
  line->raycastTarget = false;
  line->gameObject()->AddComponent<LabelFontIniter>();
  line->setText(text);  // before the typewriter takes it as its own text
  return line->gameObject()->AddComponent<TextCommics>();
}

// The bubble starts hidden; PanelBark shows it when an alert panel comes up.
engine::GameObject* DogBubble(engine::GameObject* parent, vec2 pos) {
  TextCommics* typed = SpeechBubble(parent, "Dog", vec2(300, 76), pos, -70, 26);
  engine::GameObject* bubble = typed->transform().parent()->gameObject();
  bubble->SetActive(false);
  bubble->AddComponent<SpikePhrases>()->labelCommics = typed;
  return bubble;
}

Stage Build(const std::vector<PanelSpec>& panels) {
  SetUpScene();
  KeptWindows::Ensure();
  GameSounds::Register();
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  cam->AddComponent<engine::Camera>()->backgroundColor = vec4(0.98f, 0.93f, 0.78f, 1);

  Stage s;
  s.canvas = ScreenLook::SceneCanvas("ComicCanvas");
  ScreenLook::Backdrop(s.canvas, vec4(1.0f, 0.9f, 0.62f, 1), vec4(0.98f, 0.78f, 0.45f, 1));
  s.page = ScreenLook::Fill(s.canvas, "Page");

  s.comic = ScreenLook::Fill(s.canvas, "Comic");
  // Kept off until the end of the build, so the components get their lists, caption and sounds
  // before the comic goes live.
  s.comic->SetActive(false);
  // Anywhere on the page turns it, under the panel and caption (which let the pointer through).
  engine::GameObject* area = ScreenLook::Fill(s.comic, "TapArea");
  // Fully transparent: it is there to give the button a full-page area to hit, not to be seen.
  area->AddComponent<engine::UIImage>()->color = vec4(0);
  auto* areaButton = area->AddComponent<engine::Button>();

  // 1140 x 570 keeps the 2:1 shape of the 1024 x 512 pictures, so they scale without stretching.
  engine::GameObject* panel = engine::ui::Image("Panel", s.comic, vec2(1140, 570), vec2(0, 60), vec4(1));
  panel->GetComponent<engine::UIImage>()->raycastTarget = false;

  engine::GameObject* box = MenuLook::Panel(s.comic, "CaptionBox", vec2(1000, 120), vec2(-40, -275), 0xfffdf4ff,
                                            0x17121fff);
  for (auto* g : box->GetComponentsInChildren<engine::UIImage>(true)) g->raycastTarget = false;
  engine::Text* text = engine::ui::Label("Caption", s.comic, vec2(950, 104), vec2(-40, -275), 26);
  text->color = vec4(0.09f, 0.07f, 0.12f, 1);
  text->alignment = engine::TextAnchor::MiddleLeft;
  text->raycastTarget = false;
  text->gameObject()->AddComponent<LabelFontIniter>();
  auto* typing = text->gameObject()->AddComponent<engine::AudioSource>();
  typing->setClip(engine::SoundBank::Get("typing"));
  typing->setPlayOnAwake(false);
  s.caption = text->gameObject()->AddComponent<TextCommics>();
  s.caption->audioWrite = typing;

  MyGUI::Controllers::ItemGUI* tap =
      ScreenLook::IconButton(s.comic, "Tap", ScreenIcons::Icon::Tap, vec2(550, -275), MenuLook::kOrange, 104);
  s.commics = s.comic->AddComponent<Commics>();
  s.commics->labelCommics = s.caption;
  s.commics->image = panel->GetComponent<engine::UIImage>();
  // Phrases and pictures are pushed together, so one index picks both; an entry added to one list
  // alone would shift captions against pictures.
  for (const PanelSpec& p : panels) {
    s.commics->idPhrases.push_back(p.phrase);
    s.commics->sprites.push_back(ComicArt::Get(p.picture, p.monster));
  }
  // Shows the first picture at once; with no panels there is no front element to read.
  if (!s.commics->sprites.empty()) s.commics->image.get()->sprite = s.commics->sprites.front();
  // The button and the page area call the same method, so either one turns a single page.
  tap->GetComponent<engine::Button>()->onClick.AddListener({s.commics, &Commics::next});
  areaButton->onClick.AddListener({s.commics, &Commics::next});
  MenuLook::Menu(s.comic, {tap});
  s.comic->AddComponent<CommicsSceneStarter>()->commics = s.commics;
  auto* bark = s.comic->AddComponent<PanelBark>();
  bark->commics = s.commics;
  for (const PanelSpec& p : panels) bark->barks.push_back(p.picture == ComicArt::Panel::DogAlert);
  auto* woof = s.comic->AddComponent<engine::AudioSource>();
  woof->setClip(engine::SoundBank::Get("dog"));
  woof->setPlayOnAwake(false);
  bark->sound = woof;
  // Only a comic with an alert panel gets a bubble; otherwise the reference stays empty and
  // PanelBark stops before using it.
  if (std::find(bark->barks.begin(), bark->barks.end(), true) != bark->barks.end()) {
    engine::GameObject* bubble = DogBubble(s.comic, vec2(-150, 200));
    bark->bubble = bubble;
  }
  s.comic->SetActive(true);
  return s;
}

// The number is narrowed to eight bits, so it must lie in 0..255; 256 would arrive as 0.
void ToLevelAfter(const Stage& stage, int comAfterLevelNum) {
  auto* route = stage.comic->AddComponent<CommicsToLevel>();
  route->comAfterLevelNum = static_cast<uint8_t>(comAfterLevelNum);
  route->commics = stage.commics;
}

// The component sits on an object of its own rather than on the comic, and reaches the pages
// through the shared Commics.
void ToScene(const Stage& stage, int scene) {
  engine::GameObject* g = engine::GameObject::Create("CommicsSceneTumblr");
  auto* tumblr = g->AddComponent<CommicsSceneTumblr>();
  tumblr->commics = stage.commics;
  tumblr->scene = scene;
}

}  // namespace ComicStage

/*
 * Builds the level's display in code on one canvas and returns pointers to the parts that other
 * code drives. The gauge comes first: substrates, two batteries, then the components that use
 * them. The start label, the countdown and the end text follow, the last two hidden. The clock and
 * the endless count are added last by helpers that read the canvas from the same structure, so it
 * must exist before they run.
 */
#include "level/hud/LevelHud.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "level/flow/CounterToGamePlay.h"
#include "level/hud/BatteryBarGUI.h"
#include "level/hud/BatteryGUI.h"
#include "level/hud/FuelGUI.h"
#include "level/hud/FuelGUIController.h"
#include "level/hud/GrassDynamicInfo.h"
#include "ui/framework/Label.h"
#include "ui/framework/MenuLook.h"

namespace {

using glm::vec2;
using glm::vec4;

constexpr vec4 kGreen{0.3f, 0.85f, 0.3f, 1};
constexpr vec4 kYellow{0.98f, 0.8f, 0.15f, 1};
constexpr vec4 kRed{0.92f, 0.2f, 0.15f, 1};

// The three coloured images lie on the same spot at the same size, and the bar shows one by
// switching between them. It starts green.
BatteryBarGUI* Bar(engine::GameObject* battery, const std::string& name, vec2 pos) {
  engine::GameObject* g = engine::ui::Node(name, battery, vec2(30, 44), pos, vec2(0, 0.5f));
  auto* bar = g->AddComponent<BatteryBarGUI>();
  bar->greenColor = engine::ui::Image("Green", g, vec2(30, 44), vec2(0), kGreen);
  bar->yellowColor = engine::ui::Image("Yellow", g, vec2(30, 44), vec2(0), kYellow);
  bar->redColor = engine::ui::Image("Red", g, vec2(30, 44), vec2(0), kRed);
  bar->SetGreenColor();
  return bar;
}

BatteryGUI* Battery(engine::GameObject* gauge, const std::string& name, int bars, bool additional) {
  // Each bar takes 36 units and the case adds 16: three bars give 124, three and the extra one
  // 160.
  const float width = 16.0f + 36.0f * static_cast<float>(bars + (additional ? 1 : 0));
  engine::GameObject* g = engine::ui::Node(name, gauge, vec2(width, 60), vec2(20, 0), vec2(0, 0.5f));
  // With the pivot on the left edge, batteries of different widths start at the same place, 20
  // from the gauge's left.
  g->GetComponent<engine::RectTransform>()->pivot = vec2(0, 0.5f);
  engine::ui::Image("Case", g, vec2(width, 60), vec2(0), vec4(0.12f, 0.12f, 0.14f, 0.9f));
  // Half of the tip's 8 units is added to half the case's width, so it begins where the case ends:
  // for 124 its centre is at 66 and it covers 62 to 70.
  engine::ui::Image("Tip", g, vec2(8, 24), vec2(width / 2 + 4, 0), vec4(0.12f, 0.12f, 0.14f, 0.9f));
  auto* battery = g->AddComponent<BatteryGUI>();
  // The extra bar is not counted here; it is kept apart in barAdditional.
  battery->barCount = bars;
  for (int i = 0; i < bars; ++i)
    battery->bars[i] = Bar(g, "Bar" + std::to_string(i), vec2(11 + 36.0f * static_cast<float>(i), 0));
  // The extra bar takes the next place in the row, 119 after three bars.
  if (additional) battery->barAdditional = Bar(g, "BarPowerup", vec2(11 + 36.0f * static_cast<float>(bars), 0));
  return battery;
}

Label* ClockLabel(engine::GameObject* parent, const std::string& name, vec2 size, vec2 pos, int fontSize, vec4 colour) {
  engine::Text* t = MenuLook::Caption(parent, name, size, pos, fontSize);
  t->color = colour;
  // The text takes no part in pointer hits, so touches pass it by.
  t->raycastTarget = false;
  auto* label = t->gameObject()->AddComponent<Label>();
  label->textUI = t;
  // A starting text until the first real value is set.
  label->set("00:00");
  return label;
}

void Timer(LevelHud& hud) {
  hud.timer =
      MenuLook::Panel(hud.canvas, "TimeInfo", vec2(200, 100), vec2(-120, -66), 0x10203aa8, 0xffffff40, vec2(1, 1));
  hud.timerLabel = ClockLabel(hud.timer, "Time", vec2(180, 50), vec2(0, 18), 40, MenuLook::kPaleText);
  // The best time, marked with a star.
  MenuLook::Picture(hud.timer, "BestMark", MenuIcons::Icon::StarGold, vec2(28, 28), vec2(-54, -24));
  hud.recordLabel = ClockLabel(hud.timer, "Best", vec2(110, 34), vec2(14, -24), 26, MenuLook::kGold);
}

// Top centre: a grass tile and the run's count, a star and the record, four digits each.
void EndlessCount(LevelHud& hud) {
  hud.endlessCount = MenuLook::Panel(hud.canvas, "GrassDynamicInfo", vec2(330, 64), vec2(0, -46), 0x10203aa8,
                                     0xffffff40, vec2(0.5f, 1));
  // The grass picture is a green square with a paler strip near its top: the strip is 8 high and
  // centred 11 up, so it ends at the square's edge, 15.
  engine::GameObject* tile = engine::ui::Image("Grass", hud.endlessCount, vec2(30, 30), vec2(-128, 0), kGreen);
  engine::ui::Image("Blade", tile, vec2(30, 8), vec2(0, 11), vec4(0.5f, 1, 0.45f, 1));
  Label* count = ClockLabel(hud.endlessCount, "Grass cut", vec2(130, 50), vec2(-46, 0), 40, MenuLook::kPaleText);
  MenuLook::Picture(hud.endlessCount, "RecordMark", MenuIcons::Icon::StarGold, vec2(28, 28), vec2(48, 0));
  Label* record = ClockLabel(hud.endlessCount, "Record", vec2(110, 40), vec2(112, 0), 30, MenuLook::kGold);
  // Replaces the clock-style "00:00" from ClockLabel with the four digits used for counts.
  count->set("0000");
  auto* info = hud.endlessCount->AddComponent<GrassDynamicInfo>();
  info->label = count;
  // The record is handed over as plain text, since GrassDynamicInfo writes it through the text
  // itself, while the running count goes through its Label.
  info->labelRecord = record->textUI;
}

}  // namespace

LevelHud LevelHud::Build() {
  LevelHud hud;
  hud.canvas = engine::GameObject::Create("GameGUI");
  hud.canvas->AddComponent<engine::Canvas>();

  // The gauge, top left: three substrates behind the battery, one shown at a time.
  engine::GameObject* gauge = engine::ui::Node("FuelGUI", hud.canvas, vec2(260, 84), vec2(150, -60), vec2(0, 1));
  // The three substrates share size and place and differ in colour, so switching between them
  // looks like a change of background.
  engine::GameObject* normal =
      engine::ui::Image("NormalSubstrate", gauge, vec2(250, 78), vec2(0), vec4(0.2f, 0.45f, 0.25f, 0.75f));
  engine::GameObject* yellow =
      engine::ui::Image("YellowSubstrate", gauge, vec2(250, 78), vec2(0), vec4(0.75f, 0.6f, 0.1f, 0.8f));
  engine::GameObject* red =
      engine::ui::Image("RedSubstrate", gauge, vec2(250, 78), vec2(0), vec4(0.75f, 0.12f, 0.1f, 0.85f));
  BatteryGUI* three = Battery(gauge, "Battery3Bars", 3, false);
  // "Battery4Bars" has three ordinary bars and one extra, so both batteries have a barCount of 3.
  // The fourth bar can be dropped alone when the powerup runs out.
  BatteryGUI* four = Battery(gauge, "Battery4Bars", 3, true);
  auto* controller = gauge->AddComponent<FuelGUIController>();
  // The gauge's components wake after its pictures exist.
  auto* lowSound = gauge->AddComponent<engine::AudioSource>();
  // The source has no clip yet; the gauge supplies it later and decides when it sounds.
  lowSound->setPlayOnAwake(false);
  // The gauge is made by hand so that its pictures, batteries and sound are in place before it is
  // attached. AddComponent then takes ownership, and the controller and the returned structure
  // keep plain pointers to it.
  FuelGUI* fuel = new FuelGUI();
  fuel->audioSource = lowSound;
  fuel->normalSubstrate = normal;
  fuel->yellowSubstrate = yellow;
  fuel->redSubstrate = red;
  fuel->battery3Bars = three;
  fuel->battery4Bars = four;
  gauge->AddComponent(std::unique_ptr<engine::Component>(fuel));
  // Until this is set, the controller's static calls find no gauge and return.
  controller->gui = fuel;
  hud.fuel = fuel;

  // The help pictures of the start label go here.
  hud.startLabel = engine::ui::Node("StartGameGUI", hud.canvas, vec2(700, 210), vec2(0, 10), vec2(0.5f, 0));
  auto* startRect = hud.startLabel->GetComponent<engine::RectTransform>();
  // The pivot sits at the bottom, so the scale of 0.7 shrinks the label towards its lower edge:
  // 700 by 210 becomes 490 by 147, still 10 above the screen's bottom.
  startRect->pivot = vec2(0.5f, 0);
  hud.startLabel->transform().setLocalScale(glm::vec3(0.7f, 0.7f, 1));

  engine::GameObject* counter =
      engine::ui::Node("CounterToGamePlay", hud.canvas, vec2(200, 120), vec2(0, -40), vec2(0.5f));
  hud.counterText = counter->AddComponent<engine::Text>();
  hud.counterText->fontSize = 72;
  hud.counterText->alignment = engine::TextAnchor::MiddleCenter;
  hud.counterText->raycastTarget = false;
  hud.counter = counter->AddComponent<CounterToGamePlay>();
  // Switched off once it is complete; whoever starts the countdown has to activate it.
  counter->SetActive(false);

  hud.endText = engine::ui::Label("LevelEnd", hud.canvas, vec2(1000, 120), vec2(0, 0), 36);
  // Hidden until the level's end has something to say.
  hud.endText->gameObject()->SetActive(false);
  Timer(hud);
  EndlessCount(hud);
  return hud;
}

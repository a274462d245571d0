// The battery gauge of the level's display, driven by the mower's tank: substrates, bar colours,
// dark bars, the low-battery sound heard on its source, and the power-up battery.
#include <chrono>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "level/hud/BatteryBarGUI.h"
#include "level/hud/BatteryGUI.h"
#include "level/hud/FuelGUI.h"
#include "level/hud/FuelGUIController.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using Turfers::Controllers::FuelController;

const std::string kStuck = Lawn({"__....", "......"}, {".T....", "......"}, 0, 0);

class FuelGauge : public LevelPlayFixture {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUp();
    Open(kStuck);
    gui = FuelGUIController::instance()->gui;
    // The clip is made on a worker thread, in real time.
    for (int i = 0; i < 400 && !gui->lowSoundReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(gui->lowSoundReady());
    Fuel().setNumFuel(1.0f);  // colour events follow a value written before
  }
  // The low-battery clip started just now (the source is silenced first).
  bool Beeped() const {
    const engine::AudioSource* a = gui->audioSource;
    return a && a->isPlaying() && a->clip() == engine::SoundBank::Get(FuelGUI::LOW_SOUND) && a->time() < 0.05f;
  }
  void Silence() { gui->audioSource->Stop(); }
  std::string Substrate() const {
    engine::GameObject* s = gui->shownSubstrate();
    return s ? s->name() : "none";
  }
  // Each bar's picture: "G", "Y", "R" or "-" when dark.
  std::string Bars() const {
    std::string out;
    BatteryGUI* b = gui->battery;
    auto one = [](BatteryBarGUI* bar) {
      if (!bar->Activated()) return '-';
      engine::GameObject* p = bar->shown();
      return p == bar->greenColor ? 'G' : p == bar->yellowColor ? 'Y' : p == bar->redColor ? 'R' : '?';
    };
    for (int i = 0; i < b->barCount; ++i) out += one(b->bars[i]);
    if (b->barAdditional) out += std::string("+") + one(b->barAdditional);
    return out;
  }
  FuelGUI* gui = nullptr;
};

TEST_F(FuelGauge, FollowsTheTankDown) {
  EXPECT_EQ(gui->lowPercentFuel, 0);  // the nearest whole number to 0.15
  EXPECT_EQ(Substrate(), "NormalSubstrate");
  EXPECT_EQ(Bars(), "GGG");
  FuelController& f = Fuel();
  struct Step {
    float fuel;
    const char* substrate;
    const char* bars;
    bool sound;
    int percent;
  };
  const Step steps[] = {
      {0.6f, "NormalSubstrate", "GGG", false, 60},
      {0.35f, "YellowSubstrate", "-YY", true, 35},  // crossing the middle mark
      {0.2f, "YellowSubstrate", "-YY", false, 20},
      {0.15f, "RedSubstrate", "--R", true, 15},  // crossing the low mark
      {0.004f, "RedSubstrate", "---", true, 0},  // shows 0 %: bar 2 goes dark, the sound plays
      {-0.2f, "RedSubstrate", "---", true, 0},   // again on every 0 % shown
  };
  for (const Step& s : steps) {
    Silence();
    f.setNumFuel(s.fuel);
    EXPECT_EQ(gui->percentFuel, s.percent) << s.fuel;
    EXPECT_EQ(Substrate(), s.substrate) << s.fuel;
    EXPECT_EQ(Bars(), s.bars) << s.fuel;
    EXPECT_EQ(Beeped(), s.sound) << s.fuel;
  }
  // The yellow and normal looks are refused at 0 %.
  EventManager::DispatchEvent(FuelGUI::MIDDLE_COLOR);
  EventManager::DispatchEvent(FuelGUI::NORMAL_COLOR);
  EXPECT_EQ(Substrate(), "RedSubstrate");
  // Rising from 0 % again (a continue) lights bar 2 and turns the battery red, no event needed.
  f.addFuel(0.25f);
  EXPECT_EQ(Bars(), "--R");
  EXPECT_EQ(gui->percentFuel, 25);
}

TEST_F(FuelGauge, APenaltyFlashesRedAndTheFollowUpIsSilent) {
  FuelController& f = Fuel();
  f.setNumFuel(0.2f);
  f.setNumFuel(0.17f);
  Silence();
  f.Mulct(0.1f);  // crosses 0.15: the red look with sound, then the penalty look
  EXPECT_EQ(Substrate(), "RedSubstrate");
  EXPECT_TRUE(Beeped());
  EXPECT_TRUE(gui->ignoreNexSoundBatteryLow);
  Silence();
  Run(0.3);  // the red look again, without a sound
  EXPECT_FALSE(gui->audioSource->isPlaying());
  EXPECT_FALSE(gui->ignoreNexSoundBatteryLow);
  EXPECT_EQ(Bars(), "--R");
}

TEST_F(FuelGauge, ARefillTurnsNormalButDarkBarsStayDark) {
  FuelController& f = Fuel();
  f.setNumFuel(0.3f);
  ASSERT_EQ(Bars(), "-YY");
  EventManager::DispatchEvent(FuelController::FILL_FULL_TANK);
  EXPECT_EQ(Substrate(), "NormalSubstrate");
  EXPECT_EQ(Bars(), "-GG");
  Silence();
  f.setNumFuel(0.3f);
  EXPECT_EQ(Bars(), "-YY");
  EXPECT_TRUE(Beeped());
}

TEST_F(FuelGauge, TheBatteryPowerupShowsTheBigBatteryUntilTheReserveIsSpent) {
  Turfer::ApplyPowerupFuel();
  EXPECT_EQ(gui->battery, gui->battery4Bars);
  EXPECT_TRUE(gui->battery4Bars->gameObject()->activeSelf());
  EXPECT_FALSE(gui->battery3Bars->gameObject()->activeSelf());
  EXPECT_EQ(Bars(), "GGG+G");
  FuelController& f = Fuel();
  f.setNumFuel(0.3f);
  f.Mulct(0.6f);  // the reserve pays past its end
  EXPECT_NEAR(f.numFuelPowerUp(), -0.1f, 1e-6);
  EXPECT_EQ(Bars(), "-YY+-");
  // Choosing a battery lights its ordinary bars, not the spent power-up bar.
  gui->Select4BarsBattery();
  EXPECT_EQ(Bars(), "GGG+-");
}

TEST_F(FuelGauge, AHiddenGaugeDropsValuesAndCatchesUpWhenShown) {
  gui->gameObject()->SetActive(false);
  Fuel().setNumFuel(0.5f);
  EXPECT_EQ(gui->percentFuel, 100);
  EventManager::DispatchEvent(FuelGUI::LOW_COLOR);  // refused while hidden
  gui->gameObject()->SetActive(true);
  EXPECT_EQ(gui->percentFuel, 50);
  EXPECT_EQ(Substrate(), "NormalSubstrate");
}

}  // namespace

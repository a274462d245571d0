// Night levels give the mower its lamp: a warm point light that goes where the mower goes.
#include "engine/render/Lights.h"
#include "level/mower/MowerModels.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

class NightLamp : public LevelPlayFixture {
 protected:
  static std::string Row(bool night) {
    return Lawn({"_....."}, {"......"}, 0, 0, std::string(R"("isNight": )") + (night ? "true" : "false"));
  }
  engine::Light* Lamp() { return Mower().GetComponentInChildren<engine::Light>(); }
};

TEST_F(NightLamp, OnlyNightLevelsLightTheMowerWithAWarmLamp) {
  Open(Row(false));
  EXPECT_EQ(Lamp(), nullptr);
  Open(Row(true));
  engine::Light* lamp = Lamp();
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->type, engine::LightType::Point);
  EXPECT_GT(lamp->color.r, lamp->color.b);  // warm
  EXPECT_GT(lamp->range, 2.0f);
  EXPECT_NE(Mower().transform().Find("CharacterLight(Clone)"), nullptr);
  Command(Cmd::right);
  Run(0.5);
  EXPECT_FLOAT_EQ(lamp->transform().position().x, Position().x);
}

}  // namespace

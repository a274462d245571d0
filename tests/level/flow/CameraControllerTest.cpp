// The level camera: framed by the level's limits from the first frame, so play does not swing it.
#include "level/flow/CameraController.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

class LevelCamera : public LevelPlayFixture {
 protected:
  static glm::vec3 Rig() { return engine::GameObject::Find("CameraRig")->transform().position(); }
};

TEST_F(LevelCamera, TheFirstFrameFramesTheLawnAsPlayWill) {
  // The start in the top row, the camera's z pinned lower by the level: before play the rig
  // already stands where following puts it.
  const std::string lawn = Lawn({"_.....", "......", "......"}, {"......", "......", "......"}, 0, 0,
                                R"("minXBorder": -6.8, "maxXBorder": 7.2, "minZBorder": -5.8, "maxZBorder": -5.8)");
  Open(lawn);
  const glm::vec3 before = Rig();
  EXPECT_FLOAT_EQ(before.z, -5.8f);
  EXPECT_FLOAT_EQ(before.x, -6.0f);  // over the start, within the x limits
  Command(Cmd::up);  // starts and turns up: z stays pinned, x barely moves (no swing)
  Steps(5);
  EXPECT_NEAR(Rig().x, before.x, 0.1f);
  EXPECT_FLOAT_EQ(Rig().z, before.z);
}

}  // namespace

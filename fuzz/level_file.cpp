// Level files as an attacker would write them: the checker reads each one, and a file that
// passes is built by the loader into a world of its own, one frame run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "level/flow/LevelScene.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"
#include "level/layout/LevelLook.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Above every level: a line for each bad input would be most of the time spent.
  engine::Log::SetStderrLevel(static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
  RegisterLevelKinds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  LevelFile level;
  std::vector<LevelProblem> problems;
  if (!LevelFile::Read(text, "fuzz.json", level, problems)) {
    if (problems.empty()) __builtin_trap();  // a bad file always says why
    return 0;
  }
  engine::World world;
  auto* root = engine::GameObject::Create("Level");
  LevelLoader::Build(*root, level);
  LevelLook::Dress(*root);
  world.Frame(0.02);
  return 0;
}

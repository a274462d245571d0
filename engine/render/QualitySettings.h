#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// The engine's quality levels. Level 0 draws shadows, level 1 does not.
class QualitySettings {
 public:
  struct Level {
    std::string name;
    bool shadows;
  };
  static const std::vector<Level>& levels();
  static int GetQualityLevel();
  static void SetQualityLevel(int level);  // out-of-range levels are ignored
  static bool shadows();
  static void ResetForTests();
};

// Full-screen effects, switched on and off as components on a camera's object: the render system
// applies them when the drawing camera carries them enabled.
class AntiAliasing : public Component {
 public:
  BM_CLONEABLE(AntiAliasing)
  // Off: the finished picture's edges are smoothed (cheap everywhere). On: a multisampled scene
  // buffer with this many samples.
  bool multisample = false;
  int samples = 4;
};

class Bloom : public Component {
 public:
  BM_CLONEABLE(Bloom)
  float threshold = 0.8f;
  float intensity = 0.6f;
};

}  // namespace engine

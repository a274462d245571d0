#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"
#include "level/grid/IGameElement.h"

namespace engine {
class AudioClip;
class AudioSource;
class ClipRequest;
class GameObject;
}  // namespace engine
namespace GameControllers {
class GrassController;
}

class CoinsGenerator;

// Places the level's coins one by one as the grass is cut, the last by 90 % cut, and pays the
// ones the mower takes into the stored balance.
class CoinsGenerator : public engine::Component {
 public:
  BM_CLONEABLE(CoinsGenerator)

  engine::GameObject* exampleCoin = nullptr;  // a plain coin is made when none is set
  ObjectsPool pool;
  int numCoins = 0;
  static constexpr int maxPercent = 90;
  GameControllers::GrassController* grassController = nullptr;  // the scene's when none is set
  engine::AudioSource* audioSource = nullptr;
  std::shared_ptr<engine::AudioClip> audioGenerate, audioCollect;
  // Cut percentages still to reach, ascending, one per coin not yet placed.
  std::vector<float> percents;
  int numCoinsFromScene = 0;
  int placedCount = 0;  // coins put on the lawn in this scene
  int takenCount = 0;   // coins the mower took in this scene

  static CoinsGenerator* instance() { return instance_.get(); }
  // At every cut tile: places the next coin once its threshold is reached.
  static void CheckToGenerateCoin();
  void collectCoinsFromScene(int num);
  int reward() const { return numCoinsFromScene; }

  // The thresholds for a number of coins (none for 0 or less).
  static std::vector<float> Thresholds(int numCoins);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  CoinsGenerator() = default;
  CoinsGenerator(const CoinsGenerator& o) : engine::Component(o) {}  // a copy starts empty

 private:
  void calcWhenGenerateCoins();
  // False when no cell is free: the threshold stays and a later cut tries again.
  bool generateCoin();
  void play(const std::shared_ptr<engine::AudioClip>& clip);

  static inline engine::Weak<CoinsGenerator> instance_;
  std::shared_ptr<engine::ClipRequest> generateRequest_, collectRequest_;
};

namespace CoinsLook {
// The coin's model, trigger and components on an empty object.
void BuildCoin(engine::GameObject& coin);
}  // namespace CoinsLook

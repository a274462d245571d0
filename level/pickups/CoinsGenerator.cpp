/*
 * Spreads a level's coins over the mowing and pays for those taken. Awake turns the coin count
 * into ascending cut percentages. CheckToGenerateCoin compares the first of them with the grass
 * already cut and removes it once a coin has been placed. The coin keeps a link to its generator
 * and calls collectCoinsFromScene when the mower touches it.
 */
#include "level/pickups/CoinsGenerator.h"
#include "level/pickups/Coin.h"

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Balance.h"
#include "foundation/CoinsRewardDataLevels.h"
#include "foundation/GameElementsList.h"
#include "foundation/LevelManager.h"
#include "foundation/VolumeManager.h"
#include "level/grid/GrassController.h"
#include "level/grid/LevelDataController.h"
#include "level/hud/LabelFlyManager.h"
#include "level/mower/Turfer.h"

// ---- CoinsGenerator ----

std::vector<float> CoinsGenerator::Thresholds(int numCoins) {
  std::vector<float> out;
  if (numCoins <= 0) return out;
  // Whole-number division keeps the last threshold at or below maxPercent: 4 coins give a step of
  // 90 / 4 = 22 and thresholds 22, 44, 66 and 88. A single coin comes halfway, at 45, not at the
  // very end.
  const int step = numCoins == 1 ? maxPercent / 2 : maxPercent / numCoins;
  for (int i = 1; i <= numCoins; ++i) out.push_back(static_cast<float>(step * i));
  return out;
}

void CoinsGenerator::Awake() { calcWhenGenerateCoins(); }

void CoinsGenerator::OnDestroy() {
  // Only the registered generator clears the link, so destroying another one leaves it in place.
  if (instance_.get() == this) instance_.reset();
}

void CoinsGenerator::calcWhenGenerateCoins() {
  numCoins = Data::CoinsRewardDataLevels::GetNumCoins(LevelManager::CurrentLevel(), LevelManager::CurrentType());
  if (numCoins == 0) {
    // Without coins instance_ is not set here and percents stays empty, so CheckToGenerateCoin has
    // nothing to do.
    gameObject()->SetActive(false);
    return;
  }
  percents = Thresholds(numCoins);
  if (!exampleCoin) {
    exampleCoin = engine::GameObject::Create("Coin", &transform());
    // Hidden before it gets its trigger, so the template itself can't be picked up.
    exampleCoin->SetActive(false);
    CoinsLook::BuildCoin(*exampleCoin);
  }
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource) {
    audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->setPlayOnAwake(false);
  }
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  if (!audioGenerate && engine::SoundBank::Has("coinGenerate"))
    generateRequest_ = engine::SoundBank::GetAsync("coinGenerate");
  if (!audioCollect && engine::SoundBank::Has("coinCollect"))
    collectRequest_ = engine::SoundBank::GetAsync("coinCollect");
  instance_ = this;
}

void CoinsGenerator::Update() {
  // Clips are made in the background; they play once ready.
  if (generateRequest_ && generateRequest_->isDone())
    audioGenerate = generateRequest_->clip(), generateRequest_.reset();
  // Dropping the request makes this run once per clip; until then play stays silent.
  if (collectRequest_ && collectRequest_->isDone()) audioCollect = collectRequest_->clip(), collectRequest_.reset();
}

void CoinsGenerator::CheckToGenerateCoin() {
  CoinsGenerator* g = instance();
  if (!g || !g->gameObject()->activeInHierarchy()) return;
  if (g->percents.empty()) return;
  GameControllers::GrassController* grass =
      g->grassController ? g->grassController : GameControllers::GrassController::instance();
  if (!grass) return;
  // One coin per cut tile: thresholds passed together are caught up on the next tiles.
  if (g->percents.front() <= static_cast<float>(grass->percent()) && g->generateCoin())
    g->percents.erase(g->percents.begin());
}

bool CoinsGenerator::generateCoin() {
  const auto cell = LevelDataController::GetRandomFreePos(false);
  if (!cell || !exampleCoin) return false;
  engine::GameObject* g = pool.createObject(*exampleCoin);
  if (!g) return false;
  Coin* coin = g->GetComponent<Coin>();
  if (!coin) return false;
  const glm::vec3 p = g->transform().position();
  // The move comes before busyCell, which takes the cell the coin stands on. Only x and z come
  // from the cell; the height stays the copy's own.
  g->transform().setPosition(glm::vec3(cell->x, p.y, cell->z));
  coin->initialize(this);
  coin->busyCell();
  ++placedCount;
  play(audioGenerate);
  return true;
}

void CoinsGenerator::collectCoinsFromScene(int num) {
  // Overwritten, not summed: reward() gives the latest amount, while takenCount holds the total.
  numCoinsFromScene = num;
  takenCount += num;
  play(audioCollect);
  Balance::AddCoins(num);
  LabelFlyManager::ShowLabel(std::string("+").append(std::to_string(num)), Turfer::GetPosition(),
                             LabelFlyManager::COLOR_WHITE, 64, false);
}

void CoinsGenerator::play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip || !audioSource) return;
  // One source for both clips: a new one cuts the last short.
  audioSource->setClip(clip);
  audioSource->Play();
}

// ---- look ----

namespace CoinsLook {

void BuildCoin(engine::GameObject& coin) {
  static const auto mesh = engine::Mesh::Cylinder(0.22f, 0.06f, 20);
  static const auto gold = engine::Material::Create(glm::vec4(1.0f, 0.8f, 0.15f, 1), "Coin");
  static const auto rim = engine::Material::Create(glm::vec4(0.85f, 0.6f, 0.1f, 1), "CoinRim");
  coin.setTag(GameElementsList::COIN);
  coin.transform().setPosition(glm::vec3(0, 0.35f, 0));
  // Standing on its edge, so it reads as a coin from the camera.
  engine::GameObject* face = engine::GameObject::Create("Look", &coin.transform());
  face->transform().setLocalEulerAngles(glm::vec3(90, 0, 0));
  face->AddComponent<engine::MeshRenderer>(mesh, gold);
  engine::GameObject* edge = engine::GameObject::Create("Rim", &face->transform());
  // The rim is 12 % wider than the face but 20 % thinner, so the gold stands out on both flat
  // sides with a darker ring around it.
  edge->transform().setLocalScale(glm::vec3(1.12f, 0.8f, 1.12f));
  edge->AddComponent<engine::MeshRenderer>(mesh, rim);
  auto* box = coin.AddComponent<engine::BoxCollider>(glm::vec3(0.4f, 0.4f, 0.4f), glm::vec3(0));
  box->isTrigger = true;
  coin.AddComponent<Coin>();
}

}  // namespace CoinsLook

/*
 * Shows load progress while both the component and its label are alive, and starts the target load
 * from the preloader scene.
 */
#include "foundation/PreloaderGUI.h"

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/widgets/Text.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"

void PreloaderGUI::SetProgress(float progress) {
  PreloaderGUI* gui = Instance.get();
  if (!gui) return;
  engine::Text* label = gui->labelProgress.get();
  if (!label) return;
  // NaN and infinity have no integer form, so they show as "0%".
  const double percent = std::isfinite(progress) ? std::nearbyint(static_cast<double>(progress) * 100.0) : 0.0;
  label->setText(std::to_string(static_cast<long long>(percent)) + "%");
}

void PreloaderGUI::Show() { engine::SceneManager::LoadScene(ScenesList::PRELOADER); }

void PreloaderGUI::Start() { PreloaderGame::LoadSceneNow(); }

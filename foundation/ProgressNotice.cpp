/*
 * Turns the state of the opened store into a message for the player and shows it as a panel on the
 * persistent canvas. An empty text from TextFor means there is nothing to tell, and Show does not
 * test for it.
 */
#include "foundation/ProgressNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"

std::string ProgressNotice::TextFor(const engine::Storage& store, bool hasDataFolder) {
  // Damage is tested first, so when several problems hold at once this is the one the player
  // reads.
  if (!store.movedAsideTo().empty())
    return "Your saved progress was damaged and could not be read, so the game starts afresh. The damaged file is "
           "kept as " +
           store.movedAsideTo() + ".";
  const std::string unsaved = ". What you play now is lost when the game closes.";
  if (!hasDataFolder) return "Your progress cannot be saved this time: there is no data folder" + unsaved;
  if (!store.openProblem().empty()) return "Your progress cannot be saved this time: " + store.openProblem() + unsaved;
  return "";
}

ProgressNotice* ProgressNotice::Show(const std::string& text) {
  engine::GameObject* canvas = engine::Canvas::Persistent()->gameObject();
  engine::GameObject* panel =
      engine::ui::Image("ProgressNotice", canvas, {1180, 150}, {0, -100}, {0.1f, 0.08f, 0.05f, 0.88f}, {0.5f, 1});
  engine::Text* label = engine::ui::Label("Text", panel, {1140, 130}, {0, 0}, 26);
  label->setText(text);
  label->color = {1, 0.95f, 0.8f, 1};
  auto* notice = panel->AddComponent<ProgressNotice>();
  notice->label = label;
  return notice;
}

void ProgressNotice::Update() {
  const double now = engine::Time::realtimeSinceStartup();
  // The clock starts at the first update rather than in Show; -1 marks it as not started.
  if (shownAt_ < 0) shownAt_ = now;
  // A moment first, so a key already on its way does not hide it unread.
  const bool dismissed = now - shownAt_ >= 1.0 && engine::Input::anyKeyDown();
  // With a first update at 20.0 seconds, a key counts from 21.0 and the note goes by itself at
  // 35.0.
  if (dismissed || now - shownAt_ >= kShownSeconds) engine::GameObject::Destroy(gameObject());
}

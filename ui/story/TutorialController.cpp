/*
 * Shows the tutorial texts of a level in a message window and remembers in storage that it did.
 * Awake picks the text ids from a fixed table, and destroys the object when there is nothing to
 * show. Otherwise Start waits briefly, and ShowMessage turns the ids into texts, hands them to the
 * window and stores the mark.
 */
#include "ui/story/TutorialController.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "foundation/LevelManager.h"
#include "text/Phrase.h"
#include "ui/framework/WindowMessage.h"

const std::map<int, std::vector<int>>& TutorialController::MESSAGES() {
  static const std::map<int, std::vector<int>> messages = {
      {1, {202, 203}},  {6, {204}},       {7, {205}},       {8, {206}},   {9, {209}},  {25, {212}},
      {26, {213}},      {30, {211}},      {31, {208, 210}}, {48, {214}},  {49, {215}}, {64, {216}},
      {65, {217, 218}}, {82, {219, 220}}, {83, {222}},      {100, {223}},
  };
  return messages;
}

std::string TutorialController::GetKey() {
  // Level and type are both in the key, so the same level number under another type has its own
  // mark.
  return "TUTORIAL_MESSAGES" + std::to_string(LevelManager::CurrentLevel()) + LevelManager::CurrentType();
}

bool TutorialController::Showed() { return engine::Storage::Current().GetInt(GetKey(), 0) != 0; }

void TutorialController::Awake() {
  if (LevelManager::CurrentType() == LevelManager::NORMAL_TYPE && !Showed()) {
    const auto it = MESSAGES().find(LevelManager::CurrentLevel());
    if (it != MESSAGES().end()) msgs_ = it->second;
  }
  // One test covers three cases: another level type, a level already explained, and a level with
  // no entry in the table.
  if (msgs_.empty()) engine::GameObject::Destroy(gameObject());
}

void TutorialController::Start() { StartRoutine(ShowLater()); }

engine::Routine TutorialController::ShowLater() {
  co_await engine::WaitForSeconds(kDelay);
  ShowMessage();
}

void TutorialController::ShowMessage() {
  // With no ids, no window is asked for and no mark is stored.
  if (msgs_.empty()) return;
  std::vector<std::string> texts;
  // The table's order is the order of the texts: level 31 gives 208, then 210.
  for (int id : msgs_) texts.push_back(Phrase::GetPhrase(id));
  WindowMessage::ShowMessages(texts);
  // Stored as shown only when a window showed them: without one, the next visit tries again.
  if (WindowMessage::Opened()) SetStateShowed();
}

void TutorialController::SetStateShowed() { engine::Storage::Current().SetInt(GetKey(), 1); }

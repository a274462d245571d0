#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "ui/select/ItemIPageinfo.h"

namespace engine {
class GameObject;
}

// A comic's cell: open, a click plays the comic (once); locked, it shows a padlock.
class ItemSelectCommics : public engine::Component, public ItemIPageinfo {
 public:
  BM_CLONEABLE(ItemSelectCommics)
  engine::GameObject* IconFilm = nullptr;
  engine::GameObject* IconBlock = nullptr;
  engine::GameObject* substrateUnlock = nullptr;
  engine::GameObject* substrateLock = nullptr;
  int nameScene = 0;
  uint8_t numberPage = 0;
  bool openedCommics = false;

  uint8_t NumberPage() const override { return numberPage; }
  void setNumberPage(uint8_t page) override { numberPage = page; }

  void init(int scene, bool openedState);
  void openCommicsScreen();

 private:
  bool listening_ = false;
};

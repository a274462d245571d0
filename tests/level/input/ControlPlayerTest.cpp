/*
 * Checks the keyboard source: which key gives which command, which of the two key sets is current,
 * and how labels name the keys. Pressing a key can switch the set; the switch is written to the
 * store and announced by an event, and names are read from the new set from then on. A newly
 * created source takes its set from the store. Most keys go through the fixture's Key, which runs
 * a frame for the press and another for the release.
 */
#include "tests/level/input/ControlBusFixture.h"

namespace {

TEST_F(ControlManagerTest, KeyboardBindingsGiveTheirCommands) {
  struct Case {
    SDL_Keycode key;
    Cmd cmd;
  };
  // One row for each binding, 24 in all, matching the size checked after the loop. A new binding
  // fails that check until the table's expectations are extended.
  const Case cases[] = {
      {SDLK_w, Cmd::up},
      {SDLK_s, Cmd::bottom},
      {SDLK_a, Cmd::left},
      {SDLK_d, Cmd::right},
      {SDLK_UP, Cmd::up},
      {SDLK_DOWN, Cmd::bottom},
      {SDLK_LEFT, Cmd::left},
      {SDLK_RIGHT, Cmd::right},
      {SDLK_ESCAPE, Cmd::close},
      {SDLK_RETURN, Cmd::use},
      {SDLK_KP_ENTER, Cmd::use},
      {SDLK_COMMA, Cmd::useDroneGun},
      {SDLK_PERIOD, Cmd::useFreezeTime},
      {SDLK_SLASH, Cmd::useBomb},
      {SDLK_z, Cmd::useDroneGun},
      {SDLK_x, Cmd::useFreezeTime},
      {SDLK_c, Cmd::useBomb},
      {SDLK_RSHIFT, Cmd::useBombWithDetonate},
      {SDLK_LSHIFT, Cmd::useBombWithDetonate},
      {SDLK_LALT, Cmd::useForceFieldBlue},
      {SDLK_RALT, Cmd::useForceFieldBlue},
      {SDLK_LCTRL, Cmd::useAdditionalOpportunityTurfer},
      {SDLK_RCTRL, Cmd::useAdditionalOpportunityTurfer},
      {SDLK_SPACE, Cmd::useExplosionWave},
  };
  // Sized once and never grown, because the callbacks hold the addresses of its elements.
  std::vector<Listener> ls(ControlManager::kCommandCount);
  for (int i = 0; i < ControlManager::kCommandCount; ++i) {
    ls[i].name = ControlManager::CommandName(static_cast<Cmd>(i));
    ControlManager::AddListener(static_cast<Cmd>(i), ls[i].Call());
  }
  LevelTestAccess::SetPlaying(true);  // the ability command is delivered only in play
  for (const Case& c : cases) {
    g_calls.clear();
    Key(c.key);
    // Comparing the whole list proves that a press gives exactly one command and that the release
    // adds none.
    EXPECT_EQ(g_calls, (std::vector<std::string>{ControlManager::CommandName(c.cmd)})) << SDL_GetKeyName(c.key);
  }
  LevelTestAccess::SetPlaying(false);
  EXPECT_EQ(bus_->cntrPlayer()->keyBoardCommands().size(), 24u);
  for (int i = 0; i < ControlManager::kCommandCount; ++i)
    ControlManager::RemoveListener(static_cast<Cmd>(i), ls[i].Call());
}

TEST_F(ControlManagerTest, KeySetFollowsTheLastKeyUsedAndIsStored) {
  auto label = [] { return ControlManager::GetKeyName(Cmd::up); };
  EXPECT_EQ(label(), "W");
  // The expected state after the key, building on the steps before it: the label of up, the stored
  // set (1 main, 0 alternative) and the total of switches so far.
  struct Step {
    SDL_Keycode key;
    std::string upLabel;
    int stored;  // -1: never written yet
    int events;
  };
  // The set starts as main with nothing stored. Z switches to the alternative keys, and the next
  // four presses leave that as it is. Right Ctrl goes back to main for switch 2, Down makes it 3
  // and W makes it 4. Left Ctrl gives the same command as right Ctrl, yet does not switch.
  const Step steps[] = {
      {SDLK_ESCAPE, "W", -1, 0},  // never changes the set
      {SDLK_z, "\u25B2", 0, 1},   // alternative key
      {SDLK_RETURN, "\u25B2", 0, 1}, {SDLK_SPACE, "\u25B2", 0, 1},
      {SDLK_LSHIFT, "\u25B2", 0, 1}, {SDLK_LCTRL, "\u25B2", 0, 1},  // overwritten main key: no change
      {SDLK_RCTRL, "W", 1, 2},                                      // the main key of its command
      {SDLK_DOWN, "\u25B2", 0, 3},   {SDLK_w, "W", 1, 4},
  };
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(label(), s.upLabel) << SDL_GetKeyName(s.key);
    // The default of -1 tells a value that was never written from a stored 0.
    EXPECT_EQ(store_.GetInt(Controls::ControlPlayer::MAIN_CONTROL_KEYBOARD, -1), s.stored) << SDL_GetKeyName(s.key);
    EXPECT_EQ(counter_->keyboardSet, s.events) << SDL_GetKeyName(s.key);
  }
}

TEST_F(ControlManagerTest, LabelsOfBothSets) {
  struct Case {
    Cmd cmd;
    const char* main;
    const char* alternative;
  };
  const Case cases[] = {
      {Cmd::up, "W", "\u25B2"},
      {Cmd::bottom, "S", "\u25BC"},
      {Cmd::left, "A", "\u25C0"},
      {Cmd::right, "D", "\u25B6"},
      {Cmd::close, "ESC", "ESC"},
      {Cmd::use, "Enter", "NumPad Enter"},
      {Cmd::useDroneGun, ",", "Z"},
      {Cmd::useFreezeTime, ".", "X"},
      {Cmd::useBomb, "/", "C"},
      {Cmd::useBombWithDetonate, "SHIFT", "SHIFT"},
      {Cmd::useForceFieldBlue, "ALT", "ALT"},
      {Cmd::useExplosionWave, "__", "__"},
      {Cmd::useAdditionalOpportunityTurfer, "CTRL", "CTRL"},
  };
  for (const Case& c : cases) EXPECT_EQ(ControlManager::GetKeyName(c.cmd), c.main);
  // One alternative key moves the whole set, so the names of commands that were not pressed change
  // as well. Rows with equal columns read the same in both sets.
  Key(SDLK_x);
  for (const Case& c : cases) EXPECT_EQ(ControlManager::GetKeyName(c.cmd), c.alternative);
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::close), "ESC");
  // Commands without an interface name of their own, such as up, give this fixed text.
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::up), "Add Command");
}

TEST_F(ControlManagerTest, StoredAlternativeSetIsReadAtStart) {
  engine::Storage fresh;
  fresh.SetInt(Controls::ControlPlayer::MAIN_CONTROL_KEYBOARD, 0);
  // The store is swapped before the source is created, because the saved set is read during its
  // start-up.
  engine::Storage::SetCurrent(&fresh);
  engine::GameObject* g = engine::GameObject::Create("Keyboard");
  auto* player = g->AddComponent<Controls::ControlPlayer>();
  EXPECT_FALSE(player->mainControl());
  EXPECT_EQ(player->getKeyNameToCmd(Cmd::up), "\u25B2");
  // The local store is about to go out of scope, so the fixture's store must be current again
  // before that.
  engine::Storage::SetCurrent(&store_);
}

TEST_F(ControlManagerTest, HintLabelsFollowTheSourceAndTheKeySet) {
  engine::GameObject* g = engine::GameObject::Create("Hint");
  auto* text = g->AddComponent<engine::Text>();
  // The text and command are set before the object takes ownership, since the label is already
  // filled in when AddComponent returns.
  auto* hint = new Controls::ControlInfoLabel();
  hint->label = text;
  hint->command = Cmd::up;
  g->AddComponent(std::unique_ptr<engine::Component>(hint));
  EXPECT_EQ(text->text(), "W");
  Key(SDLK_UP);  // the other key set
  EXPECT_EQ(text->text(), "\u25B2");
  // The pad: a command from it switches the label at once.
  SDL_Event e{};
  // The button pressed belongs to a different command than the hint's. It is the change of source
  // that rewrites the label, to the pad's name for up.
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.which = 5;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_X;
  engine::Input::Inject(e);
  Frame();
  EXPECT_EQ(text->text(), "LS UP");
  hint->isUserInterfaceCommand = true;
  // Setting the field does not redraw anything, so the refresh is called by hand. The label then
  // uses the interface names, where up has no entry.
  hint->changeControllerSkin();
  EXPECT_EQ(text->text(), "Add Command");
}

}  // namespace

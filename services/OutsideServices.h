#pragma once

class SettingsFile;

// The outside services of this desktop build, set up once at the game's start from the
// settings file: the clock's address, analytics, the achievements' service ids, sharing to a
// PNG file, addresses through the desktop's opener, the optional desktop notifications; and
// their objects (starters, popup, window) in every scene from then on. No ad network, social
// network or review prompt exists here: those keep their null forms.
class OutsideServices {
 public:
  static void Start(const SettingsFile& settings);
  // The persistent objects, each made when the run has none yet.
  static void CreatePersistent();
};

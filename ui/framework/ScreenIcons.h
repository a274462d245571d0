#pragma once
#include <memory>

namespace engine {
struct Sprite;
}

// The pictures of the home, level selection, shop and settings screens, drawn by code on first
// use. Most are white on a clear ground so an image's colour tints them; the ones that need
// their own colours (the monster head, the medal, the bonus lawns, the phone keys) carry them.
namespace ScreenIcons {

enum class Icon {
  Play,         // a triangle
  Gear,         // settings
  Trophy,       // achievements
  Reset,        // a bin: the stored progress goes
  Quit,         // a door with an arrow out
  BonusSets,    // three small lawns in the bonus sets' colours
  Mower,        // the campaign's tab
  Infinity,     // the endless mode's tab
  Snowflake,    // the Christmas tab
  MonsterHead,  // a boss level: a horned green head
  Hand,         // the claw machine's button
  SpeakerFull,
  SpeakerHalf,
  SpeakerMute,
  MusicNote,
  Monitor,     // the display row
  WindowMode,  // a window frame beside a full screen
  Globe,       // the language button
  Shadow,      // a sun over a cast shadow
  Smooth,      // anti-aliasing: a smooth edge over a jagged one
  Glow,        // bloom: a glowing bulb
  Medal,       // a gold medal on a ribbon
  Film,        // a comic cell
  PhoneAccept,
  PhoneDecline,
  Arrow,  // a solid arrow pointing right (page arrows turn it)
  Tap,    // a finger tapping
  Dot,    // a page dot
  SoundEffects,  // a ringing bell: the sound row
  Resolution,    // a small screen in corner brackets: the resolution row
  Displays,      // two monitors: the display row
  Window,        // a window with its title bar: the game in a window
  Count,
};

std::shared_ptr<const engine::Sprite> Get(Icon icon);

}  // namespace ScreenIcons

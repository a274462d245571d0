#pragma once
#include <string>
#include <vector>

// The game's own sounds and music, synthesised on first use and found by name through
// engine::SoundBank (and as resources: music as "Music/" + track name).
namespace GameSounds {

// Interface sounds.
inline constexpr char BUTTON[] = "button";
inline constexpr char LOCKED[] = "locked";
inline constexpr char CASH[] = "cash";
inline constexpr char NO_MONEY[] = "noMoney";

// Playlists of the music controllers (track names, "Music/" + name is the resource).
const std::vector<std::string>& MenuTracks();
const std::vector<std::string>& LevelTracks();
const std::vector<std::string>& BossLevelTracks();
const std::vector<std::string>& NewRankTracks();

// Every effect name, then every track resource path, as registered.
const std::vector<std::string>& EffectNames();
std::vector<std::string> MusicPaths();

// Registers everything with the sound bank; later calls do nothing (unless the bank was
// cleared). Cheap: nothing is rendered until it is asked for.
void Register();

}  // namespace GameSounds

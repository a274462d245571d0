#pragma once
#include <memory>

namespace engine {
struct Sprite;
}

// The comics' pictures, drawn by code in flat colours with thick dark lines: whole panels
// (backgrounds with their figures) and the props the story scenes move about. Each is drawn
// once per run and shared.
namespace ComicArt {

// The new monster a comic tells of.
enum class Monster { Green, Fast, Gold, Jumper, Spitter, Crazy };

enum class Panel {
  PresidentSpeech,  // the president at his podium under flags
  MonstersAttack,   // grass monsters over the town's lawns
  LabXtract,        // the three doctors at a leaking barrel in their lab
  HeroMower,        // the mower in a spotlight
  CheeringCrowd,    // the crowd cheering the mower on
  MonsterNews,      // the lab's screen showing the new monster
  MonsterOnLawn,    // the new monster chasing the mower
  DogAlert,         // Spike barking at the new monster
  BombDrop,         // the bomb falling on the monsters' last lawn
  BombBoom,         // its blast
  SafeLawns,        // clean striped lawns under a rainbow
  Celebration,      // the town square: flags, bunting, the stage
};

// Panel pictures are 1024 x 512.
std::shared_ptr<const engine::Sprite> Get(Panel panel, Monster monster = Monster::Green);

enum class DogMood { Idle, Woof, Happy, Sad, Dead };
std::shared_ptr<const engine::Sprite> Dog(DogMood mood);       // 256 x 256
std::shared_ptr<const engine::Sprite> MonsterProp(Monster m);  // 256 x 256
std::shared_ptr<const engine::Sprite> Person(int look);        // 128 x 256, looks 0..7
std::shared_ptr<const engine::Sprite> PhoneProp(int screen);
std::shared_ptr<const engine::Sprite> BubbleTail();            // 48 x 48, pointing down-left, its top edge open
std::shared_ptr<const engine::Sprite> BombProp();              // 256 x 320, nose down   // 256 x 448: 0 off, 1 ringing, 2 in a call

}  // namespace ComicArt

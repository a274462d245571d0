#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ui/story/ComicArt.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class Commics;
class TextCommics;

// What every comic scene has: a page with the panel picture, the caption box below it with
// its typed caption, the "Tap" button (Enter, A, a click or a touch anywhere) and the start
// 1.5 s in. Node names the tests and tools look for: "Comic", "Panel", "Caption", "Tap".
namespace ComicStage {

struct Stage {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* page = nullptr;   // everything of the scene, under the comic
  engine::GameObject* comic = nullptr;  // "Comic": the panels, the caption and the tap
  Commics* commics = nullptr;
  TextCommics* caption = nullptr;
};

struct PanelSpec {
  int phrase;
  ComicArt::Panel picture;
  ComicArt::Monster monster = ComicArt::Monster::Green;
};

// Builds the scene's camera, canvas and comic; the comic starts 1.5 s after it is first shown
// (a scene that hides it at once shows it when its story is ready: the call, the blast).
Stage Build(const std::vector<PanelSpec>& panels);

// A speech bubble ("<name>Bubble", its typed line "<name>Line", holding `text` until typed)
// with its tail under it at `tailX`.
TextCommics* SpeechBubble(engine::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 pos,
                          float tailX, int fontSize, const std::string& text = {});

// Spike's speech bubble ("DogBubble", its line "DogLine"), hidden; showing it and asking its
// SpikePhrases for the line is the scene's business.
engine::GameObject* DogBubble(engine::GameObject* parent, glm::vec2 pos);

// Leads the comic on to the campaign level after `comAfterLevelNum` when it completes.
void ToLevelAfter(const Stage& stage, int comAfterLevelNum);
// Leads the comic to a fixed scene when it completes.
void ToScene(const Stage& stage, int scene);

}  // namespace ComicStage

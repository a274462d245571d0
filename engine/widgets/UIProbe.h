#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer2D.h"

namespace engine {

class GameObject;

// A visible interface node as a test sees it.
struct UINode {
  GameObject* object = nullptr;
  std::string path;  // names from the canvas down, joined by '/'
  std::string text;  // the label's text, when the node has one
  Rect2D screen;     // bounds in screen pixels
  bool hasButton = false;
  bool interactable = false;
};

// Looks at the interface the way a player would and acts on it through the real pointer path:
// what is drawn, where, with which texts, and clicks, hovers and drags at a node's centre (so a
// covered, hidden or non-interactable button behaves as it would for a player).
class UIProbe {
 public:
  // Active nodes of enabled canvases with a non-empty area on the screen, in drawing order.
  static std::vector<UINode> Visible();
  // One line per visible node: "path [text] (x, y, w, h)".
  static std::string Dump();
  static std::vector<std::string> Texts();
  // A visible node by name or by path ("Window/Buttons/Ok"); none when no such node is shown.
  static GameObject* Find(std::string_view nameOrPath);
  static glm::vec2 Center(const GameObject* node);

  // False when the node is not shown. Touch uses a finger instead of the mouse.
  static bool Click(std::string_view nameOrPath, bool touch = false);
  static bool Hover(std::string_view nameOrPath);
  // Press at the node's centre, move by delta in steps, release.
  static bool Drag(std::string_view nameOrPath, glm::vec2 delta, int steps = 4, bool touch = false);
};

}  // namespace engine

#pragma once
#include <initializer_list>
#include <string>

#include <glm/glm.hpp>

#include "ui/framework/MenuIcons.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace MyGUI::Controllers {
class ItemGUI;
class MenuGUI;
}  // namespace MyGUI::Controllers
class ProgressbarStrip;

// The common look of the game's menus, built in code: panels, captions, and buttons that are
// menu items (a base, a bright ring while selected, the button's click sound).
namespace MenuLook {

// Button colours by the kind of action.
inline constexpr glm::vec4 kGreen{0.25f, 0.72f, 0.3f, 1};
inline constexpr glm::vec4 kOrange{0.95f, 0.55f, 0.15f, 1};
inline constexpr glm::vec4 kBlue{0.2f, 0.5f, 0.9f, 1};
inline constexpr glm::vec4 kViolet{0.58f, 0.35f, 0.85f, 1};
inline constexpr glm::vec4 kRed{0.88f, 0.28f, 0.25f, 1};
inline constexpr glm::vec4 kGold{1.0f, 0.84f, 0.25f, 1};
inline constexpr glm::vec4 kPaleText{0.93f, 0.96f, 1.0f, 1};

// A round icon button named by its action ("Next", "Close"); its click does nothing until the
// caller adds listeners to its Button.
MyGUI::Controllers::ItemGUI* IconButton(engine::GameObject* parent, const std::string& name, MenuIcons::Icon icon,
                                        glm::vec2 pos, glm::vec4 colour, float size = 112,
                                        glm::vec2 anchor = glm::vec2(0.5f));
// A rounded panel (drawn for its size) filling `size` at `pos`.
engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 pos,
                          unsigned rgba = 0x1d3557f0, unsigned border = 0xa8dadcff, glm::vec2 anchor = glm::vec2(0.5f));
// A label in the current language's face; with a phrase id it shows that phrase whenever it is
// shown, otherwise the caller sets its text.
engine::Text* Caption(engine::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 pos, int fontSize,
                      int phrase = 0, glm::vec2 anchor = glm::vec2(0.5f));
// A picture of a drawn icon.
engine::GameObject* Picture(engine::GameObject* parent, const std::string& name, MenuIcons::Icon icon, glm::vec2 size,
                            glm::vec2 pos, glm::vec4 colour = glm::vec4(1), glm::vec2 anchor = glm::vec2(0.5f));
// A menu on `root` whose one row holds the items; the first is selected when it shows.
MyGUI::Controllers::MenuGUI* Menu(engine::GameObject* root, std::initializer_list<MyGUI::Controllers::ItemGUI*> row);
// A bar on a dark ground in a pale frame, filled from the left, starting at `start`.
ProgressbarStrip* Bar(engine::GameObject* parent, glm::vec2 size, glm::vec2 pos, glm::vec4 fill, float start = 0);
// The level-end screens' panel: the windows that follow the clear take the same place, so each
// covers the one below it whole.
inline constexpr glm::vec2 kEndPanelSize{880, 580};
inline constexpr glm::vec2 kEndPanelPos{0, 10};
inline constexpr unsigned kEndPanelColour = 0x1d3557ff;

// Nodes that follow the reading order: while the interface reads right to left (Arabic) each
// takes its mirror place in its parent, so a row of labels and text buttons reads from the right.
// Pictures keep their look.
void FollowReadingOrder(std::initializer_list<engine::GameObject*> nodes);
// Every child of `parent` but the pieces that draw a panel's frame.
void ChildrenFollowReadingOrder(engine::GameObject* parent);

// A full-screen dark veil behind a window; it takes the pointer, so nothing below is pressed.
engine::GameObject* Veil(engine::GameObject* parent, float alpha = 0.55f);

}  // namespace MenuLook

#pragma once
#include <string>

#include <glm/glm.hpp>

#include "ui/framework/ScreenIcons.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace MyGUI::Controllers {
class ItemGUI;
}
class PageViewer;

// More of the menus' common look, for the full screens: wide buttons with a caption, round
// buttons with a screen icon, a full-screen canvas, a confirmation window.
namespace ScreenLook {

// A pill-shaped menu button named by its action, its caption a phrase (shown in the current
// language whenever it is shown); its click does nothing until the caller adds listeners.
MyGUI::Controllers::ItemGUI* TextButton(engine::GameObject* parent, const std::string& name, int phrase, glm::vec2 pos,
                                        glm::vec2 size, glm::vec4 colour, int fontSize = 26,
                                        glm::vec2 anchor = glm::vec2(0.5f));
// A round menu button with one of the screens' icons.
MyGUI::Controllers::ItemGUI* IconButton(engine::GameObject* parent, const std::string& name, ScreenIcons::Icon icon,
                                        glm::vec2 pos, glm::vec4 colour, float size = 112,
                                        glm::vec2 anchor = glm::vec2(0.5f));
// A picture of a screen icon.
engine::GameObject* Picture(engine::GameObject* parent, const std::string& name, ScreenIcons::Icon icon,
                            glm::vec2 size, glm::vec2 pos, glm::vec4 colour = glm::vec4(1),
                            glm::vec2 anchor = glm::vec2(0.5f));
// A scene's own canvas laid out in the given reference size.
engine::GameObject* SceneCanvas(const std::string& name, glm::vec2 reference = glm::vec2(1280, 720),
                                int sortingOrder = 0);
// A full-screen picture behind a screen: broad diagonal stripes of two colours, darker at the
// edges.
engine::GameObject* Backdrop(engine::GameObject* parent, glm::vec4 light, glm::vec4 dark);
// A row of `count` page dots, `spacing` apart, centred at `pos`: a gold dot for the page shown.
PageViewer* Dots(engine::GameObject* parent, int count, glm::vec2 pos, float spacing = 40, float dot = 30);
// A node filling its parent.
engine::GameObject* Fill(engine::GameObject* parent, const std::string& name);

}  // namespace ScreenLook

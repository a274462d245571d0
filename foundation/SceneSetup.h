#pragma once
namespace engine {
class GameObject;
}

// Every scene builder calls this once: the scene's object carrying its event bus.
engine::GameObject* CreateSceneEventManager();

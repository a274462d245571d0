#pragma once
namespace engine {
class GameObject;
}

// Every scene builder calls SetUpScene() first: the scene's event bus, and the persistent
// loader, canvas and interface camera when the process has none yet.
void SetUpScene();

// The scene's object carrying its event bus.
engine::GameObject* CreateSceneEventManager();
// The persistent objects every scene relies on, made once per process (later copies would
// destroy themselves).
void CreatePersistentShell();

#pragma once
namespace engine {
class GameObject;
}

// Every scene builder calls SetUpScene() first: the scene's event bus, and the persistent
// loader, canvas, interface camera, interface sounds and music player (with the level music
// selector) and the outside services' objects when the process has none yet.
void SetUpScene();

// The scene's object carrying its event bus.
engine::GameObject* CreateSceneEventManager();
// The persistent objects every scene relies on, made once per process (later copies would
// destroy themselves).
void CreatePersistentShell();
// The interface sound player, the music player and the level music selector, once per process.
void CreatePersistentSound();
// What the outside services need in every scene (their starters, popup and window), made by
// SetUpScene once the game's start-up has set it; nullptr: none.
void SetPersistentServices(void (*create)());

/*
 * Destroys a leaderboard button's whole game object when it awakes.
 */
#include "services/platform/Leaderboards.h"

#include "engine/core/GameObject.h"

void LeaderboardButton::Awake() { engine::GameObject::Destroy(gameObject()); }

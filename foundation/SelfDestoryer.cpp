/*
 * Destroys the whole object this component sits on, not just the component.
 */
#include "foundation/SelfDestoryer.h"

#include "engine/core/GameObject.h"

void SelfDestoryer::DestroyObj() { engine::GameObject::Destroy(gameObject()); }

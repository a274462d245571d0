#pragma once

namespace engine {
class GameObject;
}

// What cars and trains run on, built along the object's +x from 0 to the length.
namespace TrackModels {

// A two-lane road: the lane on the line x (the cars' own) and the oncoming one on its left (+z),
// a dashed white line between them, edge lines and kerbs. Two roads of opposite directions one
// unit apart share one carriageway.
void Carriageway(engine::GameObject& parent, float length);
// Two rails on sleepers on a gravel bed.
void Railway(engine::GameObject& parent, float length);

}  // namespace TrackModels

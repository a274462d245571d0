#pragma once
#include <string>

namespace engine {
class GameObject;
}

// The animals drawn in code from primitives, each facing +x with its feet on the ground, and
// their animations (the dog's, the chicken's pecking, the bird's wings, the bush's laugh). Meshes
// and materials are made once and shared by every copy.
namespace AnimalLooks {

// The red kennel with its cone roof and dark door, its door toward -z (the camera).
void Kennel(engine::GameObject& root);
// The dog: body, head, floppy ears, a wagging tail; its animator has the states "idle", "happy",
// "woof", "in", "inside" and "out", standing in front of the door and going into the kennel.
void Dog(engine::GameObject& dog);
void Pig(engine::GameObject& body);
// The chicken's body (head, comb, beak, legs); its animator pecks.
void Chicken(engine::GameObject& body);
void Fish(engine::GameObject& body);
// "Cow" or "Sheep".
void FarmAnimal(engine::GameObject& body, const std::string& model);
void Cat(engine::GameObject& body);
// The cat in steel plates with red eyes: bullets stop at it, unlike at a living cat.
void RobotCat(engine::GameObject& body);
// The bird with its two wings, whose animator flaps them on "fly".
void Bird(engine::GameObject& body);
// The bush's three looks under body, each hidden: dozing, walking, smiling; and the animator
// that shakes it with laughter on "Laugh" (calling CompleteLaugh at the end).
struct BushLooks {
  engine::GameObject* sleep = nullptr;
  engine::GameObject* walk = nullptr;
  engine::GameObject* smile = nullptr;
};
BushLooks Bush(engine::GameObject& body);
void Dung(engine::GameObject& body);

}  // namespace AnimalLooks

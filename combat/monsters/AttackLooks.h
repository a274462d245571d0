#pragma once

namespace engine {
class Animator;
class GameObject;
class ParticleEmitter;
class Transform;
}  // namespace engine

// What the attacking monsters wear over their tuft, built from primitives: the spitter's tube
// mouth and its translucent green stripe, the exploder's blinking red spots, the boxer's red
// gloves, and the bosses' crowns. The parts sit under the monster's "Body", which faces +x.
namespace AttackLooks {

// The tube mouth on the body; gives the spit's particle burst at its end.
engine::GameObject* SpitTube(engine::GameObject& body);
// The zone's look: a flat green stripe one unit long along +x, scaled by the zone.
void SpitStripe(engine::GameObject& stripe);
// Red spots round the body, blinking by their own animator.
void BlinkingSpots(engine::GameObject& body);
// Two red gloves at the body's sides.
void Gloves(engine::GameObject& body);
// A gold crown on the spitting boss, wild rolling eyes on the crazy boss, dark thorns on the
// thorn boss.
void SpittleCrown(engine::GameObject& body);
void WildEyes(engine::GameObject& body);
void ThornCrown(engine::GameObject& body);
// The thorn boss's quake dust: brown puffs round it, off until played.
engine::ParticleEmitter* Dust(engine::GameObject& monster);
// The "Shot" puff of a boss's body (the ring or volley fires at `fireAt` of `length`), and the
// boxer's jump with its landing; on the monster's own animator.
engine::Animator* ShotAnimator(engine::GameObject& monster, float length, float fireAt);
engine::Animator* JumpAnimator(engine::GameObject& monster, float length, float landAt);

}  // namespace AttackLooks

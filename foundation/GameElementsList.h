/*
 * Gives each object kind one named constant, so a misspelt kind fails to compile instead of
 * silently matching nothing. The constants are inline, so every source that includes them shares
 * one definition. They are character arrays: == between two of them compares addresses, so compare
 * through a string or string_view.
 */
#pragma once

// Kinds of level objects: the same strings are object tags and grid cell kinds (case matters).
namespace GameElementsList {
inline constexpr char GROUND[] = "Ground";
inline constexpr char TURFER[] = "Turfer";
inline constexpr char RIVAL[] = "Rival";
inline constexpr char FREE[] = "Free";
inline constexpr char BORDER_ELEMENT[] = "Border";
inline constexpr char GRASS[] = "Grass";
inline constexpr char GRASS_BLOCK_BOX_MOVING[] = "GrassBlockBoxMoving";
inline constexpr char TREE[] = "Tree";
inline constexpr char DRIFTWOOD[] = "Driftwood";
inline constexpr char IVY[] = "Ivy";
// This text also begins the next two kinds, so match whole strings: a prefix test for "Hedge"
// would catch "HedgeHide" and "HedgeButton" too.
inline constexpr char HEDGE[] = "Hedge";
inline constexpr char HEDGE_HIDE[] = "HedgeHide";
inline constexpr char HEDGE_BUTTON[] = "HedgeButton";
inline constexpr char SPRAY[] = "Spray";
inline constexpr char STONE[] = "Stone";
inline constexpr char MUD[] = "Mud";
inline constexpr char SAND[] = "Sand";
inline constexpr char WATER[] = "Water";
inline constexpr char FALL[] = "Fall";
inline constexpr char BOX[] = "Box";
inline constexpr char LASER[] = "Laser";
// The words of the text stand in another order than those of the constant.
inline constexpr char LASER_CONTACT_POINT[] = "LaserPointContact";
inline constexpr char COIN[] = "Coin";
inline constexpr char RESOURCE[] = "Resource";
inline constexpr char POWERUP[] = "Powerup";
inline constexpr char ENERGY[] = "Energy";
inline constexpr char LEVEL_CONTINUOUS[] = "LevelContinuous";
inline constexpr char SELECTOR_CHARACTER[] = "SelectorCharacter";
inline constexpr char ANIMAL[] = "Animal";
inline constexpr char CAR[] = "Car";
inline constexpr char THORNS[] = "Thorns";
inline constexpr char SWITCH[] = "Switch";
inline constexpr char FORCE_FIELD_TURFER[] = "ForceFieldTurfer";
inline constexpr char BULLET_DRONE_GUN[] = "BulletDroneGun";
inline constexpr char RIVAL_GUN[] = "RivalGun";
// The text is spelt differently from the constant here and in the next two; matching goes by the
// text.
inline constexpr char DESCTRUCTIBLE_STATIC_OBJECT[] = "DestructibleStaticObj";
inline constexpr char NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT[] = "NotDestructibleDynamicalObj";
inline constexpr char DESCTRUCTIBLE_DYNAMICAL_OBJECT[] = "DestructibleDynamicalObj";
inline constexpr char CONVEYOR_PRESENT[] = "ConveyorPresent";
inline constexpr char EXPLOSION[] = "Explosion";
inline constexpr char SHIT[] = "Shit";
}  // namespace GameElementsList

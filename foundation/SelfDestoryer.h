#pragma once
#include "engine/core/Component.h"

// Lets an animation event or a button binding remove the object it sits on.
class SelfDestoryer : public engine::Component {
 public:
  void DestroyObj();
  BM_CLONEABLE(SelfDestoryer)
};

#pragma once
#include "engine/render/Window.h"

// Options for the hidden GL window that render tests draw into (no X server needed).
inline engine::WindowOptions OffscreenWindowOptions(int width, int height) {
  engine::WindowOptions o;
  o.width = width;
  o.height = height;
  o.headless = true;
  o.vsync = false;
  return o;
}

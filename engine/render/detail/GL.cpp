#include "engine/render/detail/GL.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::gl {

#define BM_GL_DEFINE(type, name) type name = nullptr;
BM_GL_FUNCTIONS(BM_GL_DEFINE)
#undef BM_GL_DEFINE

PFNGLRELEASESHADERCOMPILERPROC ReleaseShaderCompiler = nullptr;

namespace {
bool loaded = false;
unsigned generation = 0;
}  // namespace

bool Load() {
  loaded = false;
#define BM_GL_FETCH(type, name)                                     \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
  if (!name) {                                                      \
    Log::Error(std::string("OpenGL function missing: gl") + #name); \
    return false;                                                   \
  }
  BM_GL_FUNCTIONS(BM_GL_FETCH)
#undef BM_GL_FETCH
  ReleaseShaderCompiler =
      reinterpret_cast<PFNGLRELEASESHADERCOMPILERPROC>(SDL_GL_GetProcAddress("glReleaseShaderCompiler"));
  loaded = true;
  ++generation;
  return true;
}

bool Loaded() { return loaded; }
void Unload() { loaded = false; }
unsigned Generation() { return generation; }

}  // namespace engine::gl

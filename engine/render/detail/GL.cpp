/*
 * Defines the GL function pointers and fills them by name from the current context. Load needs
 * that context made current first; Loaded then stays true until Unload or another Load. Generation
 * advances only when a Load succeeds.
 */
#include "engine/render/detail/GL.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine::gl {

#define BM_GL_DEFINE(type, name) type name = nullptr;
BM_GL_FUNCTIONS(BM_GL_DEFINE)
#undef BM_GL_DEFINE

PFNGLRELEASESHADERCOMPILERPROC ReleaseShaderCompiler = nullptr;
PFNGLCOPYIMAGESUBDATAPROC CopyImageSubData = nullptr;

namespace {
bool loaded = false;
unsigned generation = 0;
}  // namespace

bool Load() {
  loaded = false;
// The return leaves Load itself, so a missing function keeps loaded false and generation
// unchanged, while pointers fetched before it stay set.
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
  // An address alone proves nothing (some loaders hand one out for any name): the version must
  // promise the function.
  CopyImageSubData = nullptr;
  GLint major = 0, minor = 0;
  GetIntegerv(GL_MAJOR_VERSION, &major);
  GetIntegerv(GL_MINOR_VERSION, &minor);
  const char* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
  const bool es = version && std::string(version).rfind("OpenGL ES", 0) == 0;
  // Version 4.3 becomes 43 and ES 3.2 becomes 32; a 3.3 core context gives 33, so it needs the
  // extension.
  if (major * 10 + minor >= (es ? 32 : 43) || SDL_GL_ExtensionSupported("GL_ARB_copy_image"))
    CopyImageSubData = reinterpret_cast<PFNGLCOPYIMAGESUBDATAPROC>(SDL_GL_GetProcAddress("glCopyImageSubData"));
  loaded = true;
  ++generation;
  return true;
}

bool Loaded() { return loaded; }
void Unload() { loaded = false; }
unsigned Generation() { return generation; }

}  // namespace engine::gl

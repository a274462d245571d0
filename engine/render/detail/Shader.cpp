/*
 * Compiles a vertex and a fragment body into one GL program, then finds and sets its uniforms.
 * Build puts the header and the defines in front of each body, compiles both and links them; a
 * failure at any stage is logged and leaves the shader invalid. Set writes to the program in use,
 * so Use must come first, while Location asks this shader's own program.
 */
#include "engine/render/detail/Shader.h"

#include <cstring>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/detail/GL.h"

namespace engine {

Shader::~Shader() { Destroy(); }

std::string Shader::Header(bool es, bool fragment) {
  // GLSL wants #version first and #extension ahead of other code, so defines and bodies can only
  // follow this text.
  std::string h = es ? "#version 300 es\n" : "#version 330 core\n";
  // Exact per-pixel derivatives where the desktop driver has them (a driver without only warns).
  if (fragment && !es) h += "#extension GL_ARB_derivative_control : enable\n";
  // Desktop GLSL accepts (and ignores) precision statements, so both get them.
  if (fragment)
    h += "precision highp float;\nprecision highp sampler2DShadow;\n";
  else
    h += "precision highp float;\n";
  return h;
}

namespace {
unsigned Compile(const char* name, GLenum kind, const std::string& source) {
  unsigned s = gl::CreateShader(kind);
  const char* src = source.c_str();
  gl::ShaderSource(s, 1, &src, nullptr);
  gl::CompileShader(s);
  GLint ok = 0;
  gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    gl::GetShaderInfoLog(s, sizeof log - 1, nullptr, log);
    Log::Error(std::string("Shader ") + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " failed: " + log);
    gl::DeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

bool Shader::Build(const char* name, const char* vertexBody, const char* fragmentBody, bool es, const char* defines) {
  Destroy();
  unsigned vs = Compile(name, GL_VERTEX_SHADER, Header(es, false) + defines + vertexBody);
  // A failed vertex stage skips this one, so only the first error is logged.
  unsigned fs = vs ? Compile(name, GL_FRAGMENT_SHADER, Header(es, true) + defines + fragmentBody) : 0;
  if (!vs || !fs) {
    if (vs) gl::DeleteShader(vs);
    return false;
  }
  unsigned p = gl::CreateProgram();
  gl::AttachShader(p, vs);
  gl::AttachShader(p, fs);
  gl::LinkProgram(p);
  // Attached shaders are only marked here; GL frees them together with the program.
  gl::DeleteShader(vs);
  gl::DeleteShader(fs);
  GLint ok = 0;
  gl::GetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    gl::GetProgramInfoLog(p, sizeof log - 1, nullptr, log);
    Log::Error(std::string("Shader ") + name + " link failed: " + log);
    gl::DeleteProgram(p);
    return false;
  }
  program_ = p;
  generation_ = gl::Generation();
  cached_ = 0;
  return true;
}

void Shader::Destroy() {
  // A program built under another generation is not deleted: its number may name something else by
  // now.
  if (program_ && gl::Loaded() && generation_ == gl::Generation()) gl::DeleteProgram(program_);
  program_ = 0;
  cached_ = 0;
}

void Shader::Use() const { gl::UseProgram(program_); }

// Looks through up to kCache names, comparing pointers before text; a 49th name still works but
// asks GL on each call. A missing uniform caches -1, which GL ignores when set, so shader variants
// can share the calling code.
int Shader::Location(const char* uniform) {
  for (int i = 0; i < cached_; ++i)
    if (cache_[i].name == uniform || std::strcmp(cache_[i].name, uniform) == 0) return cache_[i].location;
  int loc = gl::GetUniformLocation(program_, uniform);
  if (cached_ < kCache) cache_[cached_++] = Entry{uniform, loc};
  return loc;
}

void Shader::Set(const char* u, int v) { gl::Uniform1i(Location(u), v); }
void Shader::Set(const char* u, float v) { gl::Uniform1f(Location(u), v); }
void Shader::Set(const char* u, const glm::vec2& v) { gl::Uniform2f(Location(u), v.x, v.y); }
void Shader::Set(const char* u, const glm::vec3& v) { gl::Uniform3f(Location(u), v.x, v.y, v.z); }
void Shader::Set(const char* u, const glm::vec4& v) { gl::Uniform4f(Location(u), v.x, v.y, v.z, v.w); }
void Shader::Set(const char* u, const glm::mat4& v) {
  gl::UniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace engine

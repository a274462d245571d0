#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {

// A linked GL program. Sources are written once for both desktop GL 3.3 and ES 3.0; only the
// #version line (and default precision) differs.
class Shader {
 public:
  Shader() = default;
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // defines: lines put before both bodies ("#define X 1\n").
  bool Build(const char* name, const char* vertexBody, const char* fragmentBody, bool es, const char* defines = "");
  void Destroy();
  bool valid() const { return program_ != 0; }
  void Use() const;
  unsigned program() const { return program_; }

  // Cached lookups; names must outlive the shader (string literals).
  int Location(const char* uniform);
  void Set(const char* uniform, int v);
  void Set(const char* uniform, float v);
  void Set(const char* uniform, const glm::vec2& v);
  void Set(const char* uniform, const glm::vec3& v);
  void Set(const char* uniform, const glm::vec4& v);
  void Set(const char* uniform, const glm::mat4& v);

  static std::string Header(bool es, bool fragment);

 private:
  static constexpr int kCache = 48;
  struct Entry {
    const char* name = nullptr;
    int location = -1;
  };
  unsigned program_ = 0;
  unsigned generation_ = 0;
  Entry cache_[kCache];
  int cached_ = 0;
};

}  // namespace engine

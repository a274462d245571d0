#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer2D.h"

namespace engine {

// Every texture of the process by id. Pixels stay on the CPU side as well, so textures can be
// made before a GL context exists (or with none at all) and survive a new context.
class Textures {
 public:
  static Textures& Instance();

  TextureId Create(int width, int height, const uint8_t* rgba, TextureFilter filter);
  void Update(TextureId id, int width, int height, const uint8_t* rgba);
  void UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba);
  void Destroy(TextureId id);
  bool Has(TextureId id) const { return textures_.count(id) != 0; }
  glm::ivec2 Size(TextureId id) const;
  const std::vector<uint8_t>* Pixels(TextureId id) const;

  // GL name of the texture, uploading what changed; needs a current context. 0 for unknown ids
  // (callers bind their white texture then).
  unsigned Bind(TextureId id);
  // The context went away: GL names are no longer valid; pictures are uploaded again on use.
  void ForgetGL();
  // Deletes the GL names (context still current).
  void ReleaseGL();
  // Counts every change to any picture: an unchanged count means nothing needs drawing again.
  uint64_t changes() const { return changes_; }

 private:
  struct Entry {
    int width = 0, height = 0;
    TextureFilter filter = TextureFilter::Nearest;
    std::vector<uint8_t> pixels;
    unsigned gl = 0;
    bool dirtyAll = true;
    int dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0;  // dirty region when not dirtyAll (empty when dx1 <= dx0)
  };
  std::unordered_map<TextureId, Entry> textures_;
  TextureId next_ = 1;
  uint64_t changes_ = 0;
};

}  // namespace engine

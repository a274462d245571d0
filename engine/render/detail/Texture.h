#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Renderer2D.h"

namespace engine {

// Every texture of the process by id. Pixels wait on the CPU side until the texture is first
// uploaded, so textures can be made before a GL context exists (or with none at all); after that
// the driver's copy is the only one, read back when the context is about to go away so the
// pictures survive a new one.
class Textures {
 public:
  static Textures& Instance();

  TextureId Create(int width, int height, const uint8_t* rgba, TextureFilter filter);
  void Update(TextureId id, int width, int height, const uint8_t* rgba);
  void UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba);
  void Destroy(TextureId id);
  bool Has(TextureId id) const { return textures_.count(id) != 0; }
  glm::ivec2 Size(TextureId id) const;
  // The picture as it is now, rows top to bottom (read back from GL when only the driver holds
  // it, which needs the context current); empty for unknown ids.
  std::vector<uint8_t> Pixels(TextureId id);
  // Bytes of pixels held on the CPU side (pictures not uploaded yet, regions waiting), as
  // allocated.
  size_t cpuBytes() const;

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
  // A changed rectangle of a texture whose pixels only the driver holds.
  struct Region {
    int x, y, width, height;
    std::vector<uint8_t> rgba;
  };
  struct Entry {
    int width = 0, height = 0;
    TextureFilter filter = TextureFilter::Nearest;
    std::vector<uint8_t> pixels;  // empty once uploaded
    unsigned gl = 0;
    bool dirtyAll = true;
    std::vector<Region> pending;  // waiting for the next bind, in the order they came
  };
  // Sends the regions waiting to the texture bound now, in the order they came.
  static void UploadPending(Entry& e);
  // Reads a texture's pixels back from the driver (its GL name is valid and current).
  static std::vector<uint8_t> ReadBack(const Entry& e);
  std::unordered_map<TextureId, Entry> textures_;
  TextureId next_ = 1;
  uint64_t changes_ = 0;
};

}  // namespace engine

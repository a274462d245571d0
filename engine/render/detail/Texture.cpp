#include "engine/render/detail/Texture.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/detail/GL.h"

namespace engine {

Textures& Textures::Instance() {
  static Textures instance;
  return instance;
}

TextureId Textures::Create(int width, int height, const uint8_t* rgba, TextureFilter filter) {
  ++changes_;
  TextureId id = next_++;
  Entry& e = textures_[id];
  e.filter = filter;
  Update(id, width, height, rgba);
  return id;
}

void Textures::Update(TextureId id, int width, int height, const uint8_t* rgba) {
  ++changes_;
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  Entry& e = it->second;
  width = std::max(width, 0);
  height = std::max(height, 0);
  size_t bytes = static_cast<size_t>(width) * height * 4;
  e.width = width;
  e.height = height;
  e.pixels.resize(bytes);
  if (rgba && bytes)
    std::memcpy(e.pixels.data(), rgba, bytes);
  else
    std::fill(e.pixels.begin(), e.pixels.end(), 0);
  e.dirtyAll = true;
}

void Textures::UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
  ++changes_;
  auto it = textures_.find(id);
  if (it == textures_.end() || !rgba || width <= 0 || height <= 0) return;
  Entry& e = it->second;
  if (x < 0 || y < 0 || x + width > e.width || y + height > e.height) {
    Log::Warning("Texture region outside the texture: " + std::to_string(id));
    return;
  }
  for (int row = 0; row < height; ++row)
    std::memcpy(&e.pixels[(static_cast<size_t>(y + row) * e.width + x) * 4],
                rgba + static_cast<size_t>(row) * width * 4, static_cast<size_t>(width) * 4);
  if (e.dirtyAll) return;
  if (e.dx1 <= e.dx0) {
    e.dx0 = x, e.dy0 = y, e.dx1 = x + width, e.dy1 = y + height;
  } else {
    e.dx0 = std::min(e.dx0, x), e.dy0 = std::min(e.dy0, y);
    e.dx1 = std::max(e.dx1, x + width), e.dy1 = std::max(e.dy1, y + height);
  }
}

void Textures::Destroy(TextureId id) {
  ++changes_;
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  if (it->second.gl && gl::Loaded()) gl::DeleteTextures(1, &it->second.gl);
  textures_.erase(it);
}

glm::ivec2 Textures::Size(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? glm::ivec2(0) : glm::ivec2(it->second.width, it->second.height);
}

const std::vector<uint8_t>* Textures::Pixels(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : &it->second.pixels;
}

unsigned Textures::Bind(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return 0;
  Entry& e = it->second;
  if (!e.gl) {
    gl::GenTextures(1, &e.gl);
    e.dirtyAll = true;
  }
  gl::BindTexture(GL_TEXTURE_2D, e.gl);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (e.dirtyAll) {
    GLint f = e.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    // Repeat so a material's texture scale can tile it.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(e.width, 1), std::max(e.height, 1), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, e.width && e.height ? e.pixels.data() : nullptr);
    e.dirtyAll = false;
    e.dx0 = e.dx1 = 0;
  } else if (e.dx1 > e.dx0) {
    gl::PixelStorei(GL_UNPACK_ROW_LENGTH, e.width);
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, e.dx0, e.dy0, e.dx1 - e.dx0, e.dy1 - e.dy0, GL_RGBA, GL_UNSIGNED_BYTE,
                      &e.pixels[(static_cast<size_t>(e.dy0) * e.width + e.dx0) * 4]);
    gl::PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    e.dx0 = e.dx1 = 0;
  }
  return e.gl;
}

void Textures::ForgetGL() {
  for (auto& [id, e] : textures_) {
    e.gl = 0;
    e.dirtyAll = true;
  }
}

void Textures::ReleaseGL() {
  if (gl::Loaded())
    for (auto& [id, e] : textures_)
      if (e.gl) gl::DeleteTextures(1, &e.gl);
  ForgetGL();
}

}  // namespace engine

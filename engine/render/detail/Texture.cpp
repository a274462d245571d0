/*
 * Keeps RGBA pictures by id and moves each between CPU memory and a GL texture. dirtyAll says who
 * holds the picture: while it is set, pixels is complete and pending is empty; once Bind has
 * uploaded it, pixels is empty and later region changes queue in pending. Update sets it again,
 * and ReleaseGL does so after reading the picture back. Call ReleaseGL while the context still
 * lives, since ForgetGL alone blanks pictures that only the driver held.
 */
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

// Replaces the whole picture, size included; an existing GL name stays and gets new storage on the
// next Bind. A null rgba gives transparent black, and negative sizes count as 0.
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
  // The new picture covers these older regions, which might not even fit its size.
  e.pending.clear();
  e.dirtyAll = true;
}

void Textures::UpdateRegion(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
  ++changes_;
  auto it = textures_.find(id);
  if (it == textures_.end() || !rgba || width <= 0 || height <= 0) return;
  Entry& e = it->second;
  // Refused whole, not clipped: in a texture 4 wide, x = 3 with width 2 ends at 5.
  if (x < 0 || y < 0 || x + width > e.width || y + height > e.height) {
    Log::Warning("Texture region outside the texture: " + std::to_string(id));
    return;
  }
  const size_t row = static_cast<size_t>(width) * 4;
  if (e.dirtyAll) {
    // Not uploaded yet: the whole picture goes up on the next bind.
    for (int r = 0; r < height; ++r)
      std::memcpy(&e.pixels[(static_cast<size_t>(y + r) * e.width + x) * 4], rgba + r * row, row);
    return;
  }
  // Copied, as the upload waits for the next Bind and the caller's buffer may be gone by then.
  e.pending.push_back(Region{x, y, width, height, std::vector<uint8_t>(rgba, rgba + row * height)});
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

size_t Textures::cpuBytes() const {
  size_t n = 0;
  for (const auto& [id, e] : textures_) {
    n += e.pixels.capacity();
    for (const Region& r : e.pending) n += r.rgba.capacity();
  }
  return n;
}

void Textures::UploadPending(Entry& e) {
  // Regions may overlap, so their order decides which pixels win.
  for (const Region& r : e.pending)
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, r.rgba.data());
  e.pending.clear();
}

std::vector<uint8_t> Textures::ReadBack(const Entry& e) {
  std::vector<uint8_t> out(static_cast<size_t>(e.width) * e.height * 4, 0);
  if (out.empty() || !gl::Loaded()) return out;
  // Through a frame buffer: ES has no way to read a texture's image straight.
  GLint drawFbo = 0, readFbo = 0;
  // GL_FRAMEBUFFER binds both the draw and the read target, so both are saved and put back.
  gl::GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFbo);
  gl::GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFbo);
  unsigned fbo = 0;
  gl::GenFramebuffers(1, &fbo);
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.gl, 0);
  if (gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    // Row 0 is the first row uploaded, so the result needs no flip.
    gl::ReadPixels(0, 0, e.width, e.height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  } else {
    Log::Warning("A picture could not be read back from the driver; it is blank from now on");
  }
  gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<unsigned>(drawFbo));
  gl::BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<unsigned>(readFbo));
  gl::DeleteFramebuffers(1, &fbo);
  return out;
}

std::vector<uint8_t> Textures::Pixels(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return {};
  Entry& e = it->second;
  // The CPU copy is whole in this state, so this path needs no context.
  if (e.dirtyAll) return e.pixels;
  Bind(id);  // what is waiting goes up first
  return ReadBack(e);
}

unsigned Textures::Bind(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return 0;
  Entry& e = it->second;
  // A fresh name has no storage yet, so the whole picture has to go up.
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
    // A picture with an empty side still gets at least one texel, without data, as a zero-sized
    // texture would be incomplete.
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(e.width, 1), std::max(e.height, 1), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, e.width && e.height ? e.pixels.data() : nullptr);
    e.dirtyAll = false;
    // The driver keeps its own copy: a second one here would only take memory. (Assigning {}
    // would keep the buffer: an empty list is assigned, not a new vector.)
    std::vector<uint8_t>().swap(e.pixels);
  }
  UploadPending(e);
  return e.gl;
}

void Textures::ForgetGL() {
  bool lost = false;
  for (auto& [id, e] : textures_) {
    if (e.gl && !e.dirtyAll) {
      // Only the old context held it: nothing to upload again.
      lost = true;
      // Zeros of the full size, so the next Bind has width * height * 4 bytes to read.
      e.pixels.assign(static_cast<size_t>(e.width) * e.height * 4, 0);
      e.pending.clear();
    }
    e.gl = 0;
    e.dirtyAll = true;
  }
  if (lost) Log::Warning("The GL context went away with pictures only it held; they are blank");
}

void Textures::ReleaseGL() {
  if (gl::Loaded())
    for (auto& [id, e] : textures_) {
      if (!e.gl) continue;
      if (!e.dirtyAll) {
        gl::BindTexture(GL_TEXTURE_2D, e.gl);
        // Waiting regions go up first, or the picture read back would miss them.
        UploadPending(e);
        e.pixels = ReadBack(e);
        e.dirtyAll = true;
      }
      gl::DeleteTextures(1, &e.gl);
      e.gl = 0;
    }
  // After the loop the names are already 0 and nothing counts as lost. Without loaded GL the loop
  // is skipped, and this call drops the names and blanks what only the driver held.
  ForgetGL();
}

}  // namespace engine

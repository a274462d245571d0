/*
 * Collects the meshes, particles and lines of one frame, draws them through OpenGL once per camera
 * into an offscreen picture, then brings that picture to the window with smoothing or glow and the
 * interface on top. Init comes first; after that each frame runs BeginFrame, the DrawMesh,
 * DrawParticles and DrawLine calls, one RenderCamera per camera, and EndFrame. The first
 * RenderCamera sorts the collected meshes into instanced batches and renders the shadow map, and
 * later cameras reuse both. Meshes, materials and simulations are kept as pointers, so they must
 * outlive the frame's drawing. GL names are tied to a context generation: names from an older
 * context are forgotten, not deleted.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/detail/FrameHash.h"
#include "engine/render/detail/GL.h"
#include "engine/render/detail/RenderShaders.h"
#include "engine/render/detail/Texture.h"

namespace engine {

namespace {

// Buffers grow to the largest frame seen and are then only refilled.
void Stream(GLenum target, unsigned buffer, const void* data, size_t bytes, size_t& capacity) {
  // The buffer stays bound to target on return. `capacity` belongs to this one buffer and has to
  // be reset when the buffer is made anew, as Init does.
  gl::BindBuffer(target, buffer);
  if (bytes > capacity) {
    // At least doubling keeps a slowly growing frame from enlarging the buffer each time: with
    // 1000 bytes held and 1200 needed it grows to 2000.
    capacity = std::max(bytes, capacity * 2);
    gl::BufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  } else {
    // Orphan so the driver need not wait for the last frame's draws.
    gl::BufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
  }
  // An empty list leaves fresh storage without contents, and its null data pointer is not touched.
  if (bytes) gl::BufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// Blending is GL state that outlasts the call, so the drawing functions here go back to Opaque
// when they finish; later fullscreen passes count on it.
void SetBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Opaque: gl::Disable(GL_BLEND); break;
    case BlendMode::Transparent:
      gl::Enable(GL_BLEND);
      // Destination alpha stays opaque so a captured frame is opaque too.
      gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      gl::Enable(GL_BLEND);
      // Light is added in proportion to the source's alpha and what lies behind is not dimmed. The
      // factors zero and one keep the destination's alpha as it was.
      gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
}

// The blend for particles and lines, which are drawn without depth writes after the solid meshes.
// No material, or one marked Opaque, is blended as Transparent; Additive passes through.
BlendMode EffectiveBlend(const Material* m) {
  if (!m) return BlendMode::Transparent;
  return m->blend == BlendMode::Opaque ? BlendMode::Transparent : m->blend;
}

}  // namespace

// Reads one pixel, with zero (clear black) for anything outside the picture. Inside it, rgba must
// hold width * height * 4 bytes.
glm::u8vec4 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
  // Rows follow each other without padding: in a picture 10 wide, pixel (3, 2) is number 23 and
  // starts at byte 92. The cast comes first so the product is computed in size_t.
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Writes the picture as an RGBA file. An empty picture or a buffer too short for its size gives
// false without a log entry; a failure in libpng is logged with its message.
bool Image::SavePNG(const std::string& path) const {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  // A row stride of 0 tells libpng that the rows are tightly packed, top row first.
  if (!png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), 0, nullptr)) {
    Log::Warning("Cannot write " + path + ": " + png.message);
    return false;
  }
  return true;
}

// Encodes into memory, with or without the alpha channel. `png` keeps its old contents when the
// picture is refused or the first libpng call fails, but not when the second call does.
bool Image::EncodePNG(std::vector<uint8_t>& png, bool alpha) const {
  // Negative sizes are raised to zero before the cast; otherwise they would wrap to huge unsigned
  // values and pass the check below.
  const size_t pixels = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
  if (pixels == 0 || rgba.size() < pixels * 4) return false;
  std::vector<uint8_t> rgb;
  if (!alpha) {
    rgb.resize(pixels * 3);
    // Packs four bytes per pixel into three by leaving out alpha: two pixels shrink from 8 bytes
    // to 6.
    for (size_t i = 0; i < pixels; ++i) std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
  }
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width);
  img.height = static_cast<png_uint_32>(height);
  img.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  const void* data = alpha ? static_cast<const void*>(rgba.data()) : static_cast<const void*>(rgb.data());
  png_alloc_size_t size = 0;
  // The first call has no destination and only reports how many bytes are needed; the second one
  // writes them.
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, data, 0, nullptr)) return false;
  png.resize(size);
  if (!png_image_write_to_memory(&img, png.data(), &size, 0, data, 0, nullptr)) return false;
  // The second call sets size to the bytes really written, so the vector is trimmed to that.
  png.resize(size);
  return true;
}

// Reads a PNG file into RGBA. `out` is only changed once the whole picture has been decoded, so a
// failed load leaves the caller's image as it was.
bool Image::LoadPNG(const std::string& path, Image& out) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    Log::Warning("Cannot read " + path + ": " + png.message);
    return false;
  }
  // Set between the two read calls, this makes libpng convert whatever the file holds to 8-bit
  // RGBA. PNG_IMAGE_SIZE depends on it, so it has to come before the buffer is sized.
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    Log::Warning("Cannot read " + path + ": " + png.message);
    // Gives back whatever the opened reader still holds; it does nothing when libpng has already
    // freed it.
    png_image_free(&png);
    return false;
  }
  out.width = static_cast<int>(png.width);
  out.height = static_cast<int>(png.height);
  out.rgba = std::move(pixels);
  return true;
}

// Reserves room for a typical frame up front. BeginFrame clears these lists without giving up
// their memory, so a steady scene soon stops allocating.
Renderer::Renderer() {
  items_.reserve(2048);
  transparent_.reserve(256);
  matrices_.reserve(2048);
  instanceData_.reserve(2048);
  batches_.reserve(256);
  particles_.reserve(64);
  particleData_.reserve(4096);
  lines_.reserve(64);
  lineVertices_.reserve(2048);
  stillShadows_.reserve(64);
  movingShadows_.reserve(64);
}

Renderer::~Renderer() { Shutdown(); }

// Sets up the shared buffers and vertex arrays on the current context. It may be called again, for
// instance after the context was replaced, because it begins with Shutdown. `es` is handed on to
// the shader builds. On failure everything is released and ready_ stays false.
bool Renderer::Init(bool es) {
  Shutdown();
  if (!gl::Loaded()) {
    Log::Warning("Renderer needs a GL context");
    return false;
  }
  es_ = es;
  // Noted before anything is created: Shutdown, ReleaseTargets and FreeTarget compare it with the
  // current generation to decide whether the GL names may still be deleted.
  generation_ = gl::Generation();
  if (!BuildShaders()) {
    Shutdown();
    return false;
  }
  gl::GenBuffers(1, &instanceVbo_);
  gl::GenBuffers(1, &particleVbo_);
  gl::GenBuffers(1, &quadVbo_);
  gl::GenBuffers(1, &lineVbo_);
  gl::GenBuffers(1, &uiVbo_);
  // The new buffers have no storage yet, so the recorded capacities start over.
  instanceCap_ = particleCap_ = lineCap_ = uiCap_ = 0;

  // Particles: one corner quad, per-instance position+size and colour.
  const float corners[8] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  gl::GenVertexArrays(1, &particleVao_);
  gl::BindVertexArray(particleVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  gl::BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  gl::BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  // Attributes 1 and 2 are only enabled here. Their pointers are set in DrawParticleItems, because
  // each particle system starts at another offset in the shared buffer.
  gl::EnableVertexAttribArray(1);
  gl::EnableVertexAttribArray(2);
  // A divisor of 1 moves on once per particle instead of once per corner, so the four corners
  // share one position, size and colour.
  gl::VertexAttribDivisor(1, 1);
  gl::VertexAttribDivisor(2, 1);

  // Lines and the interface are both drawn by the colour program, so their arrays use the same
  // slots: 0 position, 1 colour, 2 uv. Only the position differs, with three components here and
  // two for the interface.
  gl::GenVertexArrays(1, &lineVao_);
  gl::BindVertexArray(lineVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, lineVbo_);
  for (int i = 0; i < 3; ++i) gl::EnableVertexAttribArray(i);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<void*>(offsetof(LineVertex, position)));
  gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<void*>(offsetof(LineVertex, color)));
  gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<void*>(offsetof(LineVertex, uv)));

  gl::GenVertexArrays(1, &uiVao_);
  gl::BindVertexArray(uiVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  for (int i = 0; i < 3; ++i) gl::EnableVertexAttribArray(i);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));

  // The fullscreen passes draw three vertices without any attributes, but a core profile still
  // demands a bound vertex array.
  gl::GenVertexArrays(1, &emptyVao_);
  // Unbound so that later buffer or attribute calls cannot alter the interface's array by
  // accident.
  gl::BindVertexArray(0);
  ready_ = true;
  return true;
}

bool Renderer::BuildShaders() {
  // The interface's program only: the first frame (a splash picture) needs no more. The others
  // are built when something first draws with them.
  failed_ = 0;
  // Tells EndFrame that shaders were compiled, so it releases the driver's compiler.
  compiled_ = true;
  return color_.Build("colour", shaders::kColorVertex, shaders::kColorFragment, es_);
}

// Builds a program on first use and says whether it can be drawn with. A program that failed is
// remembered in failed_ and not tried again until the next Init, so callers can ask each frame at
// no great cost.
bool Renderer::Ensure(Program which) {
  using namespace shaders;
  struct Source {
    const char* name;
    const char* vertex;
    const char* fragment;
    const char* defines;
  };
  // The rows must stand in the order of the Program values, which index them. The first sixteen
  // are the lit variants: light step 0 to 3, plus 4 when textured, plus 8 when shadowed. Row 13 =
  // 1 + 4 + 8 is therefore two lamps, textured, with shadows. BindMaterial computes the same
  // number.
  static const Source sources[kPrograms] = {
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 0\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 2\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 4\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 8\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 0\n#define TEXTURED 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 2\n#define TEXTURED 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 4\n#define TEXTURED 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 8\n#define TEXTURED 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 0\n#define SHADOWS 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 2\n#define SHADOWS 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 4\n#define SHADOWS 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 8\n#define SHADOWS 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 0\n#define TEXTURED 1\n#define SHADOWS 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 2\n#define TEXTURED 1\n#define SHADOWS 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 4\n#define TEXTURED 1\n#define SHADOWS 1\n"},
      {"lit", kLitVertex, kLitFragment, "#define POINT_LIGHTS 8\n#define TEXTURED 1\n#define SHADOWS 1\n"},
      {"depth", kDepthVertex, kDepthFragment, ""},
      {"particle", kParticleVertex, kParticleFragment, ""},
      {"bright", kFullscreenVertex, kBrightFragment, ""},
      {"blur", kFullscreenVertex, kBlurFragment, ""},
      {"final", kFullscreenVertex, kFinalFragment, "#define SMOOTH 1\n#define BLOOM 0\n"},
      {"final", kFullscreenVertex, kFinalFragment, "#define SMOOTH 1\n#define BLOOM 1\n"},
      {"glow", kFullscreenVertex, kGlowFragment, ""},
      {"final", kFullscreenVertex, kFinalFragment, "#define SMOOTH 0\n#define BLOOM 1\n"},
  };
  const int i = static_cast<int>(which);
  Shader& shader = ProgramShader(which);
  if (shader.valid()) return true;
  if (failed_ & (1u << i)) return false;  // logged once; what needs it is left out
  const Source& src = sources[i];
  compiled_ = true;
  if (shader.Build(src.name, src.vertex, src.fragment, es_, src.defines)) return true;
  // One bit per program, at the same index as its row in the table.
  failed_ |= 1u << i;
  return false;
}

Shader& Renderer::ProgramShader(Program which) {
  // The lit programs must come first in the enum and in the order of litVariants_, since the value
  // itself is the array index.
  if (which <= Program::Lit8TexturedShadowed) return litVariants_[static_cast<int>(which)];
  switch (which) {
    case Program::Depth: return depth_;
    case Program::Particle: return particle_;
    case Program::Bright: return bright_;
    case Program::Blur: return blur_;
    case Program::Final: return final_;
    case Program::FinalBloom: return finalBloom_;
    case Program::FinalGlow: return finalGlow_;
    default: return glow_;
  }
}

void Renderer::Shutdown() {
  // After a context is replaced, the old numbers may name other objects in the new one. They are
  // then only zeroed, not deleted.
  bool live = gl::Loaded() && generation_ == gl::Generation();
  if (live) {
    unsigned buffers[] = {instanceVbo_, particleVbo_, quadVbo_, lineVbo_, uiVbo_};
    for (unsigned b : buffers)
      if (b) gl::DeleteBuffers(1, &b);
    unsigned arrays[] = {particleVao_, lineVao_, uiVao_, emptyVao_};
    for (unsigned a : arrays)
      if (a) gl::DeleteVertexArrays(1, &a);
    if (white_) gl::DeleteTextures(1, &white_);
    if (dot_) gl::DeleteTextures(1, &dot_);
  }
  ReleaseTargets();
  instanceVbo_ = particleVbo_ = quadVbo_ = lineVbo_ = uiVbo_ = 0;
  particleVao_ = lineVao_ = uiVao_ = emptyVao_ = 0;
  white_ = dot_ = 0;
  for (Shader& s : litVariants_) s.Destroy();
  for (Shader* s : {&depth_, &particle_, &color_, &bright_, &blur_, &final_, &finalBloom_, &glow_, &finalGlow_})
    s->Destroy();
  // From here on RenderCamera and ReadPixels do nothing, and EndFrame only empties the interface,
  // until Init succeeds again.
  ready_ = false;
}

// One white pixel, made on first use, for lines and interface batches without a texture. The
// colour program can then sample a texture in either case. Creating it leaves it bound to the
// active unit.
unsigned Renderer::WhiteTexture() {
  if (!white_) {
    const uint8_t px[4] = {255, 255, 255, 255};
    gl::GenTextures(1, &white_);
    gl::BindTexture(GL_TEXTURE_2D, white_);
    // GL's default minifying filter expects mipmaps; with a single level the texture would count
    // as incomplete.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  }
  return white_;
}

// A soft round spot: the look of a particle without a texture of its own.
unsigned Renderer::DotTexture() {
  if (!dot_) {
    constexpr int n = 32;
    uint8_t px[n * n * 4];
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Pixel centres are mapped to -1..1 around the middle: x = 0 gives -0.96875 and x = 16
        // gives 0.03125.
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        // Opacity falls from 1 at the middle to 0 at distance 1. The corners lie farther out than
        // that, and the clamp keeps them at 0.
        float a = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
        uint8_t* p = &px[(y * n + x) * 4];
        p[0] = p[1] = p[2] = 255;
        // Squaring makes the edge fade more softly. At pixel (16, 16) the distance is about 0.044,
        // a is about 0.956, and the stored alpha is 232.
        p[3] = static_cast<uint8_t>(a * a * 255.f);
      }
    gl::GenTextures(1, &dot_);
    gl::BindTexture(GL_TEXTURE_2D, dot_);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  }
  return dot_;
}

// Brings a mesh's vertex array and buffers up to date. The GL names are cached in the mesh and
// refilled when its version differs from the uploaded one, so edited vertices show up only after
// the version has changed. It leaves the mesh's vertex array bound when it uploads.
void Renderer::UploadMesh(const Mesh& mesh) {
  Mesh::Gpu& g = mesh.gpu();
  if (g.vao && g.generation == generation_ && g.version == mesh.version()) return;
  // Names made under another generation are simply replaced; they went away with their context.
  if (!g.vao || g.generation != generation_) {
    gl::GenVertexArrays(1, &g.vao);
    gl::GenBuffers(1, &g.vbo);
    gl::GenBuffers(1, &g.ebo);
    g.generation = generation_;
  }
  gl::BindVertexArray(g.vao);
  gl::BindBuffer(GL_ARRAY_BUFFER, g.vbo);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
  gl::EnableVertexAttribArray(0);
  gl::EnableVertexAttribArray(1);
  gl::EnableVertexAttribArray(2);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
  gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  // Slots 3 to 6 take the four columns of the model matrix, one matrix per instance.
  // SetInstanceAttributes supplies their pointers before each draw.
  for (int i = 0; i < 4; ++i) {
    gl::EnableVertexAttribArray(3 + i);
    gl::VertexAttribDivisor(3 + i, 1);
  }
  // The index buffer binding is stored in the vertex array, so this has to happen while g.vao is
  // bound.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
  g.version = mesh.version();
}

// The model matrices of a batch sit in the shared instance buffer; the mesh's array points its
// matrix columns there.
void Renderer::SetInstanceAttributes(size_t byteOffset) {
  // The caller must have bound the mesh's vertex array, since the pointers are recorded there. A
  // batch starting at matrix 10 has byteOffset 640 and its columns at 640, 656, 672 and 688.
  gl::BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (int i = 0; i < 4; ++i)
    gl::VertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                            reinterpret_cast<void*>(byteOffset + sizeof(glm::vec4) * i));
}

// Opens a frame and empties what the last one collected; draw requests outside an open frame are
// ignored. The cached still shadows (stillValid_, stillKey_) are left alone on purpose, so they
// can serve many frames.
void Renderer::BeginFrame(glm::ivec2 size) {
  // A minimised window may report zero. At least one pixel keeps the buffers creatable and the
  // divisions by the size defined.
  size_ = glm::max(size, glm::ivec2(1));
  items_.clear();
  transparent_.clear();
  matrices_.clear();
  batches_.clear();
  instanceData_.clear();
  particles_.clear();
  particleData_.clear();
  lines_.clear();
  lineVertices_.clear();
  hasBounds_ = false;
  sceneStarted_ = false;
  instancesUploaded_ = false;
  shadowReady_ = false;
  frameOpen_ = true;
  stats_ = RenderStats{};
}

// Only records the mesh; drawing waits for RenderCamera. The matrix is copied, while mesh and
// material are kept by address. `still` promises that the mesh stays put, so its shadow goes into
// the map kept between frames; a still mesh that does move causes that map to be redrawn.
void Renderer::DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, bool still) {
  if (!frameOpen_ || mesh.indices.empty()) return;
  uint32_t index = static_cast<uint32_t>(matrices_.size());
  matrices_.push_back(model);
  // World bounds (for fitting the shadow map and finding the lamps that reach it).
  glm::vec3 c = (mesh.boundsMin + mesh.boundsMax) * 0.5f, e = (mesh.boundsMax - mesh.boundsMin) * 0.5f;
  glm::vec3 wc(model * glm::vec4(c, 1));
  glm::mat3 m(model);
  // Half sizes of the upright world box around the turned mesh: each axis adds its absolute share.
  // Half sizes (2, 1, 3) turned a quarter around y become (3, 1, 2). The 3x3 matrix leaves out the
  // translation, which is already in wc.
  glm::vec3 we = glm::abs(m[0]) * e.x + glm::abs(m[1]) * e.y + glm::abs(m[2]) * e.z;
  Item item{&mesh, &material, index, 0, still};
  item.centre = wc;
  item.extent = we;
  // Transparent meshes get a list of their own because they are sorted far to near for each
  // camera. They cast no shadows, as the casters are taken from items_, yet they still widen the
  // bounds below.
  if (material.transparent())
    transparent_.push_back(item);
  else
    items_.push_back(item);

  // The first mesh sets the bounds outright, so no leftover values from the last frame are mixed
  // in.
  if (!hasBounds_) {
    boundsMin_ = wc - we;
    boundsMax_ = wc + we;
    hasBounds_ = true;
  } else {
    boundsMin_ = glm::min(boundsMin_, wc - we);
    boundsMax_ = glm::max(boundsMax_, wc + we);
  }
}

// Keeps the simulation's address; its particles are read when the first camera draws. They must
// not change in number before the last camera is done, because the later ones reuse the uploaded
// data. A null material means the soft dot in plain white.
void Renderer::DrawParticles(const ParticleSimulation& sim, const Material* material) {
  if (!frameOpen_ || sim.particleCount() == 0) return;
  particles_.push_back(ParticleItem{&sim, material});
}

// Stores a line of two or more points; shorter ones are ignored. The points are copied, so the
// span may end after the call, but the material must outlive the frame.
void Renderer::DrawLine(std::span<const glm::vec3> points, float startWidth, float endWidth, glm::vec4 startColor,
                        glm::vec4 endColor, const Material* material) {
  if (!frameOpen_ || points.size() < 2) return;
  // Expanded toward the camera when each camera draws; here only the centre line is kept, two
  // vertices per point carrying the signed half width in uv.y.
  uint32_t first = static_cast<uint32_t>(lineVertices_.size());
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    // t runs from 0 at the first point to 1 at the last, by index and not by distance. With at
    // least two points the divisor is not zero.
    float t = static_cast<float>(i) / static_cast<float>(n - 1);
    // Half the width at this point. For three points going from width 1 to 0, the middle one has t
    // = 0.5 and w = 0.25.
    float w = (startWidth + (endWidth - startWidth) * t) * 0.5f;
    glm::vec4 c = startColor + (endColor - startColor) * t;
    lineVertices_.push_back({points[i], c, {t, -w}});
    lineVertices_.push_back({points[i], c, {t, w}});
  }
  lines_.push_back(LineItem{first, static_cast<uint32_t>(n * 2), material});
}

// Depends on shadowsWanted_, so FitShadows must have run for this frame.
bool Renderer::ReadsShadows(const Material& m) const { return shadowsWanted_ && m.lit && m.receiveShadows; }

// Runs once per frame, with the first camera, whose position decides the near-to-far order; the
// depth test keeps the result right for others. The order matters: FitShadows settles
// shadowsWanted_ before the items ask for it, and PrepareShadows appends its matrices before the
// shared buffer is uploaded.
void Renderer::PrepareBatches(const CameraView& view) {
  // Opaque: one instanced call per material and mesh. Near things first, inside a batch and
  // between batches, so hidden pixels fail the depth test before any shading. Things no lamp
  // reaches (and unlit ones) go in batches of their own, drawn by the program without the point
  // lights: most of a lawn is far from every lamp.
  FitShadows();
  const int lights = std::clamp(lighting_.pointCount, 0, Lighting::kMaxPointLights);
  for (Item& it : items_) {
    // Distance along the viewing direction of the mesh's origin (the matrix's last column), not of
    // the middle of its box.
    it.depth = glm::dot(glm::vec3(matrices_[it.matrix][3]) - view.position, view.forward);
    it.lamps = false;
    it.shadowed = ReadsShadows(*it.material);
    if (!it.material->lit) continue;
    // The sphere around the world box, so the lamp test errs on the side of including a mesh.
    const float radius = glm::length(it.extent);
    for (int i = 0; i < lights && !it.lamps; ++i) {
      const PointLightData& p = lighting_.points[i];
      const float reach = p.range + radius;
      const glm::vec3 d = p.position - it.centre;
      // A lamp counts when its sphere and the mesh's overlap. Range 5 and radius 1 reach 6, so a
      // distance of 5.5 passes (30.25 < 36). Squares avoid a root, and the loop ends at the first
      // hit.
      it.lamps = p.range > 0 && glm::dot(d, d) < reach * reach;
    }
  }
  // Material and mesh addresses only serve to bring equal ones together; lamps and shadowed split
  // them further. Depth comes last, so the first item of each run is its nearest.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.material != b.material) return a.material < b.material;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.lamps != b.lamps) return a.lamps;
    if (a.shadowed != b.shadowed) return a.shadowed;
    return a.depth < b.depth;
  });
  for (const Item& it : items_) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    // A new batch starts when any of the four keys changes. As matrices are appended in the same
    // order, each batch is one unbroken slice: items A, A, B give A first 0 count 2 and B first 2
    // count 1.
    if (!last || last->mesh != it.mesh || last->material != it.material || last->lamps != it.lamps ||
        last->shadowed != it.shadowed)
      batches_.push_back(Batch{it.mesh, it.material, static_cast<uint32_t>(instanceData_.size()), 0, it.depth,
                               it.lamps, it.shadowed});
    instanceData_.push_back(matrices_[it.matrix]);
    ++batches_.back().count;
  }
  // Only the batch records move; `first` still points at the right slice, so the matrices stay
  // where they are.
  std::sort(batches_.begin(), batches_.end(), [](const Batch& a, const Batch& b) { return a.nearest < b.nearest; });
  transparentFirst_ = static_cast<uint32_t>(instanceData_.size());
  for (Item& it : transparent_) {
    it.shadowed = ReadsShadows(*it.material);
    instanceData_.push_back(matrices_[it.matrix]);
    // From here the index refers to instanceData_ and no longer to matrices_; DrawTransparent
    // relies on that.
    it.matrix = static_cast<uint32_t>(instanceData_.size() - 1);
  }
  // Must stand before the upload, since it adds the casters' matrices to instanceData_.
  PrepareShadows();
  Stream(GL_ARRAY_BUFFER, instanceVbo_, instanceData_.data(), instanceData_.size() * sizeof(glm::mat4), instanceCap_);
  // Every mesh needs a filled vertex array before the drawing functions bind it; meshes already
  // current return at once.
  for (const Batch& b : batches_) UploadMesh(*b.mesh);
  for (const Item& it : transparent_) UploadMesh(*it.mesh);
  instancesUploaded_ = true;
}

void Renderer::FitShadows() {
  // Without solid meshes there is nothing to cast a shadow, and without bounds nothing to fit the
  // box to.
  shadowsWanted_ = options_.shadows && lighting_.hasSun && lighting_.sun.shadows && hasBounds_ && !items_.empty();
  if (!shadowsWanted_) return;
  // An orthographic box fitted around everything drawn, seen along the light. The bounds are
  // rounded out to whole units so the map holds still while things move inside them.
  const glm::vec3 lo = glm::floor(boundsMin_) - 1.f, hi = glm::ceil(boundsMax_) + 1.f;
  const glm::vec3 centre = (lo + hi) * 0.5f;
  const float radius = glm::length(hi - lo) * 0.5f;
  glm::vec3 dir = glm::normalize(lighting_.sun.direction);
  // With light coming nearly straight down or up, the y axis would be parallel to the view
  // direction and lookAt would have no sideways axis, so z takes its place.
  glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The eye stands two radii back from the centre, outside the box from any direction.
  glm::mat4 view = glm::lookAt(centre - dir * radius * 2.f, centre, up);
  glm::vec3 vmin(1e30f), vmax(-1e30f);
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose low or high per axis: i = 5 gives hi.x, lo.y, hi.z.
    glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    glm::vec3 v(view * glm::vec4(corner, 1));
    vmin = glm::min(vmin, v);
    vmax = glm::max(vmax, v);
  }
  // The light looks along negative z, so the distances are the negated bounds. Depths from -30 to
  // -10 give near 9.5 and far 30.5, with half a unit to spare at each end.
  glm::mat4 proj = glm::ortho(vmin.x, vmax.x, vmin.y, vmax.y, -vmax.z - 0.5f, -vmin.z + 0.5f);
  lightViewProj_ = proj * view;
}

// Sorts the casters into the ones that stand still and the moving ones, each in one instanced
// call per mesh. The still ones are left out while the map they drew still shows them.
void Renderer::PrepareShadows() {
  stillShadows_.clear();
  movingShadows_.clear();
  // The cached still map is left as it is when shadows are off for a frame, and may be used again
  // if the key still matches later.
  if (!shadowsWanted_) return;

  // The still casters in the order they came (the registry's), and the light.
  FrameHash key;
  // The light's matrix is part of the key: a turned sun or a changed box makes the old map wrong
  // even when no caster moved.
  key.Add(lightViewProj_);
  // The same limits as in RenderShadowMap; if they differed, the size comparison below would fail
  // each frame.
  const int size = std::clamp(options_.shadowMapSize, 256, 8192);
  key.Add(size);
  // items_ is sorted by material and mesh by now; the key only needs to be the same for the
  // same casters in the same places.
  for (const Item& it : items_) {
    if (!it.still || !it.material->castShadows) continue;
    key.Add(it.mesh);
    // The version catches a mesh whose shape was edited while it stayed in place.
    key.Add(it.mesh->version());
    key.Add(matrices_[it.matrix]);
  }
  // The kept map counts only if it was drawn before, still exists, has the wanted size and shows
  // the same casters under the same light. This line can only withdraw the validity;
  // RenderShadowMap grants it after drawing.
  stillValid_ = stillValid_ && stillTex_ && shadowSize_ == size && key.value == stillKey_;
  stillKey_ = key.value;

  // Depth needs no material: one call per mesh.
  auto collect = [this](bool still, std::vector<ShadowBatch>& out) {
    // First pass: one batch per mesh with the number of its casters. Materials are ignored, so one
    // mesh used with two materials still takes a single call.
    for (const Item& it : items_) {
      if (it.still != still || !it.material->castShadows) continue;
      ShadowBatch* b = nullptr;
      for (ShadowBatch& x : out)
        if (x.mesh == it.mesh) b = &x;
      if (!b) {
        out.push_back(ShadowBatch{it.mesh, 0, 0});
        b = &out.back();
      }
      ++b->count;
    }
    // Second pass: the matrices of each mesh are written one after another, because an instanced
    // draw reads a single unbroken slice.
    for (ShadowBatch& b : out) {
      b.first = static_cast<uint32_t>(instanceData_.size());
      for (const Item& it : items_)
        if (it.still == still && it.mesh == b.mesh && it.material->castShadows)
          instanceData_.push_back(matrices_[it.matrix]);
    }
  };
  // When the kept map is valid the still list stays empty, and with it the work for the still
  // casters.
  if (!stillValid_) collect(true, stillShadows_);
  collect(false, movingShadows_);
  for (const ShadowBatch& b : stillShadows_) UploadMesh(*b.mesh);
  for (const ShadowBatch& b : movingShadows_) UploadMesh(*b.mesh);
}

// Gives back the offscreen buffers and shadow maps while the renderer stays usable. The zeroed
// names and sizes make EnsureTargets and RenderShadowMap create them again with the next camera,
// and the still shadows are drawn anew.
void Renderer::ReleaseTargets() {
  const bool live = gl::Loaded() && generation_ == gl::Generation();
  if (live) {
    for (unsigned* tex : {&shadowTex_, &stillTex_})
      if (*tex) gl::DeleteTextures(1, tex);
    for (unsigned* fbo : {&shadowFbo_, &stillFbo_})
      if (*fbo) gl::DeleteFramebuffers(1, fbo);
  }
  shadowTex_ = shadowFbo_ = stillTex_ = stillFbo_ = 0;
  shadowSize_ = 0;
  shadowReady_ = stillValid_ = false;
  shadowSampled_ = 0;
  for (Target* t : {&scene_, &bloomA_, &bloomB_}) FreeTarget(*t);
  targetsMsaa_ = targetsSmooth_ = targetsBloom_ = targetsPlain_ = false;
  if (live) {
    // A texture still bound lives on in the driver after its name is deleted.
    for (GLenum unit : {GL_TEXTURE1, GL_TEXTURE0}) {
      // Unit 1 comes first so that unit 0 is the active one afterwards.
      gl::ActiveTexture(unit);
      gl::BindTexture(GL_TEXTURE_2D, WhiteTexture());
    }
    // A software driver holds on to the buffers its last few flushed frames drew into and
    // sampled until as many later ones went through (one or two were not always enough): a
    // few draws as the interface draws (nothing new for the driver to compile), each flushed,
    // of a clear triangle that leaves every pixel as it was.
    if (color_.valid()) {
      const Vertex2D clear[3] = {{{0, 0}, {0, 0}, {1, 1, 1, 0}}, {{4, 0}, {0, 0}, {1, 1, 1, 0}}, {{0, 4}, {0, 0}, {1, 1, 1, 0}}};
      gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
      gl::Viewport(0, 0, size_.x, size_.y);
      gl::Disable(GL_DEPTH_TEST);
      gl::Disable(GL_CULL_FACE);
      SetBlend(BlendMode::Transparent);
      Stream(GL_ARRAY_BUFFER, uiVbo_, clear, sizeof clear, uiCap_);
      color_.Use();
      color_.Set("uTex", 0);
      color_.Set("uColor", glm::vec4(1));
      color_.Set("uViewProj", glm::ortho(0.f, static_cast<float>(size_.x), static_cast<float>(size_.y), 0.f, -1.f, 1.f));
      gl::BindVertexArray(uiVao_);
      for (int i = 0; i < 4; ++i) {
        gl::DrawArrays(GL_TRIANGLES, 0, 3);
        gl::Flush();
      }
      gl::BindVertexArray(0);
      SetBlend(BlendMode::Opaque);
    }
    // Waits until the driver has carried out everything queued, the deletions included.
    gl::Finish();
  }
}

// Deletes a target and resets it to empty. `samples` tells whether color names a renderbuffer or a
// texture, so it must still hold the value the target was made with.
void Renderer::FreeTarget(Target& t) {
  if (gl::Loaded() && generation_ == gl::Generation()) {
    if (t.fbo) gl::DeleteFramebuffers(1, &t.fbo);
    if (t.samples > 0) {
      if (t.color) gl::DeleteRenderbuffers(1, &t.color);
    } else if (t.color) {
      gl::DeleteTextures(1, &t.color);
    }
    if (t.depth) gl::DeleteRenderbuffers(1, &t.depth);
  }
  t = Target{};
}

// Makes a framebuffer of the given size, replacing the old one. Without samples the colour is a
// texture that later passes can read; with samples it is a renderbuffer that must be resolved by a
// blit. On failure t is empty and the result false. Framebuffer 0 is bound on return.
bool Renderer::MakeTarget(Target& t, int w, int h, int samples, bool depth) {
  FreeTarget(t);
  // Recorded before anything is created, because FreeTarget reads samples if the framebuffer turns
  // out incomplete.
  t.width = w, t.height = h, t.samples = samples;
  gl::GenFramebuffers(1, &t.fbo);
  gl::BindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  if (samples > 0) {
    gl::GenRenderbuffers(1, &t.color);
    gl::BindRenderbuffer(GL_RENDERBUFFER, t.color);
    gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
  } else {
    gl::GenTextures(1, &t.color);
    gl::BindTexture(GL_TEXTURE_2D, t.color);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  }
  if (depth) {
    gl::GenRenderbuffers(1, &t.depth);
    gl::BindRenderbuffer(GL_RENDERBUFFER, t.depth);
    // Depth needs the same number of samples as the colour, or the framebuffer is incomplete.
    if (samples > 0)
      gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    else
      gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  bool ok = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) FreeTarget(t);
  return ok;
}

// Chooses how the picture is anti-aliased and makes the targets fit the frame size, leaving alone
// those that already match. The targets... flags set at the end steer EndFrame.
void Renderer::EnsureTargets(bool antiAliasing, bool bloom) {
  bool msaa = antiAliasing && options_.multisample;
  bool smooth = antiAliasing && !msaa;
  int samples = 0;
  if (msaa) {
    GLint maxSamples = 0;
    gl::GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The wish is cut to what the driver offers: 8 samples asked with a limit of 4 gives 4.
    samples = std::clamp(options_.msaaSamples, 0, static_cast<int>(maxSamples));
    // Fewer than two samples smooth nothing, so the shader pass takes over.
    if (samples < 2) samples = 0, msaa = false, smooth = true;
  }
  const int w = size_.x, h = size_.y;
  // The cameras always draw into the scene target: the window's own buffer has no depth (a
  // screenful the interface never uses). Smoothing reads it as a texture, multisampling gives it
  // samples; bloom takes its glow from it, or from a small copy of the screen when multisampled.
  const bool plain = !msaa && !smooth;
  const int sceneSamples = msaa ? samples : 0;
  if (scene_.width != w || scene_.height != h || scene_.samples != sceneSamples || !scene_.fbo) {
    if (!MakeTarget(scene_, w, h, sceneSamples, true)) {
      Log::Warning("Scene buffer unavailable; drawing without anti-aliasing");
      // Switched off in the options themselves, so the following frames do not ask for it again.
      // With scene_.fbo at 0 the cameras draw straight into the window's buffer.
      options_.antiAliasing = false;
      msaa = smooth = false;
    }
  }
  if (bloom) {
    // A quarter of each side: 1920 x 1080 gives 480 x 270. Tiny windows still get one pixel.
    int bw = std::max(w / 4, 1), bh = std::max(h / 4, 1);
    if (bloomA_.width != bw || bloomA_.height != bh || !bloomA_.fbo) {
      MakeTarget(bloomA_, bw, bh, 0, false);
      MakeTarget(bloomB_, bw, bh, 0, false);
    }
  } else if (bloomA_.fbo) {
    // With bloom off its memory goes back at once.
    FreeTarget(bloomA_);
    FreeTarget(bloomB_);
  }
  // Of the first three flags at most one is set, and none without a scene framebuffer; bloom is
  // decided separately and needs both of its buffers.
  targetsMsaa_ = msaa && scene_.fbo;
  targetsSmooth_ = smooth && scene_.fbo;
  targetsPlain_ = plain && scene_.fbo;
  targetsBloom_ = bloom && bloomA_.fbo && bloomB_.fbo;
}

// Makes a depth-only target, or gives an existing one new storage under the same names, which
// discards its contents. The framebuffer stays bound on return.
bool Renderer::MakeShadowMap(unsigned& fbo, unsigned& tex, int size) {
  if (!tex) gl::GenTextures(1, &tex);
  gl::BindTexture(GL_TEXTURE_2D, tex);
  // Sixteen bits span the light's box finely enough, and halve what the copy of the still
  // shadows moves each frame and what every lit pixel reads.
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling then returns the outcome of a depth comparison, lit or not, instead of the stored
  // depth; with linear filtering drivers commonly blend neighbouring outcomes.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  if (!fbo) gl::GenFramebuffers(1, &fbo);
  gl::BindFramebuffer(GL_FRAMEBUFFER, fbo);
  gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex, 0);
  GLenum none = GL_NONE;
  // There is no colour attachment, so drawing and reading colour are both turned off.
  gl::DrawBuffers(1, &none);
  gl::ReadBuffer(GL_NONE);
  return gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Expects the depth program, the target framebuffer and the uploaded instance buffer to be in
// place. Needs no material, so each batch is just one instanced call.
void Renderer::DrawShadowBatches(const std::vector<ShadowBatch>& batches) {
  for (const ShadowBatch& b : batches) {
    gl::BindVertexArray(b.mesh->gpu().vao);
    SetInstanceAttributes(b.first * sizeof(glm::mat4));
    gl::DrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(b.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(b.count));
    ++stats_.shadowDrawCalls;
  }
}

void Renderer::RenderShadowMap() {
  // Stays false on the early returns, and BindMaterial then picks programs without shadows.
  shadowReady_ = false;
  if (!shadowsWanted_ || !Ensure(Program::Depth)) return;
  const int size = std::clamp(options_.shadowMapSize, 256, 8192);
  // New storage is empty, but PrepareShadows has already marked the still map invalid for a
  // missing texture or another size, so it is redrawn below.
  if (!stillTex_ || shadowSize_ != size) {
    if (!MakeShadowMap(stillFbo_, stillTex_, size)) {
      Log::Warning("Shadow map unavailable; shadows off");
      options_.shadows = false;
      gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
      return;
    }
    // The moving map is resized along with the still one, since the copy below needs equal sizes.
    // If it does not exist yet it waits until something moves.
    if (shadowTex_) MakeShadowMap(shadowFbo_, shadowTex_, size);
    shadowSize_ = size;
  }
  gl::Viewport(0, 0, shadowSize_, shadowSize_);
  // The depth mask also governs glClear; with it off the map would not be cleared.
  gl::DepthMask(GL_TRUE);
  gl::Enable(GL_DEPTH_TEST);
  // Both sides of each triangle cast, so open meshes throw a shadow from either side.
  gl::Disable(GL_CULL_FACE);
  gl::Enable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths slightly away from the light, so that lit surfaces do not shadow
  // themselves through rounding.
  gl::PolygonOffset(1.5f, 3.f);
  depth_.Use();
  depth_.Set("uLightViewProj", lightViewProj_);
  // Skipped while the kept map is valid, which is what makes still casters cheap.
  if (!stillValid_) {
    gl::BindFramebuffer(GL_FRAMEBUFFER, stillFbo_);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    DrawShadowBatches(stillShadows_);
    stillValid_ = true;
    stats_.stillShadowsDrawn = true;
  }
  // With nothing moving the still map is sampled directly and no copy is made.
  shadowSampled_ = stillTex_;
  if (!movingShadows_.empty()) {
    if (!shadowTex_ && !MakeShadowMap(shadowFbo_, shadowTex_, shadowSize_)) {
      Log::Warning("Shadow map unavailable; shadows off");
      options_.shadows = false;
      gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
      return;
    }
    // The still shadows copied, the moving ones on top. An image copy is a plain memory copy for
    // a software rasteriser; a depth blit runs a shader over every texel.
    if (gl::CopyImageSubData) {
      // Replaces the whole moving map, last frame's moving shadows included, so no clear is
      // needed.
      gl::CopyImageSubData(stillTex_, GL_TEXTURE_2D, 0, 0, 0, 0, shadowTex_, GL_TEXTURE_2D, 0, 0, 0, 0, shadowSize_,
                           shadowSize_, 1);
    } else {
      gl::BindFramebuffer(GL_READ_FRAMEBUFFER, stillFbo_);
      gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo_);
      gl::BlitFramebuffer(0, 0, shadowSize_, shadowSize_, 0, 0, shadowSize_, shadowSize_, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    // Binds reading and drawing together again, since the blit above splits them.
    gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    DrawShadowBatches(movingShadows_);
    shadowSampled_ = shadowTex_;
  }
  gl::Disable(GL_POLYGON_OFFSET_FILL);
  shadowReady_ = true;
}

// Chooses the lit program for a material, makes it current and sets the material's values. False
// means that the program could not be built and the caller must skip the draw. Needs the
// per-camera state that DrawOpaque sets up.
bool Renderer::BindMaterial(const Material& m, bool lamps, bool shadowed) {
  gl::ActiveTexture(GL_TEXTURE0);
  const unsigned tex = m.mainTexture ? Textures::Instance().Bind(m.mainTexture) : 0;
  // Meshes out of reach of the lamps use the program without the lamp loop, whatever the scene
  // holds.
  const int lightVariant = lamps ? litVariant_ : 0;
  // Four light steps, textured and shadowed as offsets of 4 and 8: light step 2 with a texture and
  // a finished shadow map gives 2 + 4 + 8 = 14.
  const int variant = lightVariant + (tex ? kLitVariants : 0) + (shadowed && shadowReady_ ? kLitVariants * 2 : 0);
  if (!Ensure(static_cast<Program>(static_cast<int>(Program::Lit0) + variant))) return false;
  Shader& lit = litVariants_[variant];
  // The program is made current again when its bit is unset, even if litPtr_ matches: the previous
  // camera's particles or lines may have switched to another one in between.
  if (litPtr_ != &lit || !(litViewSet_ & (1u << variant))) lit.Use();
  litPtr_ = &lit;
  const int slots = lightVariant ? pointSlots_ : 0;
  // Uniform values stay with their program, so camera and light values are sent once per variant
  // and camera. DrawOpaque clears the bits for the next camera.
  if (!(litViewSet_ & (1u << variant))) {
    SetViewUniforms(lit, slots);
    litViewSet_ |= 1u << variant;
  }
  lit.Set("uColor", m.finalColor());
  lit.Set("uEmission", m.emission);
  lit.Set("uLit", m.lit ? 1 : 0);
  lit.Set("uRim", m.rimWidth());
  lit.Set("uUVTransform", glm::vec4(m.mainTextureScale, m.mainTextureOffset));
  // Turns the lamps off for unlit materials; the variants without lamp slots are not given the
  // value.
  if (slots) lit.Set("uPointGain", m.lit ? 1.f : 0.f);
  return true;
}

// What every lit variant needs from the camera and the lights, set once per camera and variant.
void Renderer::SetViewUniforms(Shader& lit, int slots) {
  // litView_ points at the view passed to RenderCamera and is good only while that call runs.
  const CameraView& view = *litView_;
  lit.Set("uTex", 0);
  // The material's texture is read from unit 0 and the shadow map from unit 1, which DrawOpaque
  // binds.
  lit.Set("uShadowMap", 1);
  lit.Set("uViewProj", view.viewProjection());
  lit.Set("uLightViewProj", lightViewProj_);
  lit.Set("uCameraPos", view.position);
  const Lighting& L = lighting_;
  // Without a sun the direction is a fixed one and the colour black, so a meaningless vector is
  // not normalised.
  lit.Set("uSunDir", L.hasSun ? glm::normalize(L.sun.direction) : glm::vec3(0, -1, 0));
  lit.Set("uSunColor", L.hasSun ? L.sun.color : glm::vec3(0));
  lit.Set("uShadowStrength", L.sun.shadowStrength);
  lit.Set("uSky", L.ambientSky);
  lit.Set("uEquator", L.ambientEquator);
  lit.Set("uGround", L.ambientGround);
  if (slots) {
    glm::vec4 posRange[Lighting::kMaxPointLights], colour[Lighting::kMaxPointLights];
    const int count = std::clamp(L.pointCount, 0, Lighting::kMaxPointLights);
    for (int i = 0; i < slots; ++i) {
      // The variant may have more slots than there are lamps: three lamps use the program with
      // four, and the last slot is filled with zeros.
      const bool on = i < count;
      posRange[i] = on ? glm::vec4(L.points[i].position, std::max(L.points[i].range, 0.f)) : glm::vec4(0);
      colour[i] = on ? glm::vec4(L.points[i].color, 1) : glm::vec4(0);
    }
    gl::Uniform4fv(lit.Location("uPointPosRange"), slots, &posRange[0].x);
    gl::Uniform4fv(lit.Location("uPointColor"), slots, &colour[0].x);
  }
}

// Draws everything collected so far as one camera sees it. The first call of a frame also batches
// the meshes and renders the shadows, so all meshes and particles must be handed in before it.
// Later cameras draw over the same picture.
void Renderer::RenderCamera(const CameraView& view) {
  if (!ready_ || !frameOpen_) return;
  if (!sceneStarted_) {
    PrepareBatches(view);
    // Done before the scene's framebuffer is bound, as it changes the framebuffer and the
    // viewport.
    RenderShadowMap();
    // An effect whose programs cannot be built is left out. Smoothing with bloom composes in
    // one pass of its own: the plain smoothing program is only built when it is drawn with.
    const bool bloomPrograms = options_.bloom && Ensure(Program::Bright) && Ensure(Program::Blur);
    const bool smoothBloom = options_.antiAliasing && bloomPrograms && Ensure(Program::FinalBloom);
    const bool smoothing = smoothBloom || (options_.antiAliasing && Ensure(Program::Final));
    // Bloom is kept only if the pass that would show it can be built; if smoothing had to fall
    // back to the program without glow, bloom is dropped.
    const bool bloom = bloomPrograms && (smoothing ? smoothBloom : Ensure(Program::FinalGlow));
    EnsureTargets(smoothing, bloom);
    gl::BindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);  // none (0) only when it could not be made
    gl::Viewport(0, 0, size_.x, size_.y);
    // The first camera always starts from a clean buffer.
    gl::ClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    sceneStarted_ = true;
  } else {
    gl::BindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);  // none (0) only when it could not be made
    gl::Viewport(0, 0, size_.x, size_.y);
    GLbitfield bits = 0;
    if (view.clearColorBuffer) {
      gl::ClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1);
      bits |= GL_COLOR_BUFFER_BIT;
    }
    // A later camera clears only what its view asks for, so an overlay can keep the picture below
    // it and still start with fresh depth.
    if (view.clearDepth) bits |= GL_DEPTH_BUFFER_BIT;
    gl::DepthMask(GL_TRUE);
    if (bits) gl::Clear(bits);
  }
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  // The view mirrors z, so outward faces wind clockwise on screen.
  gl::Enable(GL_CULL_FACE);
  gl::CullFace(GL_BACK);
  gl::FrontFace(GL_CW);
  // Solid things go first and fill the depth buffer; the blended ones after them test against it
  // without writing. DrawTransparent also needs the lighting state that DrawOpaque leaves.
  DrawOpaque(view);
  DrawTransparent(view);
  DrawParticleItems(view);
  DrawLineItems(view);
  // Back to GL's default winding for whatever is drawn next.
  gl::FrontFace(GL_CCW);
}

void Renderer::DrawOpaque(const CameraView& view) {
  const int lights = std::clamp(lighting_.pointCount, 0, Lighting::kMaxPointLights);
  // Picks the smallest program with enough lamp slots: three lamps give variant 2 with four slots.
  litVariant_ = lights == 0 ? 0 : lights <= 2 ? 1 : lights <= 4 ? 2 : 3;
  static constexpr int kSlots[kLitVariants] = {0, 2, 4, 8};
  pointSlots_ = kSlots[litVariant_];
  pointCount_ = lights;
  // Forgets which variants have their camera values, because this camera needs its own.
  litViewSet_ = 0;
  litView_ = &view;
  // If this basic program cannot be built, neither solid nor transparent meshes are drawn for this
  // camera.
  litReady_ = Ensure(static_cast<Program>(static_cast<int>(Program::Lit0) + litVariant_));
  if (!litReady_) return;
  gl::ActiveTexture(GL_TEXTURE1);
  gl::BindTexture(GL_TEXTURE_2D, shadowReady_ ? shadowSampled_ : 0);
  SetBlend(BlendMode::Opaque);
  gl::DepthMask(GL_TRUE);
  const Material* bound = nullptr;
  bool boundLamps = false, boundShadowed = false;
  bool usable = false;
  // A software rasteriser shades nothing until the commands are flushed, and sets up every
  // triangle on this thread first: handing over each few thousand triangles lets its threads
  // shade the near batches while the later ones are still being set up.
  constexpr size_t kFlushTriangles = 4096;
  size_t pending = 0;
  for (const Batch& b : batches_) {
    // Neighbouring batches often share a material, so it is bound only when something changes.
    // `bound` starts as null, which makes the first batch bind in any case.
    if (b.material != bound || b.lamps != boundLamps || b.shadowed != boundShadowed) {
      usable = BindMaterial(*b.material, b.lamps, b.shadowed);
      bound = b.material;
      boundLamps = b.lamps;
      boundShadowed = b.shadowed;
    }
    // `usable` holds until the next change of material, so all batches of an unusable one are
    // passed over.
    if (!usable) continue;
    gl::BindVertexArray(b.mesh->gpu().vao);
    SetInstanceAttributes(b.first * sizeof(glm::mat4));
    gl::DrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(b.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(b.count));
    ++stats_.drawCalls;
    stats_.instances += static_cast<int>(b.count);
    // A mesh of 3000 indices drawn five times counts 5000 triangles, which is past the limit and
    // flushes.
    pending += b.mesh->indices.size() / 3 * b.count;
    if (pending >= kFlushTriangles) {
      gl::Flush();
      pending = 0;
    }
  }
}

// Draws blended meshes one at a time, sorted anew for each camera, because the far ones must
// already be on screen when nearer ones are blended over them.
void Renderer::DrawTransparent(const CameraView& view) {
  if (transparent_.empty() || !litReady_) return;
  for (Item& it : transparent_) {
    // The index was redirected to instanceData_ in PrepareBatches; column 3 is the mesh's
    // position.
    glm::vec3 p(instanceData_[it.matrix][3]);
    it.depth = glm::dot(p - view.position, view.forward);
  }
  std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
  // Depth is still tested, so solid things hide them, but not written, so one clear surface does
  // not cut out another.
  gl::DepthMask(GL_FALSE);
  for (const Item& it : transparent_) {
    // The lamps are passed as true because transparent items are not tested for reach.
    if (!BindMaterial(*it.material, true, it.shadowed)) continue;
    // A material can count as transparent while its blend mode says Opaque; it is then blended
    // normally.
    SetBlend(it.material->blend == BlendMode::Opaque ? BlendMode::Transparent : it.material->blend);
    gl::BindVertexArray(it.mesh->gpu().vao);
    SetInstanceAttributes(it.matrix * sizeof(glm::mat4));
    gl::DrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(it.mesh->indices.size()), GL_UNSIGNED_INT, nullptr, 1);
    ++stats_.drawCalls;
    ++stats_.instances;
  }
  gl::DepthMask(GL_TRUE);
  SetBlend(BlendMode::Opaque);
}

void Renderer::DrawParticleItems(const CameraView& view) {
  if (particles_.empty() || !Ensure(Program::Particle)) return;
  // Filled once per frame; each item's slice follows the previous one.
  if (particleData_.empty()) {
    for (const ParticleItem& p : particles_) {
      const glm::mat4& m = p.sim->emitterTransform();
      // The emitter's scale is taken from its x axis alone: scaled by 2, a particle of size 0.5 is
      // drawn at 1. World-space particles ignore the emitter's transform.
      float scale = p.sim->useWorldSpace ? 1.f : glm::length(glm::vec3(m[0]));
      for (const Particle& q : p.sim->particles()) {
        glm::vec3 pos = p.sim->useWorldSpace ? q.position : glm::vec3(m * glm::vec4(q.position, 1));
        // Two vectors per particle: position with size in w, then colour. The pointers below count
        // on this layout of 32 bytes.
        particleData_.push_back(glm::vec4(pos, q.size * scale));
        particleData_.push_back(q.color);
      }
    }
    Stream(GL_ARRAY_BUFFER, particleVbo_, particleData_.data(), particleData_.size() * sizeof(glm::vec4), particleCap_);
  }
  // The first two columns of the inverse are the camera's axes in the world; the quads are spread
  // along them and so face the camera.
  glm::mat4 inv = glm::inverse(view.view);
  particle_.Use();
  particle_.Set("uTex", 0);
  particle_.Set("uViewProj", view.viewProjection());
  // The view mirrors z; its first two axes are still the camera's right and up.
  particle_.Set("uCamRight", glm::vec3(inv[0]));
  particle_.Set("uCamUp", glm::vec3(inv[1]));
  gl::Disable(GL_CULL_FACE);
  gl::DepthMask(GL_FALSE);
  gl::BindVertexArray(particleVao_);
  // glVertexAttribPointer records the buffer bound at that moment, so it is bound again for
  // cameras that skipped the upload.
  gl::BindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  size_t first = 0;
  for (const ParticleItem& p : particles_) {
    size_t n = p.sim->particles().size();
    // Moves the pointers to this system's slice: after a first one of 100 particles, the next
    // starts at byte 3200. The systems must be visited in the order they were filled.
    gl::VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(glm::vec4),
                            reinterpret_cast<void*>(first * 2 * sizeof(glm::vec4)));
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(glm::vec4),
                            reinterpret_cast<void*>(first * 2 * sizeof(glm::vec4) + sizeof(glm::vec4)));
    gl::ActiveTexture(GL_TEXTURE0);
    unsigned tex = p.material && p.material->mainTexture ? Textures::Instance().Bind(p.material->mainTexture) : 0;
    if (!tex) gl::BindTexture(GL_TEXTURE_2D, DotTexture());
    particle_.Set("uColor", p.material ? p.material->finalColor() : glm::vec4(1));
    SetBlend(EffectiveBlend(p.material));
    gl::DrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(n));
    ++stats_.drawCalls;
    // Advances past this system's particles; skipping it would shift all following ones.
    first += n;
  }
  gl::DepthMask(GL_TRUE);
  SetBlend(BlendMode::Opaque);
  gl::Enable(GL_CULL_FACE);
}

void Renderer::DrawLineItems(const CameraView& view) {
  if (lines_.empty()) return;
  // Turn each ribbon toward the camera: offset every pair sideways across the view direction.
  const size_t total = lineVertices_.size();
  lineVertices_.reserve(total * 2);  // the references below must stay valid while appending
  for (const LineItem& l : lines_) {
    uint32_t pairs = l.count / 2;
    for (uint32_t i = 0; i < pairs; ++i) {
      LineVertex& a = lineVertices_[l.first + 2 * i];
      LineVertex& b = lineVertices_[l.first + 2 * i + 1];
      glm::vec3 p = a.position;
      // The direction at a point runs from its previous to its next neighbour, which evens out
      // bends. At the ends the missing neighbour is the point itself.
      const glm::vec3& prev = lineVertices_[l.first + 2 * (i > 0 ? i - 1 : i)].position;
      const glm::vec3& next = lineVertices_[l.first + 2 * (i + 1 < pairs ? i + 1 : i)].position;
      glm::vec3 along = next - prev;
      // With an orthographic camera all sight lines are parallel, so the camera's position does
      // not matter.
      glm::vec3 toCam = view.orthographic ? -view.forward : view.position - p;
      glm::vec3 side = glm::cross(along, toCam);
      float len = glm::length(side);
      // Repeated points, or a line aimed straight at the camera, give no sideways direction; a
      // fixed one avoids a division by zero.
      side = len > 1e-6f ? side / len : glm::vec3(0, 1, 0);
      // The second vertex of a pair carries the positive half width. The ribbon's own vertices get
      // 0 and 1 across instead, as texture coordinates.
      float w = b.uv.y;
      lineVertices_.push_back({p - side * w, a.color, {a.uv.x, 0}});
      lineVertices_.push_back({p + side * w, b.color, {b.uv.x, 1}});
    }
  }
  // Uploads only the ribbon vertices behind the stored centre lines, so the draws below count from
  // 0.
  Stream(GL_ARRAY_BUFFER, lineVbo_, lineVertices_.data() + total, (lineVertices_.size() - total) * sizeof(LineVertex),
         lineCap_);
  color_.Use();
  color_.Set("uTex", 0);
  color_.Set("uViewProj", view.viewProjection());
  gl::Disable(GL_CULL_FACE);
  gl::DepthMask(GL_FALSE);
  gl::BindVertexArray(lineVao_);
  uint32_t first = 0;
  for (const LineItem& l : lines_) {
    gl::ActiveTexture(GL_TEXTURE0);
    unsigned tex = l.material && l.material->mainTexture ? Textures::Instance().Bind(l.material->mainTexture) : 0;
    if (!tex) gl::BindTexture(GL_TEXTURE_2D, WhiteTexture());
    color_.Set("uColor", l.material ? l.material->finalColor() : glm::vec4(1));
    SetBlend(EffectiveBlend(l.material));
    // One strip per line; a common strip would join the end of one line to the start of the next.
    gl::DrawArrays(GL_TRIANGLE_STRIP, static_cast<GLint>(first), static_cast<GLsizei>(l.count));
    ++stats_.drawCalls;
    first += l.count;
  }
  lineVertices_.resize(total);  // keep the centre lines for the next camera
  gl::DepthMask(GL_TRUE);
  SetBlend(BlendMode::Opaque);
  gl::Enable(GL_CULL_FACE);
}

// The glow: the bright parts of the picture, a quarter of its size, into bloomA_; one blur pass
// over that into bloomB_, which the glow is taken from.
void Renderer::ApplyBloom(unsigned source, glm::vec2 texel) {
  // Expects the empty vertex array to be bound and blending and depth test off, as EndFrame
  // arranges. `texel` is the sampling step in the source's own coordinates.
  gl::BindFramebuffer(GL_FRAMEBUFFER, bloomA_.fbo);
  gl::Viewport(0, 0, bloomA_.width, bloomA_.height);
  bright_.Use();
  bright_.Set("uScene", 0);
  bright_.Set("uTexel", texel);
  bright_.Set("uThreshold", options_.bloomThreshold);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, source);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);

  blur_.Use();
  blur_.Set("uSource", 0);
  // The source may be bloomB_'s own picture; it has been read into bloomA_ by now, so it can be
  // overwritten.
  gl::BindFramebuffer(GL_FRAMEBUFFER, bloomB_.fbo);
  blur_.Set("uStep", glm::vec2(1.f / bloomA_.width, 1.f / bloomA_.height));
  gl::BindTexture(GL_TEXTURE_2D, bloomA_.color);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  stats_.drawCalls += 2;
}

// Adds the finished glow to what is already on the screen, for pictures that were resolved there
// directly. The screen's alpha is kept.
void Renderer::AddGlow() {
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Viewport(0, 0, size_.x, size_.y);
  gl::Enable(GL_BLEND);
  gl::BlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  glow_.Use();
  glow_.Set("uBloom", 0);
  glow_.Set("uIntensity", options_.bloomIntensity);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, bloomB_.color);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  SetBlend(BlendMode::Opaque);
  ++stats_.drawCalls;
}

// Smoothing and glow, or the glow alone, in one pass from the picture onto the screen.
void Renderer::FinalPass(unsigned source) {
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Viewport(0, 0, size_.x, size_.y);
  // Without smoothing this pass is reached only when there is glow to add, so the program for glow
  // alone is right.
  Shader& final = !targetsSmooth_ ? finalGlow_ : targetsBloom_ ? finalBloom_ : final_;
  final.Use();
  final.Set("uScene", 0);
  if (targetsBloom_) {
    final.Set("uBloom", 1);
    final.Set("uIntensity", options_.bloomIntensity);
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, bloomB_.color);
  }
  // Unit 0 is selected last, so later code finds it active.
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, source);
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
}

// Finishes the frame in the window's buffer: scene first, interface over it. It does not show the
// buffer; the caller does that. A second call without a new BeginFrame does nothing.
void Renderer::EndFrame() {
  if (!frameOpen_) return;
  frameOpen_ = false;
  if (!ready_) {
    // Nothing can be drawn, but the interface's list must still be emptied or it would grow from
    // frame to frame.
    Renderer2D::Instance().Discard();
    return;
  }
  if (!sceneStarted_) {
    // No camera drew: a black frame under the interface.
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, size_.x, size_.y);
    gl::ClearColor(0, 0, 0, 1);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // The passes below cover the whole screen and replace what is there, so depth test, culling
    // and blending would only get in the way.
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    SetBlend(BlendMode::Opaque);
    gl::BindVertexArray(emptyVao_);
    // The glow over a plain picture is added as it goes to the screen, in one pass.
    const bool glowOnCopy = targetsPlain_ && targetsBloom_;
    if (targetsMsaa_ || (targetsPlain_ && !glowOnCopy)) {
      // Resolve the samples (or copy the picture) straight to the screen.
      gl::BindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
      gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      gl::BlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (targetsSmooth_ || glowOnCopy) {
      if (targetsBloom_) ApplyBloom(scene_.color, glm::vec2(1.f / size_.x, 1.f / size_.y));
      FinalPass(scene_.color);
    } else if (targetsBloom_) {
      // A quarter-size copy of the screen is all the glow needs.
      gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
      // A multisampled picture cannot be scaled while it is resolved, so the shrinking starts from
      // the resolved screen. bloomB_ holds the small copy until ApplyBloom has read it.
      gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, bloomB_.fbo);
      gl::BlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, bloomB_.width, bloomB_.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
      // The source is already a quarter of the size, hence a step of half a texel: for a copy 480
      // wide, about 0.00104.
      ApplyBloom(bloomB_.color, glm::vec2(0.5f / bloomB_.width, 0.5f / bloomB_.height));
      if (Ensure(Program::Glow)) AddGlow();  // multisampled pictures
    }
  }
  Draw2D();
  gl::BindVertexArray(0);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  // A software driver keeps megabytes for compiling; the programs of a scene come in a frame or
  // two, and a later one pays for building it again.
  if (compiled_ && gl::ReleaseShaderCompiler) gl::ReleaseShaderCompiler();
  compiled_ = false;
}

// Draws the interface in its sorted batches over the finished picture, then empties it, so the
// next frame starts without leftovers.
void Renderer::Draw2D() {
  Renderer2D& ui = Renderer2D::Instance();
  const auto& batches = ui.SortedBatches();
  if (batches.empty()) {
    ui.Discard();
    return;
  }
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::Viewport(0, 0, size_.x, size_.y);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  SetBlend(BlendMode::Transparent);
  const auto& v = ui.Vertices();
  Stream(GL_ARRAY_BUFFER, uiVbo_, v.data(), v.size() * sizeof(Vertex2D), uiCap_);
  color_.Use();
  color_.Set("uTex", 0);
  color_.Set("uColor", glm::vec4(1));
  // Coordinates are pixels with the origin at the top left and y running down; bottom and top are
  // swapped for that.
  color_.Set("uViewProj", glm::ortho(0.f, static_cast<float>(size_.x), static_cast<float>(size_.y), 0.f, -1.f, 1.f));
  gl::BindVertexArray(uiVao_);
  gl::ActiveTexture(GL_TEXTURE0);
  bool scissor = false;
  for (const auto& b : batches) {
    if (b.clipped) {
      if (!scissor) gl::Enable(GL_SCISSOR_TEST), scissor = true;
      int x = static_cast<int>(std::floor(b.clip.x)), w = static_cast<int>(std::ceil(b.clip.w));
      int h = static_cast<int>(std::ceil(b.clip.h));
      // GL counts the clip box from the bottom edge: in a window 600 high, a clip at y = 100 with
      // height 50 starts at 450.
      int y = size_.y - static_cast<int>(std::floor(b.clip.y)) - h;
      // A negative width or height is a GL error, so such a clip becomes empty and hides its
      // batch.
      gl::Scissor(x, y, std::max(w, 0), std::max(h, 0));
    } else if (scissor) {
      gl::Disable(GL_SCISSOR_TEST);
      scissor = false;
    }
    unsigned tex = b.texture ? Textures::Instance().Bind(b.texture) : 0;
    if (!tex) gl::BindTexture(GL_TEXTURE_2D, WhiteTexture());
    gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(b.firstVertex), static_cast<GLsizei>(b.vertexCount));
    ++stats_.drawCalls;
  }
  // Left on, the scissor would also cut the next frame's clears and blits.
  if (scissor) gl::Disable(GL_SCISSOR_TEST);
  SetBlend(BlendMode::Opaque);
  ui.Discard();
}

void Renderer::Finish() {
  if (ready_) gl::Finish();
}

// Reads back the window's buffer at the size given to the last BeginFrame, top row first. Call it
// after EndFrame and before the frame is shown, as the buffer's contents are undefined after a
// swap.
bool Renderer::ReadPixels(Image& out) {
  if (!ready_) return false;
  out.width = size_.x;
  out.height = size_.y;
  out.rgba.resize(static_cast<size_t>(size_.x) * size_.y * 4);
  gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
  // GL's rows run bottom to top.
  const size_t row = static_cast<size_t>(size_.x) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from both ends toward the middle. With five rows, 0 and 4 then 1 and 3 change
  // places, and row 2 stays.
  for (int y = 0; y < size_.y / 2; ++y) {
    uint8_t* a = &out.rgba[y * row];
    uint8_t* b = &out.rgba[(size_.y - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  // The alpha in the window's buffer is of no use to a picture, so it is made fully opaque.
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
  return true;
}

}  // namespace engine

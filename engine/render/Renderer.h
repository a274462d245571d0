#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/detail/Shader.h"

namespace engine {

class Mesh;
class Material;
class ParticleSimulation;

struct RenderOptions {
  bool shadows = true;
  // Drawn again only when something that casts a shadow moves (and then only the moving ones).
  int shadowMapSize = 1024;
  bool antiAliasing = true;
  // Multisampling costs a software rasteriser far more than smoothing the finished picture, so
  // the post-process smoothing is the default.
  bool multisample = false;
  int msaaSamples = 4;
  bool bloom = true;
  float bloomThreshold = 0.8f;  // brightness where glow starts
  float bloomIntensity = 0.6f;
};

// An RGBA8 picture, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  glm::u8vec4 At(int x, int y) const;
  bool SavePNG(const std::string& path) const;
  // The picture as a PNG in memory; without alpha, RGB only.
  bool EncodePNG(std::vector<uint8_t>& png, bool alpha = true) const;
  static bool LoadPNG(const std::string& path, Image& out);
};

struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int shadowDrawCalls = 0;
  bool stillShadowsDrawn = false;  // the map of the casters that stand still was drawn again
};

// The GL renderer. Draw calls are queued during a frame and drawn through each camera:
//   BeginFrame(size); SetLighting(...); DrawMesh(...)...; RenderCamera(view)...; EndFrame();
// EndFrame applies bloom, resolves anti-aliasing and draws the interface layer (Renderer2D) on
// top. Objects with the same mesh and material are drawn instanced in one call.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Needs a current context. es: the context is OpenGL ES 3.0.
  bool Init(bool es = false);
  void Shutdown();
  // Frees the offscreen buffers (the scene's, the glow's, the shadow map); the next frame that
  // needs them makes them again. For a picture that stays on the screen a while.
  void ReleaseTargets();
  bool ready() const { return ready_; }

  RenderOptions& options() { return options_; }

  void BeginFrame(glm::ivec2 size);
  void SetLighting(const Lighting& lighting) { lighting_ = lighting; }
  // still: the object stands where it stood the last frames, so its shadow can be kept.
  void DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, bool still = false);
  void DrawParticles(const ParticleSimulation& particles, const Material* material);
  // A camera-facing ribbon through the points; colour and width run from the first to the last.
  void DrawLine(std::span<const glm::vec3> points, float startWidth, float endWidth, glm::vec4 startColor,
                glm::vec4 endColor, const Material* material);
  void RenderCamera(const CameraView& view);
  void EndFrame();

  // The finished frame (after EndFrame, before the buffers swap).
  bool ReadPixels(Image& out);
  // Waits until the GPU has run every queued command: a frame is done, not only queued.
  void Finish();
  const RenderStats& stats() const { return stats_; }

 private:
  struct Item {
    const Mesh* mesh;
    const Material* material;
    uint32_t matrix;  // index into matrices_
    float depth;      // view depth, for transparent sorting
    bool still;
    bool lamps = false;     // within reach of a point light
    bool shadowed = false;  // reads the shadow map
    glm::vec3 centre{0}, extent{0};  // world bounds
  };
  struct ShadowBatch {
    const Mesh* mesh;
    uint32_t first, count;  // instances in instanceData_
  };
  struct ParticleItem {
    const ParticleSimulation* sim;
    const Material* material;
  };
  struct LineItem {
    uint32_t first, count;  // into lineVertices_
    const Material* material;
  };
  struct LineVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 uv;
  };
  struct Target {
    unsigned fbo = 0, color = 0, depth = 0;  // colour is a texture, or a renderbuffer when samples > 0
    int width = 0, height = 0, samples = 0;
  };

  bool BuildShaders();
  // Final: the last full-screen pass with smoothing; FinalBloom adds the glow in the same pass;
  // FinalGlow adds the glow alone as the picture goes to the screen.
  // Lit programs by point lights (0, 2, 4, 8), then the same reading a texture; then all eight
  // again reading the shadow map.
  enum class Program {
    Lit0, Lit2, Lit4, Lit8, Lit0Textured, Lit2Textured, Lit4Textured, Lit8Textured,
    Lit0Shadowed, Lit2Shadowed, Lit4Shadowed, Lit8Shadowed,
    Lit0TexturedShadowed, Lit2TexturedShadowed, Lit4TexturedShadowed, Lit8TexturedShadowed,
    Depth, Particle, Bright, Blur, Final, FinalBloom, Glow, FinalGlow
  };
  static constexpr int kPrograms = 24;
  // Builds the program on first use; false (logged once) when it cannot be built.
  bool Ensure(Program which);
  Shader& ProgramShader(Program which);
  void UploadMesh(const Mesh& mesh);
  void EnsureTargets(bool msaa, bool bloom);
  void FreeTarget(Target& t);
  bool MakeTarget(Target& t, int w, int h, int samples, bool depth);
  // Fits the light's view around everything drawn; decides whether shadows are drawn at all.
  void FitShadows();
  // A material drawn this frame reads the shadow map.
  bool ReadsShadows(const Material& m) const;
  void PrepareShadows();
  bool MakeShadowMap(unsigned& fbo, unsigned& tex, int size);
  void DrawShadowBatches(const std::vector<ShadowBatch>& batches);
  void RenderShadowMap();
  void DrawOpaque(const CameraView& view);
  void DrawTransparent(const CameraView& view);
  void DrawParticleItems(const CameraView& view);
  void DrawLineItems(const CameraView& view);
  // Binds the material's texture and the lit program that fits it; false when that program
  // cannot be built.
  bool BindMaterial(const Material& m, bool lamps, bool shadowed);
  void SetViewUniforms(Shader& lit, int slots);
  void SetInstanceAttributes(size_t byteOffset);
  void PrepareBatches(const CameraView& view);
  void ApplyBloom(unsigned source, glm::vec2 texel);
  void FinalPass(unsigned source);
  void AddGlow();
  void Draw2D();
  unsigned WhiteTexture();
  unsigned DotTexture();

  bool ready_ = false;
  bool es_ = false;
  unsigned generation_ = 0;
  RenderOptions options_;
  Lighting lighting_;
  RenderStats stats_;
  glm::ivec2 size_{0};
  bool sceneStarted_ = false;
  bool frameOpen_ = false;
  bool targetsMsaa_ = false, targetsBloom_ = false, targetsSmooth_ = false;
  // Neither smoothing nor multisampling: the scene target is only copied to the screen.
  bool targetsPlain_ = false;

  struct Batch {
    const Mesh* mesh;
    const Material* material;
    uint32_t first, count;  // instances in instanceData_
    float nearest;          // view depth of its nearest instance
    bool lamps;             // some instance is within reach of a point light
    bool shadowed;          // reads the shadow map
  };

  std::vector<Item> items_;
  std::vector<Item> transparent_;
  std::vector<glm::mat4> matrices_;
  std::vector<glm::mat4> instanceData_;
  std::vector<Batch> batches_;
  uint32_t transparentFirst_ = 0;  // transparent items' instances follow the opaque ones'
  glm::vec3 boundsMin_{0}, boundsMax_{0};
  bool hasBounds_ = false;
  std::vector<ParticleItem> particles_;
  std::vector<glm::vec4> particleData_;
  std::vector<LineItem> lines_;
  std::vector<LineVertex> lineVertices_;
  bool instancesUploaded_ = false;

  // Lit variants for 0, 2, 4 and 8 point lights, untextured then textured, then the eight again
  // with shadows (a software rasteriser pays for a texture read on every pixel even when the
  // texture is plain white, and for a shadow read a uniform turned off).
  static constexpr int kLitVariants = 4;
  Shader litVariants_[kLitVariants * 4];
  Shader* litPtr_ = &litVariants_[0];
  int litVariant_ = 0;      // by the point lights this frame
  unsigned litViewSet_ = 0;  // variants given this camera's uniforms, by bit
  const CameraView* litView_ = nullptr;
  Shader depth_, particle_, color_, bright_, blur_, final_, finalBloom_, glow_, finalGlow_;
  unsigned failed_ = 0;  // programs that would not build, by bit
  bool compiled_ = false;  // a program was built this frame
  bool litReady_ = false;
  unsigned instanceVbo_ = 0, particleVbo_ = 0, particleVao_ = 0, quadVbo_ = 0;
  unsigned lineVao_ = 0, lineVbo_ = 0, uiVao_ = 0, uiVbo_ = 0, emptyVao_ = 0;
  unsigned white_ = 0, dot_ = 0;
  size_t instanceCap_ = 0, particleCap_ = 0, lineCap_ = 0, uiCap_ = 0;
  // Two maps: the shadows of the casters that stand still, drawn again only when they change,
  // and a copy of it with the moving casters added each frame.
  unsigned stillFbo_ = 0, stillTex_ = 0, shadowFbo_ = 0, shadowTex_ = 0;
  int shadowSize_ = 0;
  uint64_t stillKey_ = 0;  // what the still map shows: its casters and the light
  bool stillValid_ = false;
  bool shadowsWanted_ = false;
  std::vector<ShadowBatch> stillShadows_, movingShadows_;
  glm::mat4 lightViewProj_{1};
  bool shadowReady_ = false;
  unsigned shadowSampled_ = 0;  // the map the lit pass reads
  int pointCount_ = 0;
  int pointSlots_ = 0;  // lights the chosen variant takes
  Target scene_, bloomA_, bloomB_;
};

}  // namespace engine

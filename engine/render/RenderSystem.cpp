/*
 * Turns the registered cameras, lights, meshes, particles and lines into a frame, and leaves the
 * frame out when nothing visible has changed. EndFrame hashes the scene, compares it and the
 * interface batches with what was last drawn, and then either discards the interface layer or
 * records the new state, draws, serves captures and swaps. Draw gathers options and lighting
 * first, submits the objects once and then renders the cameras. Attach has to succeed before
 * anything reaches the screen.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Window.h"
#include "engine/render/detail/FrameHash.h"
#include "engine/render/detail/RenderRegistry.h"
#include "engine/render/detail/Texture.h"

namespace engine {

namespace {
// Not owned. The first system constructed takes this place, and a later Attach on another one
// takes it over.
RenderSystem* current = nullptr;

}  // namespace

RenderSystem::RenderSystem() {
  cameras_.reserve(8);
  if (!current) current = this;
}

RenderSystem::~RenderSystem() {
  Detach();
  if (current == this) current = nullptr;
}

RenderSystem* RenderSystem::Current() { return current; }

// Becomes the current system and keeps the window pointer even when it returns false. Setting
// invalid_ forces the first frame to be drawn, since the remembered state belongs to the earlier
// attachment.
bool RenderSystem::Attach(Window* window) {
  Detach();
  window_ = window;
  current = this;
  invalid_ = true;
  drawn_ = skipped_ = 0;
  if (!window || !window->hasGL()) {
    Log::Info("Rendering off: no GL context");
    return false;
  }
  if (!renderer_.Init(window->isES())) {
    Log::Warning("Rendering off: the renderer could not start");
    return false;
  }
  return true;
}

// The window is not owned; its pointer is held until this call, so detach before destroying the
// window.
void RenderSystem::Detach() {
  renderer_.Shutdown();
  window_ = nullptr;
}

// An empty function is ignored because calling it later would throw. A waiting request also forces
// the next EndFrame to draw.
void RenderSystem::RequestCapture(std::function<void(const Image&)> done) {
  if (done) captures_.push_back(std::move(done));
}

void RenderSystem::CollectLighting(const CameraView* mainView) {
  const RenderSettings& rs = RenderSettings::Current();
  lighting_.ambientSky = glm::vec3(rs.ambientSkyColor) * rs.ambientIntensity;
  lighting_.ambientEquator = glm::vec3(rs.ambientEquatorColor) * rs.ambientIntensity;
  lighting_.ambientGround = glm::vec3(rs.ambientGroundColor) * rs.ambientIntensity;
  lighting_.hasSun = false;
  lighting_.pointCount = 0;
  // Starts below zero so that even a black directional light counts as the sun.
  float sunPower = -1;
  // Point lights nearest the camera win when there are more than the shader takes.
  struct Candidate {
    float distance;
    const Light* light;
  };
  Candidate nearest[Lighting::kMaxPointLights];
  int count = 0;
  for (const Light* l : RenderRegistry::Get().lights) {
    glm::vec3 colour = glm::vec3(l->color) * l->intensity;
    if (l->type == LightType::Directional) {
      // The strongest directional light becomes the sun and the others are dropped: white at
      // intensity 1.5 scores 4.5 and beats mid-grey at intensity 2, which scores 3. On a tie the
      // earlier one in the registry stays.
      float power = l->intensity * (l->color.r + l->color.g + l->color.b);
      if (power > sunPower) {
        sunPower = power;
        lighting_.hasSun = true;
        lighting_.sun.direction = l->transform().forward();
        lighting_.sun.color = colour;
        lighting_.sun.shadows = l->shadows;
        lighting_.sun.shadowStrength = l->shadowStrength;
      }
      continue;
    }
    if (l->range <= 0 || l->intensity <= 0) continue;
    glm::vec3 p = l->transform().position();
    // Without a main camera all distances are 0, so the first lights in registry order keep their
    // slots.
    float d = mainView ? glm::length(p - mainView->position) : 0.f;
    if (count < Lighting::kMaxPointLights) {
      nearest[count++] = Candidate{d, l};
    } else {
      // With the slots full, the farthest kept light gives way only to a nearer one: if it is at
      // 12, a light at 9 replaces it and another at 12 does not.
      int worst = 0;
      for (int i = 1; i < count; ++i)
        if (nearest[i].distance > nearest[worst].distance) worst = i;
      if (d < nearest[worst].distance) nearest[worst] = Candidate{d, l};
    }
  }
  for (int i = 0; i < count; ++i) {
    const Light* l = nearest[i].light;
    lighting_.points[i] = PointLightData{l->transform().position(), glm::vec3(l->color) * l->intensity, l->range};
  }
  lighting_.pointCount = count;
}

void RenderSystem::Draw() {
  if (!renderer_.ready() || !window_) {
    Renderer2D::Instance().Discard();
    return;
  }
  glm::ivec2 size = window_->drawableSize();
  Renderer2D::Instance().SetScreenSize(size);
  // A window of zero height would otherwise divide by zero.
  const float aspect = static_cast<float>(size.x) / std::max(size.y, 1);
  RenderRegistry& reg = RenderRegistry::Get();

  // Sorts a copy, so the registry keeps its own order, which SceneSignature depends on for a
  // steady hash.
  cameras_.assign(reg.cameras.begin(), reg.cameras.end());
  // Insertion sort: stable, and free of the temporary buffer std::stable_sort takes.
  for (size_t i = 1; i < cameras_.size(); ++i)
    for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
      std::swap(cameras_[j], cameras_[j - 1]);
  Camera* main = Camera::main();

  // Options follow the quality level and the effects on the main camera.
  RenderOptions& o = renderer_.options();
  o.shadows = QualitySettings::shadows();
  const AntiAliasing* aa = main ? main->GetComponent<AntiAliasing>() : nullptr;
  const Bloom* bloom = main ? main->GetComponent<Bloom>() : nullptr;
  o.antiAliasing = aa && aa->enabled();
  // The details are copied even from a disabled component; only the flag above follows its enabled
  // state. Without a component the previous details stay in the options.
  if (aa) o.multisample = aa->multisample, o.msaaSamples = aa->samples;
  o.bloom = bloom && bloom->enabled();
  if (bloom) o.bloomThreshold = bloom->threshold, o.bloomIntensity = bloom->intensity;

  CameraView mainView;
  if (main) mainView = main->View(aspect);
  CollectLighting(main ? &mainView : nullptr);

  renderer_.BeginFrame(size);
  renderer_.SetLighting(lighting_);
  for (MeshRenderer* r : reg.meshes)
    if (r->mesh && r->sharedMaterial) {
      const glm::mat4& m = r->transform().localToWorldMatrix();
      renderer_.DrawMesh(*r->mesh, *r->sharedMaterial, m, r->StandsStill(m));
    }
  for (ParticleEmitter* e : reg.emitters) renderer_.DrawParticles(e->simulation, e->material.get());
  for (LineStrip* l : reg.lines) {
    if (l->positions.size() < 2) continue;
    if (l->useWorldSpace) {
      renderer_.DrawLine(l->positions, l->startWidth, l->endWidth, l->startColor, l->endColor, l->material.get());
    } else {
      // Few points each: a small fixed buffer keeps this free of allocations.
      glm::vec3 world[64];
      // A line in local space draws at most its first 64 points; one in world space passes its
      // whole list.
      size_t n = std::min<size_t>(l->positions.size(), 64);
      for (size_t i = 0; i < n; ++i) world[i] = l->WorldPoint(static_cast<int>(i));
      renderer_.DrawLine(std::span<const glm::vec3>(world, n), l->startWidth, l->endWidth, l->startColor, l->endColor,
                         l->material.get());
    }
  }
  for (LightningBolt* b : reg.bolts)
    if (b->showing()) renderer_.DrawLine(b->points(), b->width, b->width * 0.5f, b->color, b->color, b->material.get());
  // Cameras render in rising depth after everything has been submitted, so one with a higher depth
  // draws over those before it.
  for (Camera* c : cameras_) renderer_.RenderCamera(c->View(aspect));
  renderer_.EndFrame();
}

// Hashes the scene state that Draw uses. A new property that affects the picture must be added
// here too, or a change to it alone can be skipped as an unchanged frame. Live particles and
// visible bolts return a rising counter instead, so successive calls differ and the frame is
// redrawn.
uint64_t RenderSystem::SceneSignature() const {
  const RenderRegistry& reg = RenderRegistry::Get();
  FrameHash h;
  if (reg.cameras.empty()) return h.value;
  // Anything alive in a particle system or a bolt on show moves on its own.
  for (const ParticleEmitter* e : reg.emitters)
    if (e->particleCount() > 0) return ++changing_;
  for (const LightningBolt* b : reg.bolts)
    if (b->showing()) return ++changing_;
  const glm::ivec2 size = window_ ? window_->drawableSize() : glm::ivec2(1);
  const float aspect = static_cast<float>(size.x) / std::max(size.y, 1);
  h.Add(QualitySettings::shadows());
  for (const Camera* c : reg.cameras) {
    const CameraView v = c->View(aspect);
    h.Add(c);
    h.Add(c->depth);
    h.Add(v.view);
    h.Add(v.projection);
    h.Add(v.clearColor);
    h.Add(v.clearColorBuffer);
    h.Add(v.clearDepth);
    // Effects are hashed for every camera, though Draw takes them from the main one.
    const AntiAliasing* aa = c->GetComponent<AntiAliasing>();
    const Bloom* bloom = c->GetComponent<Bloom>();
    h.Add(aa && aa->enabled());
    if (aa) h.Add(aa->multisample), h.Add(aa->samples);
    h.Add(bloom && bloom->enabled());
    if (bloom) h.Add(bloom->threshold), h.Add(bloom->intensity);
  }
  const RenderSettings& rs = RenderSettings::Current();
  h.Add(rs.ambientSkyColor);
  h.Add(rs.ambientEquatorColor);
  h.Add(rs.ambientGroundColor);
  h.Add(rs.ambientIntensity);
  for (const Light* l : reg.lights) {
    h.Add(l->type);
    h.Add(l->color);
    h.Add(l->intensity);
    h.Add(l->range);
    h.Add(l->shadows);
    h.Add(l->shadowStrength);
    h.Add(l->transform().localToWorldMatrix());
  }
  // The pointer goes in first, so a swapped or null material shows up; the fields then catch edits
  // made in place. New pixels in the same texture are not seen here but through the texture change
  // count in Changed.
  auto material = [&h](const Material* m) {
    h.Add(m);
    if (!m) return;
    h.Add(m->finalColor());
    h.Add(m->emission);
    h.Add(m->mainTexture);
    h.Add(m->mainTextureOffset);
    h.Add(m->mainTextureScale);
    h.Add(m->blend);
    h.Add(m->lit);
    h.Add(m->castShadows);
    h.Add(m->receiveShadows);
    h.Add(m->rimWidth());
  };
  for (const MeshRenderer* r : reg.meshes) {
    if (!r->mesh || !r->sharedMaterial) continue;
    h.Add(r->mesh.get());
    // Vertices are not hashed, so an edit to a mesh is noticed only when its version changes.
    h.Add(r->mesh->version());
    material(r->sharedMaterial.get());
    h.Add(r->transform().localToWorldMatrix());
  }
  for (const LineStrip* l : reg.lines) {
    // The count goes in before the points, so moving a point from one line to the next still
    // changes the input.
    h.Add(l->positions.size());
    for (const glm::vec3& p : l->positions) h.Add(p);
    h.Add(l->useWorldSpace);
    if (!l->useWorldSpace) h.Add(l->transform().localToWorldMatrix());
    h.Add(l->startWidth);
    h.Add(l->endWidth);
    h.Add(l->startColor);
    h.Add(l->endColor);
    material(l->material.get());
  }
  return h.value;
}

// Runs the cheap tests first and leaves the interface comparison for last. The values it compares
// with are those EndFrame stored at the last drawn frame.
bool RenderSystem::Changed(uint64_t scene) {
  if (drawUnchanged || invalid_ || !window_) return true;
  if (scene != lastScene_) return true;
  if (window_->drawableSize() != lastSize_) return true;
  if (Textures::Instance().changes() != lastTextureChanges_) return true;
  Renderer2D& ui = Renderer2D::Instance();
  const auto& batches = ui.SortedBatches();
  const auto& vertices = ui.Vertices();
  // Equal sizes are required before the loop and the byte comparison below, which index both lists
  // by one length.
  if (batches.size() != lastBatches_.size() || vertices.size() != lastVertices_.size()) return true;
  for (size_t i = 0; i < batches.size(); ++i) {
    const Renderer2D::Batch &a = batches[i], &b = lastBatches_[i];
    // Clip rectangles count only when clipping is on; a leftover rectangle on an unclipped batch
    // causes no redraw.
    if (a.texture != b.texture || a.sortOrder != b.sortOrder || a.clipped != b.clipped ||
        a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount ||
        (a.clipped && (a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.w != b.clip.w || a.clip.h != b.clip.h)))
      return true;
  }
  // The empty test keeps a possibly null data pointer away from memcmp. Any difference in bytes
  // counts as a change.
  return !vertices.empty() && std::memcmp(vertices.data(), lastVertices_.data(), vertices.size() * sizeof(Vertex2D));
}

void RenderSystem::EndFrame() {
  const uint64_t scene = renderer_.ready() ? SceneSignature() : 0;
  // A skipped frame does not swap either, so the window goes on showing the last picture.
  if (captures_.empty() && renderer_.ready() && !Changed(scene)) {
    Renderer2D::Instance().Discard();
    // The equality test below is met once per still stretch, so the buffers are released once and
    // not on every later frame.
    ++skipped_;
    // A picture left alone half a second gives back its offscreen buffers until it changes.
    if (++unchangedFrames_ == kUnchangedBeforeRest) renderer_.ReleaseTargets();
    return;
  }
  if (renderer_.ready() && window_) {
    // Kept before drawing empties the interface layer.
    Renderer2D& ui = Renderer2D::Instance();
    lastBatches_.assign(ui.SortedBatches().begin(), ui.SortedBatches().end());
    lastVertices_.assign(ui.Vertices().begin(), ui.Vertices().end());
    lastTextureChanges_ = Textures::Instance().changes();
    lastSize_ = window_->drawableSize();
    lastScene_ = scene;
    unchangedFrames_ = 0;
    invalid_ = false;
    ++drawn_;
  }
  Draw();
  if (!captures_.empty()) {
    // Taken out first: a callback may ask for another capture.
    std::vector<std::function<void(const Image&)>> pending;
    // Swapping also keeps the loop valid, since a callback that pushes to captures_ could
    // reallocate the list being walked. Its request waits for the next frame.
    pending.swap(captures_);
    // Must come before Swap, after which the back buffer's contents are undefined.
    bool ok = renderer_.ReadPixels(captureImage_);
    // After a failed read the callbacks get an empty image, not the previous capture. The image is
    // reused, so a callback that needs it later must copy it.
    if (!ok) captureImage_ = Image{};
    for (auto& done : pending) done(captureImage_);
  }
  if (swapBuffers && window_ && renderer_.ready()) window_->Swap();
}

}  // namespace engine

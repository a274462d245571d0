#pragma once
// GLSL bodies shared by GL 3.3 and ES 3.0 (the #version header is added by Shader::Build).

namespace engine::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kColorVertex;
extern const char* const kColorFragment;
extern const char* const kFullscreenVertex;
extern const char* const kBrightFragment;
extern const char* const kBlurFragment;
extern const char* const kFinalFragment;
extern const char* const kGlowFragment;

}  // namespace engine::shaders

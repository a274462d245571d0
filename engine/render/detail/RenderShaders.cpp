#include "engine/render/detail/RenderShaders.h"

namespace engine::shaders {

// Ambient, sun and rim are worked out per vertex (exact on the flat faces most models are made
// of); point lights and shadows per pixel. A software rasteriser spends most of a frame in here,
// so the fragment shader comes in variants with a fixed number of point lights (POINT_LIGHTS,
// defined when it is built): a loop of unknown length costs far more than the lights. TEXTURED
// variants read the material's texture and SHADOWS ones the shadow map; the others read none (a
// branch on a uniform still pays for both sides).
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uUVTransform;
uniform int uLit;
uniform float uRim;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSky;
uniform vec3 uEquator;
uniform vec3 uGround;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUV;
#ifdef SHADOWS
out vec3 vShadowPos;  // in the shadow map: 0..1 across, depth 0..1
#endif
out vec3 vAmbient;
out vec3 vSun;
void main() {
  vec4 wp = aModel * vec4(aPos, 1.0);
  mat3 m = mat3(aModel);
  // Rotation times scale: the inverse transpose is m scaled by 1 / scale^2 per axis.
  vec3 n = normalize(m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]))));
  vWorldPos = wp.xyz;
  vNormal = n;
  vUV = aUV * uUVTransform.xy + uUVTransform.zw;
#ifdef SHADOWS
  // A small push along the normal keeps lit faces from shadowing themselves. The light's view is
  // orthographic: no divide, here or per pixel.
  vShadowPos = (uLightViewProj * vec4(wp.xyz + n * 0.03, 1.0)).xyz * 0.5 + 0.5;
#endif
  if (uLit == 1) {
    float up = n.y;
    vAmbient = up >= 0.0 ? mix(uEquator, uSky, up) : mix(uEquator, uGround, -up);
    vSun = uSunColor * max(dot(n, -uSunDir), 0.0);
  } else {
    vAmbient = vec3(1.0);
    vSun = vec3(0.0);
  }
  if (uRim > 0.0) {
    float r = 1.0 - max(dot(n, normalize(uCameraPos - wp.xyz)), 0.0);
    vAmbient += vec3(clamp(r * uRim, 0.0, 1.0) * r);
  }
  gl_Position = uViewProj * wp;
}
)";

const char* const kLitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUV;
#ifdef SHADOWS
in vec3 vShadowPos;
#endif
in vec3 vAmbient;
in vec3 vSun;
uniform sampler2D uTex;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uShadowStrength;
#if POINT_LIGHTS > 0
uniform vec4 uPointPosRange[POINT_LIGHTS];
uniform vec4 uPointColor[POINT_LIGHTS];
uniform float uPointGain;  // 0 for unlit materials
#endif
layout(location = 0) out vec4 fragColor;

#ifdef SHADOWS
float Shadow() {
  vec3 p = vShadowPos;
  if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // One filtered compare already blends the four nearest depth texels.
  return mix(1.0, texture(uShadowMap, p), uShadowStrength);
}
#endif

void main() {
#ifdef TEXTURED
  vec4 base = texture(uTex, vUV) * uColor;
#else
  vec4 base = uColor;
#endif
#ifdef SHADOWS
  vec3 light = vAmbient + vSun * Shadow();
#else
  vec3 light = vAmbient + vSun;
#endif
#if POINT_LIGHTS > 0
  // A fixed count the compiler can unroll; lights not in use have no range.
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 d = uPointPosRange[i].xyz - vWorldPos;
    float dist = length(d);
    float att = max(1.0 - dist / max(uPointPosRange[i].w, 1e-4), 0.0);
    light += uPointColor[i].rgb * (uPointGain * att * att * max(dot(n, d / max(dist, 1e-4)), 0.0));
  }
#endif
  fragColor = vec4(base.rgb * light + uEmission, base.a);
}
)";

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (aModel * vec4(aPos, 1.0)); }
)";

const char* const kDepthFragment = R"(
void main() {}
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aPosSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCamRight;
uniform vec3 uCamUp;
out vec2 vUV;
out vec4 vColor;
void main() {
  vec3 p = aPosSize.xyz + (uCamRight * aCorner.x + uCamUp * aCorner.y) * aPosSize.w;
  vUV = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
  vColor = aColor;
  gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// Particles and coloured strips tint their texture the same way.
const char* const kParticleFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor * uColor; }
)";

const char* const kColorVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kColorFragment = kParticleFragment;

const char* const kFullscreenVertex = R"(
out vec2 vUV;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUV = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kBrightFragment = R"(
in vec2 vUV;
uniform sampler2D uScene;
uniform vec2 uTexel;
uniform float uThreshold;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 c = texture(uScene, vUV + vec2(-1.0, -1.0) * uTexel).rgb;
  c += texture(uScene, vUV + vec2(1.0, -1.0) * uTexel).rgb;
  c += texture(uScene, vUV + vec2(-1.0, 1.0) * uTexel).rgb;
  c += texture(uScene, vUV + vec2(1.0, 1.0) * uTexel).rgb;
  c *= 0.25;
  float b = max(max(c.r, c.g), c.b);
  fragColor = vec4(c * (max(b - uThreshold, 0.0) / max(b, 1e-4)), 1.0);
}
)";

// One round over the quarter-size glow: a centre tap and four filtered taps on the diagonals
// (each blends a 2 x 2 block), a wide round soft spot from five reads; a software rasteriser
// pays for every read, and more taps looked the same.
const char* const kBlurFragment = R"(
in vec2 vUV;
uniform sampler2D uSource;
uniform vec2 uStep;
layout(location = 0) out vec4 fragColor;
void main() {
  vec2 a = vec2(2.3, 2.3) * uStep, b = vec2(-2.3, 2.3) * uStep;
  vec3 c = texture(uSource, vUV).rgb + texture(uSource, vUV + a).rgb + texture(uSource, vUV - a).rgb +
           texture(uSource, vUV + b).rgb + texture(uSource, vUV - b).rgb;
  fragColor = vec4(c * 0.2, 1.0);
}
)";

// The last full-screen pass, in variants: SMOOTH softens edges, BLOOM adds the glow on top.
// Smoothing blends a pixel toward its four neighbours as far as their contrast says there is an
// edge. This pass shades every pixel of the screen and a software rasteriser pays for each read,
// so two of the neighbours come without one: inside a 2 x 2 block of pixels the derivatives are
// the differences to the pixel beside and the pixel above or below.
const char* const kFinalFragment = R"(
#if defined(GL_ARB_derivative_control)
#define DX dFdxFine
#define DY dFdyFine
#else
#define DX dFdx
#define DY dFdy
#endif
in vec2 vUV;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uIntensity;
layout(location = 0) out vec4 fragColor;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);

vec3 At(ivec2 p, ivec2 last) { return texelFetch(uScene, clamp(p, ivec2(0), last), 0).rgb; }

void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(uScene, 0) - 1;
  vec3 c = At(p, last);
#if SMOOTH
  // The partner inside the block is to the right on even columns and to the left on odd ones;
  // the other neighbour is read.
  ivec2 away = ivec2(((p & 1) << 1) - 1);
  vec2 toward = -vec2(away);
  vec3 h1 = c + toward.x * DX(c), v1 = c + toward.y * DY(c);
  vec3 h2 = At(p + ivec2(away.x, 0), last), v2 = At(p + ivec2(0, away.y), last);
  float lM = dot(c, kLuma);
  float lH1 = dot(h1, kLuma), lH2 = dot(h2, kLuma), lV1 = dot(v1, kLuma), lV2 = dot(v2, kLuma);
  float lMin = min(lM, min(min(lH1, lH2), min(lV1, lV2)));
  float lMax = max(lM, max(max(lH1, lH2), max(lV1, lV2)));
  float k = clamp((lMax - lMin - max(0.05, lMax * 0.125)) * 4.0, 0.0, 0.5);
  c = mix(c, (h1 + h2 + v1 + v2) * 0.25, k);
#endif
#if BLOOM
  c += texture(uBloom, vUV).rgb * uIntensity;
#endif
  fragColor = vec4(c, 1.0);
}
)";

// Glow added onto the finished picture by blending, so the picture itself is never read back.
const char* const kGlowFragment = R"(
in vec2 vUV;
uniform sampler2D uBloom;
uniform float uIntensity;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vec4(texture(uBloom, vUV).rgb * uIntensity, 0.0); }
)";

}  // namespace engine::shaders

/*
 * Holds the GLSL sources for lit surfaces, shadow depth, particles, coloured geometry and the
 * full-screen passes. The sources have no #version line, so one has to be put in front before they
 * compile. Attribute locations are fixed in the text and uniforms go by name, so a change to
 * either must be matched by the code that feeds them. The full-screen vertex stage supplies vUV to
 * the bright, blur, final and glow stages.
 */
#include "engine/render/RenderShaders.h"

namespace engine::shaders {

// Ambient, sun and rim are worked out per vertex (exact on the flat faces most models are made
// of); point lights and shadows per pixel. A software rasteriser spends most of a frame in here.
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
out vec4 vShadowPos;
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
  // A small push along the normal keeps lit faces from shadowing themselves.
  vShadowPos = uLightViewProj * vec4(wp.xyz + n * 0.03, 1.0);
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

// Multiplies the base colour by ambient, sun and point light, then adds emission, which no light
// or shadow changes. Only the sun is shadowed: a fully blocked pixel at strength 0.6 keeps 0.4 of
// it, and positions outside the shadow map count as lit. Point light falls off as (1 - dist /
// range) squared, so it is 0.25 at half range and reaches zero at the range without a visible
// edge. The loop stops at eight lights, the size of the arrays. Back faces flip the normal for
// point lights only, as ambient and sun arrive from the vertices.
const char* const kLitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUV;
in vec4 vShadowPos;
in vec3 vAmbient;
in vec3 vSun;
uniform sampler2D uTex;
uniform int uTextured;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uShadows;
uniform float uShadowStrength;
uniform int uPointCount;
uniform vec4 uPointPosRange[8];
uniform vec4 uPointColor[8];
layout(location = 0) out vec4 fragColor;

float Shadow() {
  vec3 p = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // One filtered compare already blends the four nearest depth texels.
  return mix(1.0, texture(uShadowMap, p), uShadowStrength);
}

void main() {
  vec4 base = uTextured == 1 ? texture(uTex, vUV) * uColor : uColor;
  vec3 light = vAmbient + (uShadows == 1 ? vSun * Shadow() : vSun);
  if (uPointCount > 0) {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    for (int i = 0; i < 8; ++i) {
      if (i >= uPointCount) break;
      vec3 d = uPointPosRange[i].xyz - vWorldPos;
      float dist = length(d);
      float range = uPointPosRange[i].w;
      if (dist < range) {
        float att = 1.0 - dist / range;
        light += uPointColor[i].rgb * att * att * max(dot(n, d / max(dist, 1e-4)), 0.0);
      }
    }
  }
  fragColor = vec4(base.rgb * light + uEmission, base.a);
}
)";

// Shares uLightViewProj with the lit vertex stage, so the stored depths and the compared ones are
// in the same space; the 0.03 push along the normal is made only there. Position and model matrix
// use the same locations as in the lit stage, the matrix filling 3 to 6, so one vertex layout can
// serve both.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (aModel * vec4(aPos, 1.0)); }
)";

// Empty because the depth is written without any help from the fragment stage, and there is no
// colour output.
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

// Texture, particle colour and uniform tint multiply in all four channels, so any of them can fade
// the particle through alpha. Scene lights have no effect here.
const char* const kParticleFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor * uColor; }
)";

// There is no model matrix: positions must already be in world space when they are put in the
// vertex buffer.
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

const char* const kColorFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor * uColor; }
)";

// Makes one oversized triangle from the vertex number alone, so no vertex attributes are needed.
// Draw three vertices: 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), which covers the screen
// without a diagonal seam. On the visible part vUV runs from 0 to 1.
const char* const kFullscreenVertex = R"(
out vec2 vUV;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUV = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Averages four diagonal reads, then keeps what rises above the threshold. The scale follows the
// brightest channel, so the hue survives: with a threshold of 0.8, (1, 0.5, 0) becomes (0.2, 0.1,
// 0). Subtracting the threshold lets the glow grow from zero instead of popping in, and the 1e-4
// floor avoids dividing by zero on black.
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

// Blurs along one direction, given by uStep, so a blur in both directions takes two passes with
// crossed steps. The offsets 1.385 and 3.231 fall between texels, where linear filtering blends
// two neighbours in one read; five reads then do the work of nine. The weights add up to 0.999, so
// brightness is practically unchanged.
const char* const kBlurFragment = R"(
in vec2 vUV;
uniform sampler2D uSource;
uniform vec2 uStep;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUV).rgb * 0.227;
  c += texture(uSource, vUV + uStep * 1.385).rgb * 0.316;
  c += texture(uSource, vUV - uStep * 1.385).rgb * 0.316;
  c += texture(uSource, vUV + uStep * 3.231).rgb * 0.070;
  c += texture(uSource, vUV - uStep * 3.231).rgb * 0.070;
  fragColor = vec4(c, 1.0);
}
)";

// The last full-screen pass: optional edge smoothing (a luma-directed blend along edges, in
// the manner of FXAA) and the bloom glow added on top. Exact pixels are read with texelFetch:
// filtered reads are what a software rasteriser pays for most.
const char* const kFinalFragment = R"(
in vec2 vUV;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uIntensity;
uniform int uSmooth;
uniform vec2 uTexel;
layout(location = 0) out vec4 fragColor;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);

vec3 At(ivec2 p, ivec2 last) { return texelFetch(uScene, clamp(p, ivec2(0), last), 0).rgb; }

vec3 Smooth(ivec2 p, ivec2 last) {
  vec3 m = At(p, last);
  float lNW = dot(At(p + ivec2(-1, 1), last), kLuma);
  float lNE = dot(At(p + ivec2(1, 1), last), kLuma);
  float lSW = dot(At(p + ivec2(-1, -1), last), kLuma);
  float lSE = dot(At(p + ivec2(1, -1), last), kLuma);
  float lM = dot(m, kLuma);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.05, lMax * 0.125)) return m;  // no edge here
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float rcpMin = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * rcpMin, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uScene, vUV + dir * (1.0 / 3.0 - 0.5)).rgb + texture(uScene, vUV + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uScene, vUV - dir * 0.5).rgb + texture(uScene, vUV + dir * 0.5).rgb);
  float lB = dot(b, kLuma);
  return (lB < lMin || lB > lMax) ? a : b;
}

void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  ivec2 last = textureSize(uScene, 0) - 1;
  vec3 c = uSmooth == 1 ? Smooth(p, last) : At(p, last);
  if (uIntensity > 0.0) {
    // Most of the picture has no glow: a cheap look first, the smooth read only where there is.
    ivec2 q = min(p / 4, textureSize(uBloom, 0) - 1);
    vec3 g = texelFetch(uBloom, q, 0).rgb;
    if (g.r + g.g + g.b > 0.002) g = texture(uBloom, vUV).rgb;
    c += g * uIntensity;
  }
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

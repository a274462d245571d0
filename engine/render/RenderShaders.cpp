#include "engine/render/RenderShaders.h"

namespace engine::shaders {

const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec4 uUVTransform;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUV;
out vec4 vShadowPos;
void main() {
  vec4 wp = aModel * vec4(aPos, 1.0);
  vWorldPos = wp.xyz;
  vNormal = normalize(transpose(inverse(mat3(aModel))) * aNormal);
  vUV = aUV * uUVTransform.xy + uUVTransform.zw;
  // A small push along the normal keeps lit faces from shadowing themselves.
  vShadowPos = uLightViewProj * vec4(wp.xyz + vNormal * 0.03, 1.0);
  gl_Position = uViewProj * wp;
}
)";

const char* const kLitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUV;
in vec4 vShadowPos;
uniform sampler2D uTex;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uLit;
uniform float uRim;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform int uShadows;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform vec3 uSky;
uniform vec3 uEquator;
uniform vec3 uGround;
uniform int uPointCount;
uniform vec4 uPointPosRange[8];
uniform vec4 uPointColor[8];
layout(location = 0) out vec4 fragColor;

float Shadow() {
  vec3 p = vShadowPos.xyz / vShadowPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float s = 0.0;
  s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, p.z));
  s += texture(uShadowMap, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, p.z));
  return mix(1.0, s * 0.25, uShadowStrength);
}

void main() {
  vec4 base = texture(uTex, vUV) * uColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 colour = base.rgb;
  if (uLit == 1) {
    float up = clamp(n.y, -1.0, 1.0);
    vec3 light = up >= 0.0 ? mix(uEquator, uSky, up) : mix(uEquator, uGround, -up);
    float ndl = max(dot(n, -uSunDir), 0.0);
    if (ndl > 0.0) light += uSunColor * ndl * (uShadows == 1 ? Shadow() : 1.0);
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
    colour *= light;
  }
  if (uRim > 0.0) {
    float r = 1.0 - max(dot(n, normalize(uCameraPos - vWorldPos)), 0.0);
    colour += base.rgb * clamp(r * uRim, 0.0, 1.0) * r;
  }
  fragColor = vec4(colour + uEmission, base.a);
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

const char* const kColorFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor * uColor; }
)";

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

const char* const kCompositeFragment = R"(
in vec2 vUV;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform float uIntensity;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uScene, vUV).rgb + texture(uBloom, vUV).rgb * uIntensity, 1.0);
}
)";

}  // namespace engine::shaders

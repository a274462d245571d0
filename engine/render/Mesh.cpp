/*
 * Builds triangle meshes on the CPU and keeps their bounding boxes. The shape functions push
 * vertices, index them three to a triangle and end in Finish, which measures the bounds once the
 * vertices are in place. Positions are repeated where surfaces with different normals meet,
 * because a vertex carries only one normal. Append joins a transformed mesh onto an existing one,
 * extends the bounds itself and raises the version.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/detail/GL.h"

namespace engine {

Mesh::~Mesh() {
  // GL names mean something only in the context that made them. After a context change the same
  // numbers may belong to other objects, so they are deleted only when the generation still
  // matches. A copied mesh starts without GPU names, so no two meshes delete the same ones.
  if (gpu_.vao && gl::Loaded() && gpu_.generation == gl::Generation()) {
    gl::DeleteVertexArrays(1, &gpu_.vao);
    gl::DeleteBuffers(1, &gpu_.vbo);
    gl::DeleteBuffers(1, &gpu_.ebo);
  }
}

namespace {

// One flat face: four corners counter-clockwise seen from outside.
void AddQuad(Mesh& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
  // Taken before the pushes, so the six indices below count from this face's first corner.
  uint32_t base = static_cast<uint32_t>(m.vertices.size());
  m.vertices.push_back({a, n, {0, 1}});
  m.vertices.push_back({b, n, {1, 1}});
  m.vertices.push_back({c, n, {1, 0}});
  m.vertices.push_back({d, n, {0, 0}});
  // The two triangles share the diagonal from a to c. A box made of six such faces has 24 vertices
  // and 36 indices.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m) {
  m->RecalculateBounds();
  return m;
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(glm::vec3 size) {
  auto m = std::make_shared<Mesh>();
  glm::vec3 h = size * 0.5f;
  // +x, -x, +y, -y, +z, -z
  AddQuad(*m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0});
  AddQuad(*m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0});
  AddQuad(*m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0});
  AddQuad(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0});
  AddQuad(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1});
  AddQuad(*m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1});
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::RoundedBox(glm::vec3 size, float radius, int segments) {
  // A sphere of the corner radius split at its equators and pulled apart to the box's size:
  // normals stay smooth over the rounded edges, faces stay flat.
  glm::vec3 h = size * 0.5f;
  // A radius above half the shortest side would push the corner centres past each other. At
  // exactly that half, the inner box is flat along that axis.
  radius = std::clamp(radius, 0.f, std::min({h.x, h.y, h.z}));
  if (radius <= 0) return Box(size);
  segments = std::max(segments, 1);
  glm::vec3 inner = h - glm::vec3(radius);
  // With 3 segments this is 7 bands between 8 rows of vertices. Rows 3 and 4 both lie on the
  // equator, and the band between them forms the upright walls.
  const int rings = 2 * segments + 1;    // latitude steps incl. the duplicated equator
  // With 3 segments there are 16 columns. Columns 3 and 4 both point at 90 degrees but belong to
  // different corners, so the strip between them is a flat face.
  const int sides = 4 * (segments + 1);  // longitude steps incl. duplicated quarter ends
  auto m = std::make_shared<Mesh>();
  auto angleAt = [&](int i, int perQuarter) {
    // The last step of one quarter and the first of the next give the same angle: with 3 per
    // quarter, i = 3 is 0 + 3/3 and i = 4 is 1 + 0/3.
    int quarter = i / (perQuarter + 1), k = i % (perQuarter + 1);
    return (quarter + static_cast<float>(k) / perQuarter) * glm::half_pi<float>();
  };
  for (int r = 0; r <= rings; ++r) {
    // latitude from +90 (top) to -90; rows segments and segments+1 sit on the equator
    int top = r <= segments ? r : r - 1;
    float lat = glm::half_pi<float>() - static_cast<float>(top) / segments * glm::half_pi<float>();
    // The first equator row belongs to the upper corners and the second to the lower ones, which
    // is what pulls the halves apart.
    float sy = r <= segments ? 1.f : -1.f;
    for (int s = 0; s < sides; ++s) {
      float lon = angleAt(s, segments);
      glm::vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), -std::cos(lat) * std::sin(lon));
      int quarter = s / (segments + 1);
      float sx = (quarter == 0 || quarter == 3) ? 1.f : -1.f;
      // The signs follow the normal: z runs as minus the sine of the longitude, so the first two
      // quarters lie on the -z side.
      float sz = (quarter == 0 || quarter == 1) ? -1.f : 1.f;
      // The normal alone places the point on the corner sphere; the signed inner size then moves
      // it to its own corner. The normal itself is not changed by that move.
      glm::vec3 p = n * radius + glm::vec3(sx * inner.x, sy * inner.y, sz * inner.z);
      m->vertices.push_back({p, n, {static_cast<float>(s) / (sides - 1), static_cast<float>(r) / rings}});
    }
  }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < sides; ++s) {
      // The modulo joins the last column back to the first, which closes the ring with one more
      // flat face.
      uint32_t a = r * sides + s, b = r * sides + (s + 1) % sides;
      uint32_t c = (r + 1) * sides + (s + 1) % sides, d = (r + 1) * sides + s;
      for (uint32_t i : {a, d, c, a, c, b}) m->indices.push_back(i);
    }
  // The poles collapse to the four corners of the flat top and bottom; fill those.
  const glm::vec3 i3 = inner;
  AddQuad(*m, {-i3.x, h.y, i3.z}, {i3.x, h.y, i3.z}, {i3.x, h.y, -i3.z}, {-i3.x, h.y, -i3.z}, {0, 1, 0});
  AddQuad(*m, {-i3.x, -h.y, -i3.z}, {i3.x, -h.y, -i3.z}, {i3.x, -h.y, i3.z}, {-i3.x, -h.y, i3.z}, {0, -1, 0});
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  // Fewer than three sides would enclose no volume.
  segments = std::max(segments, 3);
  auto m = std::make_shared<Mesh>();
  float hy = height * 0.5f;
  // The last column repeats the first one's position with u = 1 instead of 0, so the texture does
  // not run backwards across the last side.
  for (int i = 0; i <= segments; ++i) {
    float a = static_cast<float>(i) / segments * glm::two_pi<float>();
    glm::vec3 n(std::cos(a), 0, -std::sin(a));
    float u = static_cast<float>(i) / segments;
    m->vertices.push_back({n * radius + glm::vec3(0, -hy, 0), n, {u, 1}});
    m->vertices.push_back({n * radius + glm::vec3(0, hy, 0), n, {u, 0}});
  }
  for (int i = 0; i < segments; ++i) {
    // Vertices come in pairs, bottom then top: a and b are this column's, d and c the next one's.
    uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * i + 3, d = 2 * i + 2;
    for (uint32_t k : {a, d, c, a, c, b}) m->indices.push_back(k);
  }
  for (int cap = 0; cap < 2; ++cap) {
    float y = cap ? hy : -hy;
    glm::vec3 n(0, cap ? 1.f : -1.f, 0);
    // The caps get their own vertices because their normals point along y, while the sides' point
    // outward.
    uint32_t centre = static_cast<uint32_t>(m->vertices.size());
    m->vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
    for (int i = 0; i <= segments; ++i) {
      float a = static_cast<float>(i) / segments * glm::two_pi<float>();
      glm::vec3 p(std::cos(a) * radius, y, -std::sin(a) * radius);
      m->vertices.push_back({p, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
    }
    for (int i = 0; i < segments; ++i) {
      uint32_t a = centre + 1 + i, b = centre + 2 + i;
      // Growing angles run counter-clockwise seen from above, so the bottom cap takes its corners
      // in reverse to face down.
      if (cap)
        for (uint32_t k : {centre, a, b}) m->indices.push_back(k);
      else
        for (uint32_t k : {centre, b, a}) m->indices.push_back(k);
    }
  }
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  auto m = std::make_shared<Mesh>();
  float hy = height * 0.5f;
  // The upward part of the side normal is radius over height: radius 0.5 and height 1 give (1,
  // 0.5) before normalising. The lower limit avoids a division by zero for a flat cone.
  float slope = radius / std::max(height, 1e-6f);
  for (int i = 0; i < segments; ++i) {
    float a0 = static_cast<float>(i) / segments * glm::two_pi<float>();
    float a1 = static_cast<float>(i + 1) / segments * glm::two_pi<float>();
    float am = 0.5f * (a0 + a1);
    auto normal = [&](float a) { return glm::normalize(glm::vec3(std::cos(a), slope, -std::sin(a))); };
    uint32_t base = static_cast<uint32_t>(m->vertices.size());
    m->vertices.push_back({{std::cos(a0) * radius, -hy, -std::sin(a0) * radius}, normal(a0), {0, 1}});
    m->vertices.push_back({{std::cos(a1) * radius, -hy, -std::sin(a1) * radius}, normal(a1), {1, 1}});
    // The tip is repeated for each side because no single normal fits all of them; it takes the
    // one halfway between the side's two edges.
    m->vertices.push_back({{0, hy, 0}, normal(am), {0.5f, 0}});
    for (uint32_t k : {0u, 1u, 2u}) m->indices.push_back(base + k);
  }
  uint32_t centre = static_cast<uint32_t>(m->vertices.size());
  m->vertices.push_back({{0, -hy, 0}, {0, -1, 0}, {0.5f, 0.5f}});
  for (int i = 0; i <= segments; ++i) {
    float a = static_cast<float>(i) / segments * glm::two_pi<float>();
    m->vertices.push_back({{std::cos(a) * radius, -hy, -std::sin(a) * radius},
                           {0, -1, 0},
                           {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}});
  }
  // The next rim vertex comes before the current one, so the base faces down.
  for (int i = 0; i < segments; ++i)
    for (uint32_t k : {centre, centre + 2 + i, centre + 1 + i}) m->indices.push_back(k);
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int rings, int segments) {
  // Two rings are the least that put a row of vertices between the poles.
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  auto m = std::make_shared<Mesh>();
  for (int r = 0; r <= rings; ++r) {
    float lat = glm::half_pi<float>() - static_cast<float>(r) / rings * glm::pi<float>();
    for (int s = 0; s <= segments; ++s) {
      float lon = static_cast<float>(s) / segments * glm::two_pi<float>();
      glm::vec3 n(std::cos(lat) * std::cos(lon), std::sin(lat), -std::cos(lat) * std::sin(lon));
      m->vertices.push_back({n * radius, n, {static_cast<float>(s) / segments, static_cast<float>(r) / rings}});
    }
  }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // Rows hold segments + 1 vertices because the seam is repeated, so the vertex below is that
      // many further on. With 12 rings and 24 segments the pole rule leaves 528 triangles of 576.
      uint32_t a = r * (segments + 1) + s, b = a + 1, d = a + segments + 1, c = d + 1;
      // At the poles one of the two triangles has both corners on the pole: leave that one out.
      if (r != rings - 1)
        for (uint32_t k : {a, d, c}) m->indices.push_back(k);
      if (r != 0)
        for (uint32_t k : {a, c, b}) m->indices.push_back(k);
    }
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Plane(glm::vec2 size, int subdivisions) {
  subdivisions = std::max(subdivisions, 1);
  auto m = std::make_shared<Mesh>();
  const int n = subdivisions;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
      // v = 0 at the far (+z) edge, so a picture reads upright from a camera looking toward +z
      m->vertices.push_back({{(u - 0.5f) * size.x, 0, (0.5f - v) * size.y}, {0, 1, 0}, {u, v}});
    }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // Row j + 1 lies nearer to -z, so a and b are the far corners and d and c the near ones. The
      // order a, c, d then faces +y.
      uint32_t a = j * (n + 1) + i, b = a + 1, d = a + n + 1, c = d + 1;
      for (uint32_t k : {a, c, d, a, b, c}) m->indices.push_back(k);
    }
  return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Quad(glm::vec2 size) {
  auto m = std::make_shared<Mesh>();
  glm::vec2 h = size * 0.5f;
  // Seen from -z (a camera looking toward +z) with +x to the right.
  AddQuad(*m, {-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}, {0, 0, -1});
  // AddQuad winds for a viewer on +z; turn it round for -z.
  std::swap(m->indices[1], m->indices[2]);
  std::swap(m->indices[4], m->indices[5]);
  return Finish(m);
}

void Mesh::Append(const Mesh& other, const glm::mat4& t) {
  uint32_t base = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly.
  // Scaling x by 2 turns the direction (1, 1, 0) into (0.5, 1, 0). The matrix's 3x3 part must be
  // invertible.
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(t)));
  // A negative determinant means a reflection, such as a scale of (-1, 1, 1). It reverses the
  // winding, which swapping two corners below puts right.
  bool mirrored = glm::determinant(glm::mat3(t)) < 0;
  for (const Vertex& v : other.vertices) {
    const glm::vec3 p(t * glm::vec4(v.position, 1));
    // The bounds grow by the new vertices only: a lawn appends thousands of tiles.
    if (vertices.empty()) boundsMin = boundsMax = p;
    boundsMin = glm::min(boundsMin, p);
    boundsMax = glm::max(boundsMax, p);
    vertices.push_back({p, glm::normalize(nm * v.normal), v.uv});
  }
  // Indices left over after the last full triangle are not copied.
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
    if (mirrored) std::swap(b, c);
    indices.push_back(base + a);
    indices.push_back(base + b);
    indices.push_back(base + c);
  }
  // Without a new version the GPU copy would still show the mesh as it was before.
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = glm::vec3(0);
    return;
  }
  // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
  boundsMin = boundsMax = vertices[0].position;
  for (const Vertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

}  // namespace engine

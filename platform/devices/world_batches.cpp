/*
 * Turns the scene's meshes, shadows, lines and particles into one list of triangles, cut into
 * batches by pass and textured material. Gather starts anew for a camera, sets the matrices and
 * the light that the other methods read, and then adds things in drawing order. The Add methods
 * append triangles to _triangles, and EndBatch assigns those that no batch holds yet to a pass. It
 * must therefore be called before triangles of another pass or texture are added.
 */
#include "platform/devices/world_batches.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <tuple>

#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr float kShadowLift = 0.02f;  // keeps a shadow clear of the ground in the depth buffer
constexpr float kLowestSun = 0.2f;    // the sine of its height; a lower one would cast endless shadows
constexpr float kSunWrap = 0.25f;     // how far the sunlight reaches round into the shade
const Vec3 kDefaultSunAngles{55, 40, 0};

using Sides = ViewMesh::Sides;

Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

// Scales, then turns, then moves. Writing the columns directly spares two matrix products.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// One unit across, level, and fading out toward its rim.
Mesh MakeBlob() {
  constexpr uint32_t kSegments = 10;
  // Vertex 0 is the centre. Each segment then adds an inner vertex at radius 0.3 and an outer one
  // at 0.5, whose alpha of 0 makes the rim fade.
  Mesh blob{.vertices{{}}, .indices{}, .bounds{.size{1, 0, 1}}};
  for (uint32_t i = 0; i < kSegments; ++i) {
    const Vec3 outward = FromEuler({0, 360.0f * i / kSegments, 0}) * kForward;
    blob.vertices.push_back({outward * 0.3f, kUp, Color{}, {}});
    blob.vertices.push_back({outward * 0.5f, kUp, Color{.a = 0}, {}});
    // The modulo closes the ring: for the last segment, i = 9, inner is 19 and next is 1.
    const uint32_t inner = 1 + 2 * i, next = 1 + 2 * ((i + 1) % kSegments);
    blob.indices.insert(blob.indices.end(), {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
  }
  return blob;
}

// From the origin to one unit along z, and one unit wide.
Mesh MakeStrip() {
  Mesh strip{.vertices{}, .indices{0, 1, 2, 0, 2, 3}, .bounds{{0, 0, 0.5f}, {1, 0, 1}}};
  for (const Vec3& corner : {Vec3(-0.5f, 0, 0), Vec3(-0.5f, 0, 1), Vec3(0.5f, 0, 1), Vec3(0.5f, 0, 0)}) {
    strip.vertices.push_back({corner, kUp, Color{}, {}});
  }
  return strip;
}

// Null stands for a batch without textures, so untextured meshes can share one whatever their
// materials.
const Material* IfTextured(const Asset<Material>& material) {
  return material && !material->textures.empty() ? material.Get() : nullptr;
}

Quat ParticleRotation(ParticleFacing facing, const ParticleSystem::Particle& particle, Quat cameraRotation) {
  const auto about = [&](Vec3 axis) { return glm::angleAxis(particle.angle / kDegreesPerRadian, axis); };
  if (facing == ParticleFacing::Camera) return cameraRotation * about(kForward);
  return about(facing == ParticleFacing::Ground ? kUp : particle.axis);
}

}  // namespace

void WorldBatches::Gather(const Camera& camera) {
  _triangles.Clear();
  _batches.clear();
  _worldToClip = camera.ViewProjection();
  _cameraRotation = camera.Object().Rotation();
  FindLight();

  // Plain opaque meshes are added at once and share a batch with the opaque particles. The others
  // wait in lists, because each may need a batch of its own or a place in a sorted order.
  Roster<MeshRenderer>::ForEach([this](auto& renderer) { AddOrDefer(renderer); });
  Roster<ParticleSystem>::ForEach([this](auto& system) { AddParticles(system, Pass::Opaque); });
  EndBatch(Pass::Opaque);
  AddDeferred(Pass::Opaque, _textured);

  Roster<MeshRenderer>::ForEach([this](auto& renderer) { AddCastShadow(renderer); });
  EndBatch(Pass::CastShadows);
  AddSeenThrough();
  Roster<BlobShadow>::ForEach([this](auto& shadow) { AddBlobShadow(shadow); });
  EndBatch(Pass::Transparent);

  AddDeferred(Pass::Transparent, _transparent);
  Roster<LineRenderer>::ForEach([this](auto& line) { AddLine(line); });
  Roster<ParticleSystem>::ForEach([this](auto& system) { AddParticles(system, Pass::Transparent); });
  EndBatch(Pass::Transparent);
}

void WorldBatches::FindLight() {
  // With several lights the last in the roster counts. Without one, the default light shines at
  // the default angles.
  const Light* light = Roster<Light>::Last();
  _light = light ? light : &_defaultLight;
  _toSun = (light ? light->Object().Rotation() : FromEuler(kDefaultSunAngles)) * -kForward;
}

void WorldBatches::AddOrDefer(const MeshRenderer& renderer) {
  if (!renderer.model) return;
  const bool transparent = renderer.material && renderer.material->transparent;
  if (!transparent && renderer.seenThrough.a > 0) return _seenThrough.push_back(&renderer);
  if (!transparent && !IfTextured(renderer.material)) return AddMesh(renderer);

  // The clip-space w grows with the distance in front of a perspective camera. One that is not
  // finite is dropped, as a NaN has no place in an order and would break the sort.
  const float depth = (_worldToClip * Vec4(renderer.WorldBounds().center, 1)).w;
  std::vector<Deferred>& deferred = transparent ? _transparent : _textured;
  if (std::isfinite(depth)) deferred.push_back({depth, deferred.size(), &renderer});
}

void WorldBatches::AddDeferred(Pass pass, std::vector<Deferred>& deferred) {
  // Farthest first, so that nearer surfaces blend over those behind them. The sort is not stable,
  // so the order of arrival settles ties and keeps equal depths from swapping between frames.
  // Opaque ones need no sorting.
  if (pass == Pass::Transparent) std::ranges::sort(deferred, {}, [](auto& d) { return std::tuple(-d.depth, d.order); });
  for (const Deferred& entry : deferred) {
    AddMesh(*entry.renderer);
    // Neighbours with the same material are merged, since EndBatch extends a batch that matches.
    EndBatch(pass, IfTextured(entry.renderer->material));
  }
  deferred.clear();
}

// After everything else that is opaque, so that the depth buffer knows what is nearer: first faded where they are
// hidden, and then as they are, which paints over the faded ones wherever they are seen. Those that are seen through
// whole, such as arrows, go first, and the faded ones, such as the player, then show through them as through the rest.
void WorldBatches::AddSeenThrough() {
  // Puts alphas of 1 or more in front and yields the start of the rest. Being stable, it keeps the
  // roster's order within both groups.
  const auto faded =
      std::ranges::stable_partition(_seenThrough, [](auto* renderer) { return renderer->seenThrough.a >= 1; }).begin();
  AddSeenThrough(_seenThrough.begin(), faded, Pass::Hidden);
  AddSeenThrough(faded, _seenThrough.end(), Pass::HiddenBehindSeenThrough);
  _seenThrough.clear();
}

void WorldBatches::AddSeenThrough(Renderers from, Renderers to, Pass hidden) {
  // The faded forms share one batch, as they are added without their textures. A second round is
  // needed for the real ones, so that they come after every faded form of this group.
  for (auto at = from; at != to; ++at) AddMesh(**at, (*at)->seenThrough);
  EndBatch(hidden);
  for (auto at = from; at != to; ++at) {
    AddMesh(**at);
    EndBatch(Pass::SeenThrough, IfTextured((*at)->material));
  }
}

void WorldBatches::AddMesh(const MeshRenderer& renderer, Color tinted) {
  const SceneObject& object = renderer.Object();
  const Mesh& mesh = renderer.model->GetMesh();
  const Mat4 toClip = _worldToClip * object.LocalToWorld();
  if (!ViewMesh::IsInView(mesh.bounds, toClip)) return;

  const Vec3 scale = object.WorldScale();
  // An odd number of negative scales mirrors the mesh and reverses its winding. A scale of (-1, 1,
  // 1) has the product -1, so the triangles that seem to be back faces are the ones to keep.
  const Sides sides = scale.x * scale.y * scale.z < 0 ? Sides::Back : Sides::Front;
  const Color tint = renderer.tint * tinted;
  if (renderer.material && !renderer.material->lit) {
    return _triangles.Add(mesh, toClip, sides, [tint](const Mesh::Vertex& vertex) { return vertex.color * tint; });
  }

  // The light is turned into the model's space, which spares turning every normal.
  const Vec3 up = object.InverseTransformDirection(kUp) * glm::sign(scale);
  // The signs of the scale mirror the direction along with the model, so that its unturned normals
  // still meet the light from the correct side.
  const Vec3 toSun = object.InverseTransformDirection(_toSun) * glm::sign(scale);
  const Vec3 sky = Rgb(_light->skyColor), ground = Rgb(_light->groundColor), sun = Rgb(_light->color);
  _triangles.Add(mesh, toClip, sides, [&](const Mesh::Vertex& vertex) {
    // A normal that points up gets the sky's colour, one that points down the ground's, and a
    // level one the middle of both. The sun's share is 1 when faced squarely, 0.25 / 1.25 = 0.2
    // when side on, and 0 once the product falls to -0.25.
    const Vec3 light = glm::mix(ground, sky, glm::dot(vertex.normal, up) * 0.5f + 0.5f) +
                       sun * std::max((glm::dot(vertex.normal, toSun) + kSunWrap) / (1 + kSunWrap), 0.0f);
    return vertex.color * tint * Color{light.r, light.g, light.b};
  });
}

void WorldBatches::AddCastShadow(const MeshRenderer& renderer) {
  if (!renderer.castsShadow || !renderer.model) return;
  // How far a shadow shifts for each unit of height. With the sun toward (0.6, 0.8, 0) the slant
  // is -0.75 along x, so a point at height 2 lands 1.5 to the side. The lower bound also prevents
  // a division by zero.
  const Vec3 slant = -_toSun / std::max(_toSun.y, kLowestSun);
  // The arguments are columns. The second has 0 for y, which drops the height, and the last sets
  // it to the lift.
  const Mat4 flatten({1, 0, 0, 0}, {slant.x, 0, slant.z, 0}, {0, 0, 1, 0}, {0, kShadowLift, 0, 1});
  const Mat4 toClip = _worldToClip * flatten * renderer.Object().LocalToWorld();
  const Mesh& mesh = renderer.model->GetMesh();
  if (!ViewMesh::IsInView(mesh.bounds, toClip)) return;
  _triangles.Add(mesh, toClip, Sides::Front, [this](const Mesh::Vertex&) { return _light->shadowColor; });
}

void WorldBatches::AddBlobShadow(const BlobShadow& shadow) {
  static const Mesh blob = MakeBlob();
  const SceneObject& object = shadow.Object();
  const Vec3 position(object.Position().x, shadow.groundHeight + kShadowLift, object.Position().z);
  const Vec3 size = object.WorldScale() * Vec3(shadow.size.x, 1, shadow.size.y);
  // Only the yaw is taken over, so the blob stays level when its object tilts.
  AddUnlit(blob, Compose(position, FromEuler({0, Yaw(object.Forward()), 0}), size),
           _light->shadowColor * Color{.a = shadow.strength});
}

void WorldBatches::AddLine(const LineRenderer& line) {
  static const Mesh strip = MakeStrip();
  for (size_t i = 1; i < line.positions.size(); ++i) {
    const Vec3 from = line.positions[i - 1], along = line.positions[i] - from;
    // At right angles to both the segment and the camera's forward direction, which turns the
    // strip's flat side to the viewer.
    const Vec3 across = Normalized(glm::cross(along, _cameraRotation * kForward)) * line.width;
    // Maps the strip's x to the width and its z to the segment. Its y may be 0, as the strip has
    // no height.
    AddUnlit(strip, Mat4(Vec4(across, 0), Vec4(0), Vec4(along, 0), Vec4(from, 1)), line.color);
  }
}

void WorldBatches::AddParticles(const ParticleSystem& system, Pass pass) {
  if (!system.model) return;
  for (const ParticleSystem::Particle& particle : system.Particles()) {
    const float life = Progress(particle.age, particle.lifetime);
    const Color color = particle.color * Color{.a = system.alphaOverLife.Evaluate(life)};
    // Gather calls this once for each of the two passes, and this test puts a particle in exactly
    // one of them. A particle that fades can change pass from one frame to the next.
    if ((color.a >= 1) != (pass == Pass::Opaque)) continue;
    const Quat rotation = ParticleRotation(system.facing, particle, _cameraRotation);
    const Vec3 size(particle.size * system.sizeOverLife.Evaluate(life));
    AddUnlit(system.model->GetMesh(), Compose(particle.position, rotation, size), color);
  }
}

void WorldBatches::AddUnlit(const Mesh& mesh, const Mat4& toWorld, Color tint) {
  const Mat4 toClip = _worldToClip * toWorld;
  if (!ViewMesh::IsInView(mesh.bounds, toClip)) return;
  // Both sides are kept, since flat shapes such as strips and blobs may be seen from behind.
  _triangles.Add(mesh, toClip, Sides::Both, [tint](const Mesh::Vertex& vertex) { return vertex.color * tint; });
}

void WorldBatches::EndBatch(Pass pass, const Material* textured) {
  Batch* last = _batches.empty() ? nullptr : &_batches.back();
  // Batches lie end to end, so the new one starts where the last stops. If that began at 30 with
  // 12 indices and there are now 60, the new one starts at 42 and holds 18.
  const size_t first = last ? last->firstIndex + last->indexCount : 0, count = _triangles.indices.size() - first;
  // Extending is possible because the new indices follow directly. With nothing new, this adds 0
  // and the other branch makes no empty batch.
  if (last && last->pass == pass && last->textured == textured) {
    last->indexCount += count;
  } else if (count > 0) {
    _batches.push_back({pass, textured, first, count});
  }
}

}  // namespace platform

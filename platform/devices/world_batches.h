#pragma once

#include <vector>

#include "platform/devices/view_mesh.h"
#include "platform/graphics/blob_shadow.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"

namespace platform {

// What a camera sees of the world, as a few runs of triangles in the order in which they are drawn.
class WorldBatches {
 public:
  // CastShadows darkens each pixel once, however many triangles cover it. Hidden paints each pixel once too, only
  // where something is nearer, and marks it in the stencil; SeenThrough is opaque, and marks what it paints.
  // HiddenBehindSeenThrough is Hidden over what SeenThrough has painted too, with a mark of its own that keeps the
  // stencil's lowest bit.
  enum class Pass { Opaque, CastShadows, Hidden, SeenThrough, HiddenBehindSeenThrough, Transparent };

  struct Batch {
    Pass pass;
    const Material* textured;  // null for plain colour
    size_t firstIndex, indexCount;
  };

  void Gather(const Camera& camera);

  const ViewMesh& Triangles() const { return _triangles; }
  const std::vector<Batch>& Batches() const { return _batches; }

 private:
  struct Deferred {
    float depth;
    size_t order;
    const MeshRenderer* renderer;
  };

  void FindLight();
  void AddOrDefer(const MeshRenderer& renderer);
  void AddDeferred(Pass pass, std::vector<Deferred>& deferred);
  void AddMesh(const MeshRenderer& renderer, Color tinted = {});
  void AddSeenThrough();
  using Renderers = std::vector<const MeshRenderer*>::iterator;
  void AddSeenThrough(Renderers from, Renderers to, Pass hidden);
  void AddCastShadow(const MeshRenderer& renderer);
  void AddBlobShadow(const BlobShadow& shadow);
  void AddLine(const LineRenderer& line);
  void AddParticles(const ParticleSystem& system, Pass pass);
  void AddUnlit(const Mesh& mesh, const Mat4& toWorld, Color tint);
  // Closes the run of the triangles added since the last call.
  void EndBatch(Pass pass, const Material* textured = nullptr);

  ViewMesh _triangles;
  std::vector<Batch> _batches;
  std::vector<Deferred> _textured, _transparent;
  std::vector<const MeshRenderer*> _seenThrough;
  Mat4 _worldToClip;
  Quat _cameraRotation;
  Light _defaultLight;
  const Light* _light = nullptr;
  Vec3 _toSun;
};

}  // namespace platform

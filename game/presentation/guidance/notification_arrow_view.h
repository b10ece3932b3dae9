#pragma once

#include "framework/core/kn_view.h"
#include "framework/ecs/components.h"
#include "framework/ecs/kn_worlds_service.h"
#include "game/presentation/camera/components.h"
#include "game/presentation/guidance/components.h"
#include "platform/canvas/rect_transform.h"
#include "platform/ecs/filter.h"

namespace sandbar {

// The arrow on the border of the screen that points toward a full stack which is out of sight.
class NotificationArrowView final : public KNView {
 public:
  Handle<RectTransform> borderRectTransform;
  Handle<RectTransform> arrowTransform;  // authored pointing up, and anchored at the border's bottom left
  Handle<SceneObject> iconTransform;     // optional; it is kept upright
  FIELDS(borderRectTransform, arrowTransform, iconTransform)

  void OnFrame() override;

 private:
  void PostInit() override;
  void PointToward(Vec2 viewport);

  KNInject<IKNWorldsService> _worldsService{this};
  Filter<ScreenNotificationArrowTarget> _targets;
  Filter<CameraRef> _cameras;
  Handle<Camera> _camera;
  bool _isInitialized = false;
};

}  // namespace sandbar

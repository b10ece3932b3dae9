#pragma once

#include "platform/canvas/rect_transform.h"
#include "platform/graphics/camera.h"

namespace platform {

// Over the screen with world units as pixels; filling a camera's view; or an object in the world like any other.
NAMED_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

// Draws the graphics on and below its object, parents before children. Its object needs a RectTransform. A canvas
// below another is only a part of that one, whose settings hold.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;          // a higher one is drawn later and touched first
  Vec2 referenceSize{540, 960};  // canvas units that always fit on the screen; one axis may get more
  Handle<Camera> worldCamera;    // a world-space canvas takes touches only with one
  float planeDistance = 2;       // world units from the camera, in screen-space-camera mode
  bool drawnOnTop = false;       // in world space: nothing in the world hides it
  float seenThrough = 0;         // in world space: from 0 to 1, how strongly it shows where the world hides it
  FIELDS(renderMode, sortingOrder, referenceSize, worldCamera, planeDistance, drawnOnTop, seenThrough)

  const Canvas& Root() const;
  RectTransform& Rectangle() const { return *_rectangle; }
  bool IsInWorld() const { return renderMode == RenderMode::WorldSpace; }
  // Pixels per canvas unit; 1 in world space.
  float ScaleFactor() const;
  // The camera through which its points meet the screen's; null for an overlay.
  const Camera* EventCamera() const;

  // Fits the screen-space canvases to the screen, and lays out the groups whose children have changed.
  static void UpdateAll();

  void AfterRead(const Reader& reader);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float PixelsPerUnit() const;
  void FitToScreen();

  Handle<RectTransform> _rectangle;
};

}  // namespace platform

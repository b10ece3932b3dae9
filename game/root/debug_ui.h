#pragma once

#include "framework/core/kn_view.h"
#include "game/data/build_version_data.h"
#include "game/services/item_service.h"
#include "platform/canvas/text.h"

namespace sandbar {

// The debug overlay and the console's commands. It removes its object unless the debug flag is on.
class DebugUI final : public KNView {
 public:
  void OnFrame() override;
  void OnDestroyed() override;

  FIELDS(_buildVersionData, fpsLabel, versionLabel)

 private:
  void Init() override;
  void PostInit() override;

  void EnableDebugView() { ShowLabels(true); }
  void DisableDebugView() { ShowLabels(false); }
  void AddCash(int count);
  void SetTimeScale(float timeScale);
  void ShowLabels(bool shown);

  KNInject<ItemService> _itemService{this};
  Asset<BuildVersionData> _buildVersionData;
  Handle<Text> fpsLabel;
  Handle<Text> versionLabel;
  bool _isEnabled = true;  // whether the labels are shown
};

}  // namespace sandbar

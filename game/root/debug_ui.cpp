/*
 * Shows the frame rate and the build's version, and offers console commands that are registered in
 * PostInit and withdrawn when the object is destroyed.
 */
#include "game/root/debug_ui.h"

#include "framework/core/kn_debug.h"
#include "game/data/generated/vocabulary.h"
#include "platform/console/console.h"
#include "platform/core/time.h"

namespace sandbar {

void DebugUI::OnFrame() {
  // A smoothed frame time of 0.02 seconds shows as 50.
  if (KNDebug::IsDebug()) fpsLabel->SetText(fmt::format("FPS: {:.0f}", 1 / Time::SmoothDelta()));
}

// The commands are bound to this object, and must not outlive it.
void DebugUI::OnDestroyed() { Console::RemoveAll(this); }

void DebugUI::Init() {
  if (!KNDebug::IsDebug()) Object().Destroy();
}

void DebugUI::PostInit() {
  versionLabel->SetText(_buildVersionData->Version());
  Console::Add("EnableDebugView", this, &DebugUI::EnableDebugView);
  Console::Add("DisableDebugView", this, &DebugUI::DisableDebugView);
  Console::Add("AddCash", this, &DebugUI::AddCash);
  Console::Add("SetTimeScale", this, &DebugUI::SetTimeScale);
}

void DebugUI::AddCash(int count) { _itemService->Add(KNTags::Items__Cash, count); }

void DebugUI::SetTimeScale(float timeScale) { Time::SetScale(timeScale); }

void DebugUI::ShowLabels(bool shown) {
  _isEnabled = shown;
  // Only the labels' objects are switched, so this view stays registered and EnableDebugView can
  // bring them back.
  fpsLabel->Object().SetActive(shown);
  versionLabel->Object().SetActive(shown);
}

}  // namespace sandbar

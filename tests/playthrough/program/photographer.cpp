/*
 * Names the current task and pop-up in each frame, waits until each has been up for its delay,
 * then draws the scene and saves it as a PNG. Both subjects share one counter, so the file names
 * sort in the order of shooting.
 */
#include "tests/playthrough/program/photographer.h"

#include <fmt/core.h>

#include <filesystem>

namespace sandbar {

Photographer::Photographer(std::string directory) : _directory(std::move(directory)) {
  std::filesystem::create_directories(_directory);
}

void Photographer::Watch() {
  if (!resort::Avatar()) return;
  const TaskService& tasks = resort::The<TaskService>();
  const KNScreen popUp = AutomaticPlayer::OpenPopUp();
  Follow(_task, tasks.HasTask() ? fmt::format("task {} {}", tasks.GetCurrentTaskIndex().index, tasks.GetTitle()) : "",
         1.6);
  Follow(_popUp, popUp.IsMissing() ? "" : popUp._Name(), 0.4);
}

void Photographer::Follow(Subject& subject, std::string name, double delay) {
  const bool changed = name != subject.name;
  // A subject that changes before it is due is shot at once under its old name, so a brief pop-up
  // still leaves a picture.
  if (subject.dueAt && (changed || Time::Now() >= *subject.dueAt)) {
    Shoot(subject.name);
    subject.dueAt.reset();
  }
  if (changed && !name.empty()) subject.dueAt = Time::Now() + delay;
  subject.name = std::move(name);
}

void Photographer::Shoot(std::string_view subject) {
  std::string name;
  // The unsigned type matters, as std::isalnum is undefined for negative values. "task 3 Buy"
  // becomes "task_3_buy".
  for (const unsigned char letter : subject)
    name += std::isalnum(letter) ? static_cast<char>(std::tolower(letter)) : '_';
  _renderer.Draw();
  _renderer.ReadPixels().WritePng(fmt::format("{}/{:03}_{}.png", _directory, ++_count, name));
}

}  // namespace sandbar

#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbar {

// A child process, with a pipe to its standard input and one from its standard output and error. It is killed when
// this object goes. Nothing here is timed: only a child that is silent for minutes is given up on, by an exception.
class Process {
 public:
  // Runs a function in a copy of this process, which must have no engine. It gives the exit code.
  explicit Process(const std::function<int()>& main);
  // Runs a program, found as a shell would.
  explicit Process(const std::vector<std::string>& command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Id() const { return _id; }
  void Signal(int signal) const;
  void Type(std::string_view text) const;

  // Waits for the text, and gives what came up to its end since the last call. Throws when the child ends first.
  std::string Await(std::string_view text);
  // As Await, but false when the child ends first.
  bool Skip(std::string_view text);
  // Waits for the end. As in a shell, that by a signal counts as 128 and the signal's number.
  int ExitCode();
  // All that has been read so far.
  const std::string& Output() const { return _output; }

 private:
  bool ReadMore();

  pid_t _id = 0;
  int _toChild = -1, _fromChild = -1;
  int _exitCode = -1;
  std::string _output;
  size_t _awaited = 0;  // how much of the output
};

}  // namespace sandbar

#pragma once

#include <cstdio>
#include <string>

#include "platform/core/handle.h"

namespace platform {

// The running engine's developer console, on a pair of streams.
class ConsoleTerminal : public Tracked {
 public:
  explicit ConsoleTerminal(std::FILE* input = stdin, std::FILE* output = stdout);

  // Runs the lines that have come in, and prints their answers. It never waits. Call it between frames.
  void Update();

 private:
  void EndLine();
  void Print(const std::string& text);
  void Clear();

  int _input;  // a descriptor, or -1 once the input has ended
  std::FILE* _output;
  std::string _line;
};

}  // namespace platform

/*
 * Runs lines from a stream through the developer console and writes the answers back. Update polls
 * the descriptor without waiting, reads at most one buffer of bytes and gathers them in _line, so
 * a line may arrive over several calls. EndLine takes it at a newline or when the input ends.
 */
#include "platform/devices/console_terminal.h"

#include <poll.h>
#include <unistd.h>

#include <string_view>
#include <utility>

#include "platform/console/console.h"

namespace platform {
namespace {

constexpr size_t kLongestLine = 1024;  // bytes

}  // namespace

ConsoleTerminal::ConsoleTerminal(std::FILE* input, std::FILE* output) : _input(fileno(input)), _output(output) {
  if (isatty(fileno(output))) Console::Cleared().Add(this, &ConsoleTerminal::Clear);
}

void ConsoleTerminal::Update() {
  pollfd waiting{_input, POLLIN, 0};
  if (_input < 0 || poll(&waiting, 1, 0) <= 0) return;
  char bytes[kLongestLine];
  const ssize_t count = read(_input, bytes, sizeof bytes);
  if (count <= 0) {
    _input = -1;
    return EndLine();
  }
  for (const char letter : std::string_view(bytes, count)) {
    if (letter == '\n') {
      EndLine();
    } else if (_line.size() <= kLongestLine) {
      // Stops growing at 1025 bytes, one past the limit, which is all that EndLine needs to see
      // that the line was too long.
      _line += letter;
    }
  }
}

void ConsoleTerminal::EndLine() {
  const std::string line = std::exchange(_line, {});
  const std::string answer = line.size() > kLongestLine ? "The line is too long" : Console::Execute(line);
  if (!answer.empty()) Print(answer + '\n');
}

void ConsoleTerminal::Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), _output);
  std::fflush(_output);
}

void ConsoleTerminal::Clear() { Print("\x1b[H\x1b[2J"); }

}  // namespace platform

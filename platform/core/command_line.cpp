/*
 * Takes a program's arguments apart by removing what it recognises from one list, so that whatever
 * stays is unknown. Run builds the list, answers --help or calls the program, and turns exceptions
 * into an exit code. The program must take its options before its operands, because TakeOperand
 * refuses a leading option, and call RejectTheRest last.
 */
#include "platform/core/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/core/errors.h"

namespace platform {

int CommandLine::Run(int argc, char** argv, std::string usage, const std::function<int(CommandLine&)>& program) {
  try {
    // Skips the program's name; min keeps the range valid when argc is 0.
    CommandLine arguments({argv + std::min(argc, 1), argv + argc}, "Usage: " + usage);
    if (!arguments.TakeFlag("--help")) return program(arguments);
    fmt::print("{}\n", arguments._usage);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}

void CommandLine::Fail(const std::string& problem) const { throw StartError(problem + "\n" + _usage); }

bool CommandLine::TakeFlag(std::string_view option) { return std::erase(_arguments, option) > 0; }

std::optional<std::string> CommandLine::TakeValue(std::string_view option) {
  std::optional<std::string> value;
  // Goes on after a match, so --seed 1 --seed 2 gives 2 and removes both pairs.
  for (auto at = _arguments.begin(); (at = std::find(at, _arguments.end(), option)) != _arguments.end();) {
    // A single dash may open a value, as in -5.
    if (at + 1 == _arguments.end() || at[1].empty() || at[1].starts_with("--")) Fail(*at + " needs a value.");
    value = at[1];
    at = _arguments.erase(at, at + 2);
  }
  return value;
}

std::vector<float> CommandLine::TakeNumbers(std::string_view option, size_t count) {
  const std::optional<std::string> value = TakeValue(option);
  if (!value) return {};
  std::vector<float> numbers;
  std::istringstream list(*value);
  for (std::string text; std::getline(list, text, ',');) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, numbers.emplace_back());
    // An empty piece, as in 1,,2, shows only in the error, since it stops at its own end; 1x stops
    // early; inf and nan parse but are not finite.
    if (stop != end || error != std::errc() || !std::isfinite(numbers.back()))
      Fail("\"" + text + "\" is not a number.");
  }
  if (numbers.size() != count) Fail(fmt::format("{} needs {} number{}.", option, count, count == 1 ? "" : "s"));
  return numbers;
}

std::string CommandLine::TakeOperand(std::string_view name) {
  if (_arguments.empty()) Fail(fmt::format("{} is missing.", name));
  // The list is not empty here, so this call throws.
  if (_arguments.front().starts_with("--")) RejectTheRest();
  std::string operand = std::move(_arguments.front());
  _arguments.erase(_arguments.begin());
  return operand;
}

void CommandLine::RejectTheRest() const {
  if (!_arguments.empty()) Fail("Unknown option: " + _arguments.front());
}

// The link leads to the running executable, whatever the working directory is.
std::string ContentBesideProgram() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"; }

}  // namespace platform

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The arguments of a program, which takes out those that it knows. Whatever is wrong with them is a StartError that
// ends with the usage.
class CommandLine {
 public:
  // The whole of a main(): it answers --help, and turns an exception into a plain message and a non-zero exit.
  static int Run(int argc, char** argv, std::string usage, const std::function<int(CommandLine&)>& program);

  bool TakeFlag(std::string_view option);
  std::optional<std::string> TakeValue(std::string_view option);
  // The value of an option that is this many numbers separated by commas; empty when the option is not given.
  std::vector<float> TakeNumbers(std::string_view option, size_t count);
  // The first argument, once the options have been taken.
  std::string TakeOperand(std::string_view name);
  void RejectTheRest() const;

 private:
  CommandLine(std::vector<std::string> arguments, std::string usage)
      : _arguments(std::move(arguments)), _usage(std::move(usage)) {}
  [[noreturn]] void Fail(const std::string& problem) const;

  std::vector<std::string> _arguments;
  std::string _usage;
};

// The folder "content" beside the running program.
std::string ContentBesideProgram();

}  // namespace platform

/*
 * Keeps a list of named commands and runs one from a typed line, answering with text in each case.
 * Commands are bound to a receiver, and LivingCommands drops those whose receiver is gone whenever
 * the list is used. Execute splits the line, looks up the first word, checks the number of
 * arguments and turns exceptions from the command into its reply.
 */
#include "platform/console/console.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include "platform/core/per_engine.h"

namespace platform {
namespace {

std::vector<std::string> SplitIntoWords(std::string_view line) {
  // Words are split at white space only, so an argument cannot contain a space, even in quotes.
  std::istringstream stream{std::string(line)};
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

struct Console::State {
  std::vector<Command> commands;  // by name
  Signal<> cleared;
};

std::string Console::Command::Usage() const {
  std::string usage = name;
  for (const std::string_view parameter : parameters) usage.append(" ").append(parameter);
  return usage;
}

template <class T>
T Console::Parse(std::string_view word) {
  T value{};
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // The whole word must be a number: \"12x\" stops early and is refused, as is \"+5\". For floats,
  // from_chars accepts \"inf\" and \"nan\", which the last test turns away.
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    throw std::invalid_argument(fmt::format("\"{}\" will not do for {}", word, KindOf<T>()));
  }
  return value;
}
// The template's body is in this source file, so a further type needs its own line here to link
// elsewhere.
template int Console::Parse(std::string_view);
template float Console::Parse(std::string_view);

void Console::Add(Command command) {
  auto& commands = LivingCommands();
  // A command added under an existing name replaces the old one.
  std::erase_if(commands, [&command](const Command& other) { return other.name == command.name; });
  // Inserting at the lower bound keeps the list sorted, which is the order that Help and
  // CommandNames give.
  const auto place = std::ranges::lower_bound(commands, command.name, {}, &Command::name);
  commands.insert(place, std::move(command));
}

void Console::RemoveAll(Tracked* receiver) {
  std::erase_if(LivingCommands(),
                [receiver](const Command& command) { return command.run.Receiver().Get() == receiver; });
}

std::vector<std::string> Console::CommandNames() {
  std::vector<std::string> names;
  for (const Command& command : LivingCommands()) names.push_back(command.name);
  return names;
}

std::string Console::Execute(std::string_view line) {
  const std::vector<std::string> words = SplitIntoWords(line);
  if (words.empty()) return "";
  // Answered before the list is searched, so a command added under this name would not be reached.
  if (words[0] == "help") return Help();
  const auto& commands = LivingCommands();
  const auto found = std::ranges::find(commands, words[0], &Command::name);
  if (found == commands.end()) return fmt::format("There is no command \"{}\". {}", words[0], Help());

  const Command command = *found;  // running it may change the list
  const Words arguments = Words(words).subspan(1);
  // The count must match exactly; there are no optional parameters.
  if (arguments.size() != command.parameters.size()) return "Usage: " + command.Usage();
  try {
    command.run(arguments);
    return command.name + ": done";
  } catch (const std::exception& error) {
    // This is how a word that Parse refuses gets back to whoever typed it.
    return fmt::format("{}: {}", command.name, error.what());
  }
}

Signal<>& Console::Cleared() { return PerEngine<State>().cleared; }

std::vector<Console::Command>& Console::LivingCommands() {
  auto& commands = PerEngine<State>().commands;
  // Each call may erase entries, so iterators into the list must not be kept across another call.
  std::erase_if(commands, [](const Command& command) { return !command.run.IsAlive(); });
  return commands;
}

std::string Console::Help() {
  std::string help = "The commands are:\n  help";
  for (const Command& command : LivingCommands()) help.append("\n  ").append(command.Usage());
  return help;
}

}  // namespace platform

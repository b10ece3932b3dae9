#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/core/signal.h"

namespace platform {

// The developer console. A line is a command's name and its arguments, separated by spaces; "help" lists the commands.
class Console {
 public:
  // Makes a method a command, in place of any other of that name, until it is removed or its receiver is gone. The
  // method's parameters are ints and floats.
  template <class Receiver, class... Args>
  static void Add(std::string name, Receiver* receiver, void (Receiver::*method)(Args...)) {
    const auto run = [receiver, method]([[maybe_unused]] Words words) {
      [[maybe_unused]] auto word = words.begin();
      std::apply(method, std::tuple<Receiver*, Args...>{receiver, Parse<Args>(*word++)...});
    };
    Add({std::move(name), {KindOf<Args>()...}, Callback<Words>(receiver, run)});
  }

  static void RemoveAll(Tracked* receiver);
  // In alphabetical order.
  static std::vector<std::string> CommandNames();

  // Runs a line and gives the answer, which is empty only for a blank line. A wrong line runs nothing.
  static std::string Execute(std::string_view line);

  // Asks whoever shows the console to wipe it.
  static void Clear() { Cleared()(); }
  static Signal<>& Cleared();

 private:
  using Words = std::span<const std::string>;

  struct Command {
    std::string Usage() const;

    std::string name;
    std::vector<std::string_view> parameters;
    Callback<Words> run;
  };
  struct State;

  template <class T>
  static std::string_view KindOf() {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>);
    return std::is_same_v<T, int> ? "<whole number>" : "<number>";
  }
  // Throws std::invalid_argument unless the whole word is a T.
  template <class T>
  static T Parse(std::string_view word);

  static void Add(Command command);
  static std::vector<Command>& LivingCommands();
  static std::string Help();
};

}  // namespace platform

/*
 * Feeds a terminal through a pipe and checks which commands ran and what was printed. The pipe
 * stays open between writes, so an Update that waited for input would hang the test.
 */
#include "platform/devices/console_terminal.h"

#include <unistd.h>

#include "platform/console/console.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

struct Wallet : Tracked {
  void Add(int count) { cash += count; }

  int cash = 0;
};

using ConsoleTerminalTest = EngineTest;

TEST_F(ConsoleTerminalTest, RunsWholeLinesHoweverTheyArriveAndNeverWaits) {
  Wallet wallet;
  Console::Add("Add", &wallet, &Wallet::Add);
  int keyboard[2];
  ASSERT_EQ(pipe(keyboard), 0);
  char screen[256] = {};
  std::FILE* input = fdopen(keyboard[0], "r");
  std::FILE* output = fmemopen(screen, sizeof screen, "w");
  ConsoleTerminal terminal(input, output);
  const auto type = [&](const std::string& text) {
    ASSERT_EQ(write(keyboard[1], text.data(), text.size()), std::ssize(text));
    for (int frame = 0; frame < 10; ++frame) terminal.Update();
  };

  type("Add 1");
  EXPECT_EQ(wallet.cash, 0);
  // Completes "Add 100", skips a blank line, refuses the overlong one whole and leaves "Add 20"
  // unfinished.
  type("00\n\nAdd 7" + std::string(5000, ' ') + "7\nAdd 20");
  EXPECT_EQ(wallet.cash, 100);
  close(keyboard[1]);
  // The end of the input finishes the last line, which had no newline.
  terminal.Update();
  EXPECT_EQ(wallet.cash, 120);
  EXPECT_STREQ(screen, "Add: done\nThe line is too long\nAdd: done\n");
  std::fclose(input);
  std::fclose(output);
}

}  // namespace
}  // namespace platform

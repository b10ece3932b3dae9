/*
 * Runs the built game as a child process and checks what its save directory holds after signals, a
 * closed window, damage, missing permissions, a second game and failed writes. Start brings the
 * game up with its clock stopped, Ask sends a console line and waits for the answer, and the store
 * is then read from a copy while the game may still be running. Expected amounts of cash are sums
 * over several commands, so that a lost or repeated save shows in the total.
 */
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/preferences/stored_value.h"
#include "tests/faults/close_window.h"
#include "tests/faults/files.h"
#include "tests/faults/process.h"
#include "tests/support/engine_test.h"

namespace sandbar {
namespace {

namespace fs = std::filesystem;
using namespace platform;
using Words = std::vector<std::string>;
using testing::HasSubstr;
using testing::Not;

// The real program on the real content. Its console tells a test how far it has got.
class ProgramTest : public testing::Test {
 protected:
  // `before` follows `env`: more variables, or a program that starts the game.
  Words Command(const Words& options = {}, const Words& before = {}) const {
    // The game starts with SIGINT ignored, so the test that sends it passes only if the game sets
    // its own handling. It needs neither a screen nor a sound device. Each wrapper in front of the
    // game replaces itself with the next program, so the process id ends up as the game's, and
    // signals and limits reach it.
    Words command{"env", "--ignore-signal=INT", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
    // A later variable wins, so SDL_VIDEODRIVER=x11 given here overrides offscreen.
    command.insert(command.end(), before.begin(), before.end());
    command.insert(command.end(), {BuildDirectory() + "/sandbar", "--size", "90x160", "--save", saves.Path()});
    command.insert(command.end(), options.begin(), options.end());
    return command;
  }

  // Returns with the game's clock stopped, so that it saves only what the test makes it save.
  void Start(const Words& before = {}) {
    game.emplace(Command({"--debug"}, before));
    while (Ask("SetTimeScale 0").find("SetTimeScale: done") == std::string::npos) continue;
  }

  // Gives all that the game says up to the end of its answer.
  std::string Ask(const std::string& line) {
    // The word "over" is deliberately no command. The complaint about it follows the answer to the
    // line before, and so marks where that answer ends, whatever it says.
    constexpr std::string_view kEnd = "There is no command \"over\"";
    game->Type(line + "\nover\n");
    const std::string said = game->Await(kEnd);
    return said.substr(0, said.size() - kEnd.size());
  }

  void Quit() {
    game->Signal(SIGTERM);
    ASSERT_EQ(game->ExitCode(), 0) << game->Output();
  }

  std::string StoredCash() const { return Describe(StoredIn(saves)["Item_Items/Cash"]); }
  double StoredPlayTime() const {
    // StoredIn returns its own map, so looking up a missing key adds it there and not to the
    // store.
    const StoredValue seconds = StoredIn(saves)["Game_Time"];
    return std::holds_alternative<double>(seconds) ? std::get<double>(seconds) : 0;
  }

  void ExpectPlayTimeSavedBy(const std::function<void()>& ending) {
    // A slow start may have ended on the save that comes every few seconds. Then only this has been played since.
    Ask("SetTimeScale 0.01");
    // With the clock stopped again, no timed save can fall between the reading and the ending, so
    // any growth comes from the ending itself.
    Ask("SetTimeScale 0");
    const double before = StoredPlayTime();
    ending();
    EXPECT_EQ(game->ExitCode(), 0) << game->Output();
    EXPECT_GT(StoredPlayTime(), before);
  }

  void ExpectRefusal(const Words& command, const std::string& words) const {
    // A refused game must neither change nor add a file, so the whole directory is compared, byte
    // for byte.
    const Files before = FilesIn(saves.Path());
    Process refused(command);
    EXPECT_EQ(refused.ExitCode(), 1);
    EXPECT_THAT(refused.Output(), HasSubstr(fmt::format("The save directory {} {}", saves.Path(), words)));
    // A plain comparison keeps a failure from printing whole binary files, as EXPECT_EQ would.
    EXPECT_TRUE(FilesIn(saves.Path()) == before);
  }

  void LimitFileSize(rlim_t bytes) const {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, so that it can be raised again without privileges: RLIM_INFINITY
    // brings it back to the hard limit. The limit binds regular files, not the pipes, so the
    // console still answers at 0.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    ASSERT_EQ(prlimit(game->Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
  }

  TemporaryDirectory saves;
  // Declared after the directory and so destroyed first: the game is killed before the directory
  // object goes. A new Start likewise kills the game before it.
  std::optional<Process> game;
};

TEST_F(ProgramTest, ASignalToEndSavesPlayTime) {
  for (const int signal : {SIGTERM, SIGINT}) {
    Start();
    ExpectPlayTimeSavedBy([&] { game->Signal(signal); });
  }
}

TEST_F(ProgramTest, ClosingTheWindowSavesPlayTime) {
  // The server picks a free display, writes its number to the pipe and ends it with a line break,
  // so "99" becomes ":99". Its errors are dropped because they would share that pipe. With exec,
  // the signal below reaches the server and not a shell.
  Process server(Words{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 320x320x24 2>/dev/null"});
  const std::string display = fmt::format(":{}", std::stoi(server.Await("\n")));
  Start({"SDL_VIDEODRIVER=x11", "DISPLAY=" + display});
  ExpectPlayTimeSavedBy([&] { CloseWindows(display); });
  server.Signal(SIGTERM);  // it removes its socket
  server.ExitCode();
}

TEST_F(ProgramTest, ADamagedStoreIsKeptAndReportedWithoutTheDebugFlag) {
  StoreIn(saves, {{"Item_Items/Cash", "500_True"}});
  const std::string cutShort = BytesOf(saves.Path() + "/preferences.db").substr(0, 5000);
  saves.Write("preferences.db", cutShort);

  // The last word fills $0, so that "$@" is the game and its options. Standard output is thrown
  // away, which means that the report must come on standard error.
  game.emplace(Command({}, {"sh", "-c", "exec \"$@\" >/dev/null", "sh"}));
  EXPECT_THAT(game->Await("starts afresh"), HasSubstr(saves.Path() + "/preferences.db.damaged"));
  Quit();
  Start();
  Ask("AddCash 7");
  // This output is that of the second game alone, which must find a sound store.
  EXPECT_THAT(game->Output(), Not(HasSubstr("damaged")));
  // The 500 is not carried over, or this would be 507.
  EXPECT_EQ(StoredCash(), R"("7_True")");
  EXPECT_TRUE(BytesOf(saves.Path() + "/preferences.db.damaged") == cutShort);
}

TEST_F(ProgramTest, ASaveDirectoryThatCannotBeWrittenEndsTheStart) {
  // Without this capability, permissions bind root like anyone else.
  const Words unprivileged =
      geteuid() == 0 ? Words{"setpriv", "--bounding-set=-dac_override", "--inh-caps=-all"} : Words{};
  StoreIn(saves, {{"Item_Items/Cash", "500_True"}});
  for (const std::string& path : {saves.Path(), saves.Path() + "/preferences.db"}) {
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    ExpectRefusal(Command({}, unprivileged), "cannot be written: Permission denied");
    // Given back before the next round, so that the directory and the file are each tried alone.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST_F(ProgramTest, ASecondGameIsRefusedUntilTheFirstIsGone) {
  Start();
  Ask("AddCash 5");
  ExpectRefusal(Command(), "is in use by another running game");
  Ask("AddCash 5");
  // The game is killed outright and cannot tidy up. Nothing that it leaves behind may keep the
  // next one out, and both its payments must be on disk already: 5 + 5, and 5 more, make 15.
  game.reset();
  Start();
  Ask("AddCash 5");
  EXPECT_EQ(StoredCash(), R"("15_True")");
}

TEST_F(ProgramTest, AWriteThatFailsIsReportedAndCarriedByTheNext) {
  Start();
  Ask("AddCash 5");
  LimitFileSize(0);
  EXPECT_THAT(Ask("AddCash 20"), HasSubstr("Progress could not be saved to " + saves.Path()));
  // The failed write must leave the earlier save whole.
  EXPECT_EQ(StoredCash(), R"("5_True")");

  LimitFileSize(RLIM_INFINITY);
  game->Type("SetTimeScale 100\n");  // the next save is of play time alone
  game->Await("Saving works again");
  game.reset();
  // The 20 that could not be written must have gone along with the play time: 5 + 20 = 25. As the
  // game was killed, no save at its end can have made up for it.
  EXPECT_EQ(StoredCash(), R"("25_True")");
}

TEST_F(ProgramTest, AWrongConsoleLineGetsAnAnswerAndChangesNothing) {
  Start();
  Ask("AddCash 5");
  const std::string before = Describe(StoredIn(saves));
  // One line contains a zero byte, so its length of 6 is given. 2147483648 is one more than a
  // 32-bit int holds.
  const std::pair<std::string, std::string> cases[] = {
      {"addcash 5", "There is no command"},
      {std::string("\xff\0{}%n", 6), "There is no command"},
      {"AddCash", "Usage: AddCash"},
      {"AddCash 5 5", "Usage: AddCash"},
      {"AddCash 5x", "will not do"},
      {"AddCash 2147483648", "will not do"},
      {"AddCash 5" + std::string(5000, ' '), "too long"},
      {"SetTimeScale nan", "will not do"},
      {"SetTimeScale -1", "must be from 0 to 100"},
      {"SetTimeScale 1e30", "must be from 0 to 100"},
  };
  for (const auto& [line, answer] : cases) EXPECT_THAT(Ask(line), HasSubstr(answer)) << line;
  EXPECT_EQ(Describe(StoredIn(saves)), before);
  // After all those lines the console must still obey: 5 + 1 = 6.
  Ask("AddCash 1");
  EXPECT_EQ(StoredCash(), R"("6_True")");
}

}  // namespace
}  // namespace sandbar

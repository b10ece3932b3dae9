/*
 * Checks that preferences survive restarts, damage, failed writes and kills in the SQLite file
 * preferences.db. Set, Copy, Delete and DeleteAll change what the running game sees at once, but
 * the file changes only at Flush, so tests compare Find, Get and Has with OnDisk, which looks
 * through a separate connection. Resetting the engine ends the game, so that a test can replace
 * the file or fork, and RestartEngine starts it again on the same directory.
 */
#include "platform/preferences/preferences.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/preferences/save_directory.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives an empty string both for an empty file and for one that cannot be opened.
std::string BytesOf(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

class PreferencesTest : public EngineTest {
 protected:
  std::string StorePath() const { return saves.Path() + "/preferences.db"; }

  // Runs SQL on a connection of its own, as another program would, and gives the first column.
  std::vector<std::string> Outside(const char* sql) const {
    std::vector<std::string> rows;
    // SQLite passes a NULL column as a null pointer, which a std::string cannot be made from, so
    // the first column of a query must not be NULL. Returning anything but 0 would abort the
    // query.
    const auto collect = [](void* rows, int, char** values, char**) {
      static_cast<std::vector<std::string>*>(rows)->push_back(values[0]);
      return 0;
    };
    sqlite3* database = nullptr;
    sqlite3_open(StorePath().c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
    return rows;
  }
  // quote() shows the stored type, as in X'00FF' for a blob, and turns NULL into text; joined on
  // without it, NULL would make the whole row NULL.
  std::vector<std::string> OnDisk() const {
    return Outside("SELECT key || '=' || quote(value) FROM preferences ORDER BY key");
  }

  // Flush carries every change still pending, not just this key.
  static bool Save(const std::string& key, int value) {
    Preferences::Set(key, value);
    return Preferences::Flush();
  }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  const std::string text("it's\0 \"3_False\"", 15);
  Preferences::Set("bool", true);
  Preferences::Set("int", 1);
  Preferences::Set("float", 0.1f);
  Preferences::Set("Item_Items/Bar Food", text);
  Preferences::Set("digits", std::string("1"));
  Preferences::Flush();
  RestartEngine();

  EXPECT_EQ(Preferences::Find<bool>("bool"), true);
  EXPECT_EQ(Preferences::Find<int>("int"), 1);
  EXPECT_EQ(Preferences::Find<float>("float"), 0.1f);
  EXPECT_EQ(Preferences::Find<std::string>("Item_Items/Bar Food"), text);
  for (const char* key : {"bool", "float", "digits"}) {
    EXPECT_TRUE(Preferences::Has(key));
    // A value is not converted on reading: even the text "1" is no int, though Has still finds it.
    EXPECT_EQ(Preferences::Find<int>(key), std::nullopt) << key;
  }
  EXPECT_FALSE(Preferences::Has("missing"));
  EXPECT_EQ(Preferences::Get("missing", 7), 7);
}

TEST_F(PreferencesTest, ChangesReachTheDiskTogetherAtAFlush) {
  Save("a", 1);
  Save("b", 2);
  Preferences::Delete("a");
  Preferences::Set("c", 3);
  EXPECT_THAT(OnDisk(), ElementsAre("a=1", "b=2"));
  Preferences::Flush();
  EXPECT_THAT(OnDisk(), ElementsAre("b=2", "c=3"));

  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::Has("b"));
  EXPECT_THAT(OnDisk(), ElementsAre("b=2", "c=3"));
  Save("c", 4);
  EXPECT_THAT(OnDisk(), ElementsAre("c=4"));
}

TEST_F(PreferencesTest, UnreadableValuesAreCopiedAsTheyAre) {
  // A blob, an integer too large for int, a number too large for float and a NULL: none can be
  // read as a preference, yet Copy must carry each one unchanged.
  Outside("INSERT INTO preferences (key, value) VALUES ('a', x'00ff'), ('b', 5000000000), ('c', 1e300), ('d', NULL)");
  RestartEngine();
  for (const std::string key : {"a", "b", "c", "d"}) {
    EXPECT_TRUE(Preferences::Has(key));
    EXPECT_FALSE(Preferences::Find<int>(key) || Preferences::Find<float>(key) || Preferences::Find<std::string>(key));
    Preferences::Copy(key, key + "2");
    Preferences::Delete(key);
  }
  Preferences::Flush();
  EXPECT_THAT(OnDisk(), ElementsAre("a2=X'00FF'", "b2=5000000000", "c2=1.0e+300", "d2=NULL"));
}

TEST_F(PreferencesTest, ADamagedStoreIsMovedAsideAndTheGameStartsAfresh) {
  Save("a", 1);
  engine.reset();
  const std::string whole = BytesOf(StorePath());
  // The files moved aside stay in the directory, so each case takes the next free suffix and the
  // order matters. SQLite itself would accept the empty file as a new database, but here it counts
  // as damage.
  const std::pair<std::string, std::string> cases[] = {
      {".damaged", "not a database, though longer than the header of one" + std::string(200, '.')},
      {".damaged-2", ""},
      {".damaged-3", whole.substr(0, 1)},
      {".damaged-4", whole.substr(0, whole.size() / 2)},
      {".damaged-5", whole.substr(0, whole.size() - 1)},
  };
  for (const auto& [suffix, bytes] : cases) {
    saves.Write("preferences.db", bytes);
    logged.clear();
    RestartEngine();
    EXPECT_THAT(logged, ElementsAre(HasSubstr("moved to " + StorePath() + suffix)));
    EXPECT_FALSE(Preferences::Has("a"));
    EXPECT_TRUE(Save("a", 2));
    engine.reset();
  }
  // Checked after the last case, to show that no later move overwrote an earlier file.
  for (const auto& [suffix, bytes] : cases) EXPECT_EQ(BytesOf(StorePath() + suffix), bytes) << suffix;
}

TEST_F(PreferencesTest, ADirectoryInUseOrReadOnlyEndsTheStartAndIsLeftAlone) {
  engine.reset();
  // A start that got as far as opening this would move it aside as damaged, so finding it
  // untouched shows that the start ended before.
  saves.Write("preferences.db", "would be moved aside");
  {
    // Holds the directory until the end of this block, which has to come before the next start is
    // tried.
    const SaveDirectory otherGame(saves.Path());
    EXPECT_THAT([this] { RestartEngine(); }, ThrowsMessage<StartError>(HasSubstr("in use by another running game")));
  }

  const auto startWithoutPrivileges = [this] {
    constexpr uid_t kNobody = 65534;
    // Root may write whatever the permissions say, so the child process gives up its rights first.
    // If it cannot, it returns without exiting and the expectation fails.
    if (getuid() == 0 && setuid(kNobody) != 0) return;
    // Value gives true for the expected error, so here exit code 1 means success.
    _exit(testing::Value([this] { RestartEngine(); }, ThrowsMessage<StartError>(HasSubstr("cannot be written"))));
  };
  fs::permissions(saves.Path(), fs::perms{0555});
  EXPECT_EXIT(startWithoutPrivileges(), testing::ExitedWithCode(1), "");
  fs::permissions(saves.Path(), fs::perms::owner_all);

  EXPECT_EQ(BytesOf(StorePath()), "would be moved aside");
  EXPECT_EQ(std::distance(fs::directory_iterator(saves.Path()), {}), 1);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTheNextOneCarriesIt) {
  Save("a", 1);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A file size limit of 0 makes writes fail as on a full disk. Only the soft limit is lowered, so
  // it can be raised again, and SIGXFSZ is ignored because it would otherwise kill the process.
  const rlimit fullDisk{0, usual.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  Preferences::DeleteAll();
  // The second save runs only because the first one fails.
  const bool saved = Save("b", 2) || Save("c", 3);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(saved);
  // Two failed saves in a row give one report.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
  EXPECT_THAT(OnDisk(), ElementsAre("a=1"));
  EXPECT_TRUE(Save("d", 4));
  // The save of d also brings the earlier DeleteAll, which removes a, and both values that failed.
  EXPECT_THAT(OnDisk(), ElementsAre("b=2", "c=3", "d=4"));
}

TEST_F(PreferencesTest, AKilledGameKeepsEverySaveThatReturned) {
  for (int round = 0; round < 30; ++round) {
    // Ended before the fork, since an open SQLite connection must not be carried into a child
    // process.
    engine.reset();
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = fork();
    if (game == 0) {
      RestartEngine();
      for (int count = Preferences::Get("count", 0) + 1;; ++count) {
        Preferences::Set("twin", count);
        // The count is reported only after its save has returned, so whatever the parent reads
        // must be on disk.
        if (!Save("count", count) || write(reports[1], &count, sizeof count) < 0) _exit(1);
      }
    }
    // With this end still open, the reading below would never see the end of the pipe.
    close(reports[1]);
    // From 0 to 43.5 ms, so that the kills fall at different moments of starting and saving.
    usleep(round * 1500);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    int lastReported = 0;
    while (read(reports[0], &lastReported, sizeof lastReported) > 0) continue;
    close(reports[0]);

    RestartEngine();
    // The store may be ahead, when the kill fell between a save and its report.
    EXPECT_GE(Preferences::Get("count", 0), lastReported);
    // Both keys go out in one flush, so a kill must never leave one without the other.
    EXPECT_EQ(Preferences::Find<int>("twin"), Preferences::Find<int>("count"));
  }
  EXPECT_THAT(logged, testing::IsEmpty());
}

}  // namespace
}  // namespace platform

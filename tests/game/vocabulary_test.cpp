/*
 * Compares the constants compiled into the game with those that the content databases generate
 * now. Both sides are brought to lines of the form "Class::Field id path": one from the databases'
 * Generate, the other by reading the source file of definitions. The two lists must match as sets,
 * whatever their order.
 */
#include <fmt/core.h>

#include <fstream>
#include <regex>

#include "framework/core/kn_database.h"
#include "framework/types.h"
#include "game/sandbar.h"
#include "platform/content/asset.h"
#include "tests/support/engine_test.h"

namespace sandbar {
namespace {

using VocabularyTest = EngineTest;

TEST_F(VocabularyTest, TheConstantsAreWhatTheDatabasesGenerate) {
  content.CopyFrom(BuiltContent());
  RegisterFrameworkTypes();
  std::vector<KNGenerationData> classes;
  for (const std::string name : {"events", "pools", "scenes", "tags", "ui"}) {
    std::ranges::copy(Asset<KNDatabaseFile>::Load("databases/" + name)->database->Generate(),
                      std::back_inserter(classes));
  }
  std::vector<std::string> generated;
  for (const KNGenerationData& constants : classes) {
    for (const auto& [id, path] : constants.Properties) {
      // Turns a path into a C++ name: "Items/Bar Barrel" becomes Items__Bar_Barrel.
      const std::string field =
          std::regex_replace(std::regex_replace(path, std::regex("/"), "__"), std::regex(" "), "_");
      generated.push_back(fmt::format("{}::{} {} {}", constants.FileName, field, id, path));
    }
  }

  // The constants cannot be listed at run time, so this reads their definitions.
  std::ifstream file(SOURCE_DIRECTORY "/game/data/generated/vocabulary.cpp");
  const std::regex definition(R"re((\w+::\w+)\(\s*"(.*)",\s*"(.*)"\))re");
  std::vector<std::string> defined;
  std::smatch parts;
  // Splits at semicolons and not at line ends, as a definition may be wrapped, which the pattern's
  // \s* allows for. A file that does not open gives no statements, and the count below fails.
  for (std::string statement; std::getline(file, statement, ';');) {
    if (std::regex_search(statement, parts, definition)) defined.push_back(parts.format("$1 $2 $3"));
  }
  // The total is 187. It must be changed along with the vocabulary, and it also catches
  // definitions that the pattern fails to read.
  EXPECT_EQ(defined.size(), 107u + 13 + 20 + 7 + 11 + 24 + 3 + 2);
  EXPECT_THAT(defined, testing::UnorderedElementsAreArray(generated));
}

}  // namespace
}  // namespace sandbar

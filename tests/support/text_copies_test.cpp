// What a comparison with a text's copy in tests/fixtures/ says when they
// differ: a stale copy names the target that rewrites the copies; a current
// copy points at the text instead.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/text_copies.hpp"

namespace velk::testing {
namespace {

const std::string& builtText() {
  static const std::string text = "WITH a AS (\n    SELECT 1\n)\nSELECT * FROM a;";
  return text;
}

TEST(TextCopies, ADifferenceSaysWhereAndWhatToDo) {
  const TextCopy copy{"feature/query.sql", "FeatureQuery::sql()", &builtText};
  const std::string rewrite =
      "The copies in tests/fixtures/ are rewritten by `cmake --build <build> --target velk_text_fixtures` and "
      "reviewed with `git diff tests/fixtures`.";
  const std::string stale = "tests/fixtures/feature/query.sql is not FeatureQuery::sql() as the library builds it ";
  const std::string current =
      "the text differs from tests/fixtures/feature/query.sql, which is current "
      "(FeatureQuery::sql()): ";
  const struct {
    const char* name;
    std::string text;
    std::string stored;
    std::string difference;
  } cases[] = {
      {"alike", builtText(), builtText(), ""},
      {"a stale line", builtText(), "WITH a AS (\n    SELECT 2\n)\nSELECT * FROM a;",
       stale + "(line 2: the library has \"    SELECT 1\", the copy \"    SELECT 2\"). " + rewrite},
      {"a stale copy one line short", builtText(), "WITH a AS (\n    SELECT 1\n)\n",
       stale + "(line 4: the library has \"SELECT * FROM a;\", the copy (the end of the text)). " + rewrite},
      {"a line break more at the end", builtText(), builtText() + "\n",
       stale + "(line 4: the copy has a line break after \"SELECT * FROM a;\", the library ends there). " + rewrite},
      {"another text than its copy's", "WITH a AS (\n    SELECT 1\n)\nSELECT a FROM a;", builtText(),
       current + "line 4: the text has \"SELECT a FROM a;\", the copy \"SELECT * FROM a;\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(textCopyDifference(c.text, copy, c.stored), c.difference);
  }
  EXPECT_EQ(textCopyDifference(builtText(), "feature/unlisted.sql"),
            "tests/fixtures/feature/unlisted.sql is not one of the copies that velk_text_fixtures writes "
            "(tests/support/text_copies.hpp)");
}

// Every feature has a text with a copy, compared byte for byte by its own
// tests: a copy belongs to the feature whose name its file starts with
// ("<feature>/" or "<feature>_"), the longest such name.
TEST(TextCopies, EveryFeatureHasACopy) {
  const std::filesystem::path features = std::filesystem::path(VELK_FIXTURES_DIR) / ".." / ".." / "velk" / "features";
  std::set<std::string> expected, found;
  for (const auto& entry : std::filesystem::directory_iterator(features)) {
    if (entry.is_directory()) expected.insert(entry.path().filename().string());
  }
  ASSERT_FALSE(expected.empty()) << features;
  for (const TextCopy& copy : textCopies()) {
    const std::string file = copy.file;
    std::string owner;
    for (const std::string& feature : expected) {
      const bool named = file.starts_with(feature + "/") || file.starts_with(feature + "_");
      if (named && feature.size() > owner.size()) owner = feature;
    }
    EXPECT_FALSE(owner.empty()) << file << " belongs to no feature";
    found.insert(owner);
  }
  for (const std::string& feature : expected) {
    EXPECT_TRUE(found.count(feature)) << feature << " has no text copied in tests/support/text_copies.hpp";
  }
}

}  // namespace
}  // namespace velk::testing

// The documents quote the reader's depth limit from its constant: every
// statement of the limit in README.md and docs/**/*.md names
// velk::kJsonNestingLimit with the constant's value, so that a change of the
// constant fails here until the documents follow, and a count of levels
// equal to the limit that does not name the constant fails too (it would go
// stale unseen). The check fails when it finds no statement at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <velk/core/json.hpp>

namespace velk {
namespace {

constexpr std::string_view kName = "kJsonNestingLimit";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number as the documents write one at `at`: digits, in groups of three
// after a space, a comma or a thin space ("1 024", "100 000", "1,024").
struct Number {
  std::size_t value = 0;
  std::size_t end = 0;  // one past its last digit
};
std::optional<Number> numberAt(std::string_view text, std::size_t at) {
  if (at >= text.size() || !isDigit(text[at]) || (at > 0 && isDigit(text[at - 1]))) return std::nullopt;
  Number n;
  std::size_t i = at;
  for (; i < text.size() && isDigit(text[i]); ++i) n.value = n.value * 10 + std::size_t(text[i] - '0');
  for (;;) {
    std::size_t separator = 0;
    if (i < text.size() && (text[i] == ' ' || text[i] == ',')) separator = 1;
    if (text.substr(i, 3) == "\u2009" || text.substr(i, 3) == "\u202f") separator = 3;
    const std::size_t group = i + separator;
    if (separator == 0 || group + 3 > text.size() ||
        !std::all_of(text.begin() + long(group), text.begin() + long(group + 3), isDigit)) {
      break;
    }
    if (group + 3 < text.size() && isDigit(text[group + 3])) break;
    for (std::size_t k = group; k < group + 3; ++k) n.value = n.value * 10 + std::size_t(text[k] - '0');
    i = group + 3;
  }
  n.end = i;
  return n;
}

std::size_t lineOf(std::string_view text, std::size_t at) {
  return 1 + std::size_t(std::count(text.begin(), text.begin() + long(at), '\n'));
}

// Where the sentence that holds `at` ends: at a full stop before a space or
// a line break, a blank line, or the end of the text.
std::size_t sentenceEnd(std::string_view text, std::size_t at) {
  for (std::size_t i = at; i < text.size(); ++i) {
    if (text[i] == '.' && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n')) return i;
    if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\n') return i;
  }
  return text.size();
}

struct Reading {
  std::size_t statements = 0;      // statements of the limit with a number
  std::vector<std::string> wrong;  // what is wrong, by file and line
};

// The statements of the depth limit in one document. A statement names the
// constant, and its number is the first one after the name in the same
// sentence; a count of levels ("N levels") or a "deeper than N" that equals
// `limit` and is no such number is a statement without the name.
void readDocument(std::string_view file, std::string_view text, std::size_t limit, Reading& out) {
  std::vector<std::size_t> quoted;  // where the named statements' numbers stand
  for (std::size_t at = text.find(kName); at != std::string_view::npos; at = text.find(kName, at + 1)) {
    const std::size_t end = sentenceEnd(text, at);
    for (std::size_t i = at + kName.size(); i < end; ++i) {
      const auto n = numberAt(text, i);
      if (!n) continue;
      ++out.statements;
      quoted.push_back(i);
      if (n->value != limit) {
        out.wrong.push_back(std::string(file) + ":" + std::to_string(lineOf(text, at)) +
                            ": the depth limit is stated as " + std::to_string(n->value) +
                            ", velk::kJsonNestingLimit is " + std::to_string(limit));
      }
      break;
    }
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto n = numberAt(text, i);
    if (!n) continue;
    std::size_t after = n->end;
    while (after < text.size() && (text[after] == ' ' || text[after] == '\n')) ++after;
    const bool levels = text.substr(after, 6) == "levels";
    const std::string_view before = text.substr(0, i);
    const bool deeperThan = before.ends_with("deeper than ") || before.ends_with("deeper than\n");
    if ((levels || deeperThan) && n->value == limit && std::find(quoted.begin(), quoted.end(), i) == quoted.end()) {
      out.wrong.push_back(std::string(file) + ":" + std::to_string(lineOf(text, i)) + ": " + std::to_string(n->value) +
                          " levels stated without velk::kJsonNestingLimit, which a change of the limit would leave "
                          "stale");
    }
    i = n->end;
  }
}

TEST(DepthLimitInTheDocuments, EveryStatementQuotesTheConstant) {
  const std::filesystem::path root = std::filesystem::path(VELK_FIXTURES_DIR) / ".." / "..";
  std::vector<std::filesystem::path> documents = {root / "README.md"};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "docs")) {
    if (entry.is_regular_file() && entry.path().extension() == ".md") documents.push_back(entry.path());
  }
  Reading reading;
  for (const auto& path : documents) {
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    readDocument(std::filesystem::relative(path, root).string(), text.str(), kJsonNestingLimit, reading);
  }
  for (const std::string& wrong : reading.wrong) ADD_FAILURE() << wrong;
  EXPECT_GT(reading.statements, 0u) << "no document states the depth limit with velk::kJsonNestingLimit: the "
                                       "check has nothing to compare";
}

TEST(DepthLimitInTheDocuments, WhatTheCheckTakesForAStatement) {
  const struct {
    const char* text;
    std::size_t statements;
    std::vector<std::string> wrong;
  } cases[] = {
      {"Nesting deeper than `velk::kJsonNestingLimit` (1024) levels fails.", 1, {}},
      {"Up to `kJsonNestingLimit`, 1 024 levels, read.", 1, {}},
      {"The limit,\n`velk::kJsonNestingLimit`, is\n1,024 levels.", 1, {}},
      {"Nesting deeper than `velk::kJsonNestingLimit` (512) levels fails.",
       1,
       {"d.md:1: the depth limit is stated as 512, velk::kJsonNestingLimit is 1024"}},
      // The number belongs to the sentence that names the constant.
      {"Values nest up to `velk::kJsonNestingLimit`. A 512 KiB thread reads them.", 0, {}},
      {"Nesting deeper than 1024 levels fails.",
       0,
       {"d.md:1: 1024 levels stated without velk::kJsonNestingLimit, which a change of the limit would leave stale"}},
      {"Nothing nests deeper than\n1 024.",
       0,
       {"d.md:2: 1024 levels stated without velk::kJsonNestingLimit, which a change of the limit would leave stale"}},
      // Other counts of levels are not the limit.
      {"A text nested 1 000 levels overflowed a 512 KiB thread; equality holds at 100 000 levels.", 0, {}},
      {"Arrays of 10240 levels and 21024 levels.", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Reading reading;
    readDocument("d.md", c.text, 1024, reading);
    EXPECT_EQ(reading.statements, c.statements);
    EXPECT_EQ(reading.wrong, c.wrong);
  }
}

}  // namespace
}  // namespace velk

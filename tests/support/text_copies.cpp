/*
 * Explains in words how a text differs from its stored copy. The overload that takes a file name
 * finds the entry in textCopies(), reads the fixture and passes both on to the overload that
 * compares. That one first holds the stored copy against the text the library builds now, and only
 * then the caller's text against the copy. Both steps describe the first differing line through
 * firstDifference, which is called only for texts that differ.
 */
#include "support/text_copies.hpp"

#include <algorithm>

#include "support/sqlite_host.hpp"

namespace velk::testing {

namespace {

// The first line where `a` and `b` differ, counted from 1, with both lines.
std::string firstDifference(std::string_view a, std::string_view aName, std::string_view b, std::string_view bName) {
  std::size_t line = 1;
  std::size_t start = 0;
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common && a[i] == b[i]; ++i) {
    if (a[i] == '\n') {
      ++line;
      start = i + 1;
    }
  }
  auto lineAt = [start](std::string_view text) {
    // Reached when this text ends right after a line break or is empty: "x\n" against "x\ny" has
    // start 2, equal to the first text's size.
    if (start >= text.size()) return std::string("(the end of the text)");
    const std::size_t end = text.find('\n', start);
    const std::string_view rest = text.substr(start, end == std::string_view::npos ? end : end - start);
    // Reserved and appended: GCC 12 optimising warns falsely (-Wrestrict) on
    // "\"" + std::string(...) + "\"".
    std::string quoted;
    quoted.reserve(rest.size() + 2);
    quoted.append(1, '"').append(rest).append(1, '"');
    return quoted;
  };
  const std::string lineA = lineAt(a);
  const std::string lineB = lineAt(b);
  if (lineA == lineB) {
    // The line is the same; one side ends it with a line break, the other ends there.
    const bool aBreaks = a.find('\n', start) != std::string_view::npos;
    return "line " + std::to_string(line) + ": " + std::string(aBreaks ? aName : bName) + " has a line break after " +
           lineA + ", " + std::string(aBreaks ? bName : aName) + " ends there";
  }
  return "line " + std::to_string(line) + ": " + std::string(aName) + " has " + lineA + ", " + std::string(bName) +
         " " + lineB;
}

}  // namespace

std::string textCopyDifference(std::string_view text, std::string_view file) {
  const auto& copies = textCopies();
  const auto copy =
      std::find_if(copies.begin(), copies.end(), [&](const TextCopy& c) { return std::string_view(c.file) == file; });
  if (copy == copies.end()) {
    return "tests/fixtures/" + std::string(file) +
           " is not one of the copies that velk_text_fixtures writes (tests/support/text_copies.hpp)";
  }
  return textCopyDifference(text, *copy, readFixture(file));
}

std::string textCopyDifference(std::string_view text, const TextCopy& copy, std::string_view stored) {
  const std::string path = "tests/fixtures/" + std::string(copy.file);
  const std::string& built = copy.text();
  // Checked before `text`, so a stale copy is reported even when `text` equals it.
  if (stored != built) {
    return path + " is not " + copy.textName + " as the library builds it (" +
           firstDifference(built, "the library", stored, "the copy") +
           "). The copies in tests/fixtures/ are rewritten by `cmake --build <build> --target velk_text_fixtures` "
           "and reviewed with `git diff tests/fixtures`.";
  }
  if (text != stored) {
    return "the text differs from " + path + ", which is current (" + copy.textName +
           "): " + firstDifference(text, "the text", stored, "the copy");
  }
  return "";
}

}  // namespace velk::testing

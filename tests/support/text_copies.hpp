#pragma once

// The byte-exact copies of library SQL texts under tests/fixtures/, each
// with the text it is written from. The road tests compare texts with these
// copies; after a deliberate change of a text, `cmake --build <build>
// --target velk_text_fixtures` writes them anew from this list
// (tests/docs/text_fixtures.cpp) and `git diff tests/fixtures` shows the
// change for review.

#include <string>
#include <string_view>
#include <vector>

#include <velk/features/homework_helper/homework_helper_local_queries.hpp>
#include <velk/features/link_shortener/link_shortener_local_queries.hpp>
#include <velk/features/qr/qr_local_queries.hpp>
#include <velk/features/qr_analytics/qr_analytics_local_queries.hpp>
#include <velk/features/scan_code/scan_code_local_queries.hpp>
#include <velk/features/transcribe/transcribe_local_queries.hpp>

namespace velk::testing {

struct TextCopy {
  const char* file;      // under tests/fixtures/
  const char* textName;  // the text it is written from, as the host calls it
  const std::string& (*text)();
};

// One text of every feature (a directory of velk/features/; the copy's file
// lies in the feature's directory of tests/fixtures/ or starts with its name),
// which TextCopies.EveryFeatureHasACopy checks. Defined in text_copy_list.cpp,
// which includes every feature's texts; this header does not, since the AI
// writer's mapToExportTextResponse beside transcribe's makes the name
// ambiguous in transcribe's tests.
const std::vector<TextCopy>& textCopies();

// Empty when `text` is byte for byte the copy tests/fixtures/<file>;
// otherwise what differs (the first line that differs, on both sides) and
// what to do: rewrite the copies with velk_text_fixtures where the copy is
// not its own text as the library builds it, or look at `text` where the
// copy is current. A file that is no copy of the list is named as such.
std::string textCopyDifference(std::string_view text, std::string_view file);
// The same against `stored`, the content of `copy`'s file.
std::string textCopyDifference(std::string_view text, const TextCopy& copy, std::string_view stored);

}  // namespace velk::testing

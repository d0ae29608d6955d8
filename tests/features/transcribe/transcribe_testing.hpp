/*
 * Fixtures here are plain strings nested from the inside out: descriptors go into jsonObject, its
 * result into transcribeAction, and those actions into jsonObject again to form a set. Tests
 * compare them byte for byte with encoder output, so the order of members and the lack of spaces
 * matter. The strings are built at start-up in the order they are defined, so each one must stay
 * below those it is made from.
 */
#pragma once

// Shared by the transcribe tests: checks for the closed enumerations, and
// small JSON bodies of parameter descriptors, actions and action sets.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/features/transcribe/transcribe_constants.hpp>

#include "support/json_testing.hpp"

namespace velk::testing {

// Every case reads and writes its exact raw value and hashes as it; any
// other text, a non-string and null fail.
template <class E>
void expectClosedEnum(std::initializer_list<std::pair<E, const char*>> cases) {
  // ASSERT leaves this helper at once when the counts differ, so the indexing of allCases below
  // cannot run past its end. A new enumerator fails here until the caller lists it.
  ASSERT_EQ(allCases<E>().size(), cases.size());
  std::size_t i = 0;
  for (auto [value, raw] : cases) {
    SCOPED_TRACE(raw);
    const std::string json = std::string("\"").append(raw) + "\"";
    // One counter walks both lists in step, so callers must give the cases in the order of
    // allCases.
    EXPECT_EQ(allCases<E>()[i++], value);
    EXPECT_EQ(rawValue(value), raw);
    EXPECT_EQ(fromRawValue<E>(raw), value);
    EXPECT_EQ(decode<E>(json), value);
    EXPECT_EQ(encode(value), json);
    EXPECT_EQ(std::hash<E>{}(value), std::hash<std::string_view>{}(raw));

    std::string upper(raw);
    // Works only for an ASCII lowercase first letter, as in start to Start, so a raw value must be
    // non-empty and begin with a to z.
    upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
    // Three near misses for each value, a capital, a leading space and a trailing space, show that
    // matching neither folds case nor trims.
    for (const std::string& near : {upper, std::string(" ").append(raw), std::string(raw) + " "}) {
      EXPECT_EQ(fromRawValue<E>(near), std::nullopt) << near;
      expectDecodeError<E>("\"" + near + "\"", DecodingError::Kind::dataCorrupted, "");
    }
  }
  EXPECT_EQ(fromRawValue<E>(""), std::nullopt);
  expectDecodeError<E>(R"("")", DecodingError::Kind::dataCorrupted, "");
  // JSON of another type fails before any text is compared, hence typeMismatch here but
  // dataCorrupted for the empty string above.
  for (const char* other : {"1", "true", "{}", "[]"}) {
    expectDecodeError<E>(other, DecodingError::Kind::typeMismatch, "");
  }
  expectDecodeError<E>("null", DecodingError::Kind::valueNotFound, "");
}

// The call throws TranscribeMapperError of `kind` with exactly `detail`.
inline void expectMapperError(const std::function<void()>& call, TranscribeMapperError::Kind kind,
                              const std::string& detail) {
  try {
    call();
    // Reached only when the call returns normally. An exception of another type is not caught here
    // and leaves the helper.
    ADD_FAILURE() << "no TranscribeMapperError";
  } catch (const TranscribeMapperError& e) {
    EXPECT_EQ(e.kind(), kind);
    EXPECT_EQ(e.detail(), detail);
  }
}

// --- JSON bodies ------------------------------------------------------------

inline const std::string kStringParam = R"({"key":"url","type":"string","required":true,"display_name":"Link"})";
inline const std::string kNumberParam =
    R"({"key":"timestamp_ms","type":"number","value":1500,"required":true,"display_name":"Time"})";
inline const std::string kArrayParam =
    R"({"key":"target","type":"array","values":[{"key":"summary","type":"option","value":"summary",)"
    R"("required":false,"display_name":"Summary"}],"required":true,"display_name":"Target"})";

// The text is spliced in as it is, so it must already be a JSON value, such as {} or a result of
// jsonObject.
inline std::string transcribeAction(const std::string& parameters) {
  return R"({"parameters":)" + parameters + R"(,"feature_key":"transcribe"})";
}

// Members keep the order of the list. Keys are quoted without escaping and values are inserted
// raw, so a string value must bring its own quotes. An empty list gives {}.
inline std::string jsonObject(std::initializer_list<std::pair<std::string, std::string>> members) {
  std::string out = "{";
  for (const auto& [key, value] : members) {
    // The length is 1 only while the opening brace stands alone, so a comma goes before each
    // member but the first.
    if (out.size() > 1) out += ",";
    out += "\"" + key + "\":" + value;
  }
  return out + "}";
}

inline const std::string kNoParameters = transcribeAction("{}");
inline const std::string kUploadUrlAction = transcribeAction(jsonObject({{"url", kStringParam}}));
// The descriptor is reused unchanged, so its inner key still says url although the member is named
// file_id.
inline const std::string kUploadFileAction = transcribeAction(jsonObject({{"file_id", kStringParam}}));
inline const std::string kTakeNoteAction =
    transcribeAction(jsonObject({{"text", kStringParam}, {"timestamp_ms", kNumberParam}}));
inline const std::string kBookmarkAction = transcribeAction(jsonObject({{"timestamp_ms", kNumberParam}}));
inline const std::string kEditSummaryAction =
    transcribeAction(jsonObject({{"doc", kStringParam}, {"since_seq", kNumberParam}}));
inline const std::string kExportTextAction =
    transcribeAction(jsonObject({{"target", kArrayParam}, {"format", kArrayParam}}));

inline const std::string kNewTranscriptActions = jsonObject({{"transcribe_start_recording", kNoParameters},
                                                             {"transcribe_upload_url", kUploadUrlAction},
                                                             {"transcribe_upload_file", kUploadFileAction}});
inline const std::string kRecordingCoreActions = jsonObject({{"transcribe_stop_recording", kNoParameters},
                                                             {"transcribe_pause_recording", kNoParameters},
                                                             {"transcribe_resume_recording", kNoParameters},
                                                             {"transcribe_take_note", kTakeNoteAction},
                                                             {"transcribe_bookmark", kBookmarkAction}});
inline const std::string kResultCoreActions = jsonObject({{"transcribe_take_note", kTakeNoteAction},
                                                          {"transcribe_bookmark", kBookmarkAction},
                                                          {"transcribe_edit_summary", kEditSummaryAction},
                                                          {"transcribe_export_text", kExportTextAction}});

}  // namespace velk::testing

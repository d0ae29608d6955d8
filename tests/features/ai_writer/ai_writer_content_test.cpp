/*
 * Checks the AI writer's content records by decoding JSON texts, encoding the result and comparing
 * it with the text expected. One test reads complete records and wants them back unchanged; a
 * table of cases then covers missing keys, nulls and bad values, where a failure must give both
 * its kind and the path to the value. Because decoding stops at the first failure, several cases
 * hold two faults and so pin the order in which keys are read. The last test covers the suggestion
 * enumerations by themselves.
 */
#include <gtest/gtest.h>

#include <velk/features/ai_writer/ai_writer_content.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::fails;
using testing::ok;
using testing::roundTrip;
using testing::runCases;
using Kind = DecodingError::Kind;

// Reused as the element of the suggestions array below, so it must stay one complete object with
// its keys in the codec's writing order: type, message and status come before block_id.
constexpr const char* kSuggestion =
    R"({"id":"s1","type":"grammar","message":"Use a comma","status":"open","block_id":"b1","range_start":4,)"
    R"("range_length":3,"suggested_text":"yes,","update_b64":"AQI="})";

TEST(AiWriterContent, RoundTripsInKeyOrder) {
  const AiWriterSuggestion suggestion = decode<AiWriterSuggestion>(kSuggestion);
  // The initialisers follow the struct's declaration order, as C++ demands, with blockId second.
  // The JSON puts block_id fifth, so key order and field order are separate things.
  EXPECT_EQ(suggestion, (AiWriterSuggestion{.id = "s1",
                                            .blockId = "b1",
                                            .rangeStart = 4,
                                            .rangeLength = 3,
                                            .type = AiWriterSuggestionType::grammar,
                                            .message = "Use a comma",
                                            .suggestedText = "yes,",
                                            .updateB64 = "AQI=",
                                            .status = AiWriterSuggestionStatus::open}));
  testing::expectRoundTrip<AiWriterSuggestion>(kSuggestion);
  // The update with seq 8 stands before the one with seq 2 and stays there: the codec does not
  // sort. A snapshot_seq of 12 above the content's seq of 9 passes as well.
  testing::expectRoundTrip<AiWriterContent>(
      std::string(R"({"id":"m1","seq":9,"suggestions":[)") + kSuggestion +
      R"(],"snapshot_b64":"U05BUA==","snapshot_seq":12,"remote_updates":[{"seq":8,"update_b64":"A"},)"
      R"({"seq":2,"update_b64":"B"}],"selected_model":"gpt"})");
  // A seq of -1 is accepted, and a snapshot_seq of 0 is written out again, not taken for absent.
  testing::expectRoundTrip<AiWriterInitiateComposeContent>(
      R"({"seq":-1,"selected_model":"m","snapshot_b64":"","snapshot_seq":0})");
  testing::expectRoundTrip<AiWriterExportContent>(R"({"id":"m1","file_id":"f1"})");
}

// A missing required key gives keyNotFound, a null in its place valueNotFound, and a value of the
// wrong form dataCorrupted. Optional keys take null as absent and leave it out when written.
TEST(AiWriterContent, PresenceRules) {
  const auto content = roundTrip<AiWriterContent>();
  const auto suggestion = roundTrip<AiWriterSuggestion>();
  const auto initiate = roundTrip<AiWriterInitiateComposeContent>();
  const auto exported = roundTrip<AiWriterExportContent>();
  // Where an input has two faults, the key read first decides the error. With snapshot_seq "x" and
  // a suggestion type "Grammar", the error is at suggestions[0].type, although the snapshot comes
  // first in the text. Unknown keys such as x are dropped, and 1e19 fails because a signed 64-bit
  // integer ends at 9223372036854775807.
  runCases({
      ok("only the required keys", content, R"({"remote_updates":[],"seq":1,"id":"m","x":1})",
         R"({"id":"m","seq":1,"remote_updates":[]})"),
      ok("optional nulls read as absent", content,
         R"({"id":"m","seq":1,"remote_updates":[],"snapshot_b64":null,"snapshot_seq":null,"suggestions":null,)"
         R"("selected_model":null})",
         R"({"id":"m","seq":1,"remote_updates":[]})"),
      ok("empty suggestions differ from absent ones", content,
         R"({"id":"m","seq":1,"remote_updates":[],"suggestions":[]})",
         R"({"id":"m","seq":1,"suggestions":[],"remote_updates":[]})"),
      fails("remote updates required", content, R"({"id":"m","seq":1})", Kind::keyNotFound, "remote_updates"),
      fails("remote updates not null", content, R"({"id":"m","seq":1,"remote_updates":null})", Kind::valueNotFound,
            "remote_updates"),
      fails("failing update fails the content", content, R"({"id":"m","seq":1,"remote_updates":[{"seq":1}]})",
            Kind::keyNotFound, "remote_updates[0].update_b64"),
      fails("suggestions are read before the snapshot", content,
            R"({"id":"m","seq":1,"snapshot_seq":"x","suggestions":[{"id":"s","type":"Grammar"}],"remote_updates":[]})",
            Kind::dataCorrupted, "suggestions[0].type"),
      fails("fractional seq", content, R"({"id":"m","seq":1.5,"remote_updates":[]})", Kind::dataCorrupted, "seq"),
      fails("seq beyond 64 bits", content, R"({"id":"m","seq":1e19,"remote_updates":[]})", Kind::dataCorrupted, "seq"),
      ok("nulls of the optional suggestion texts", suggestion,
         R"({"id":"s","type":"clarity","message":"m","status":"undo","block_id":"b","range_start":-1,)"
         R"("range_length":0,"suggested_text":null,"update_b64":null})",
         R"({"id":"s","type":"clarity","message":"m","status":"undo","block_id":"b","range_start":-1,"range_length":0})"),
      fails("type is read before block_id", suggestion,
            R"({"id":"s","type":"typo","message":"m","status":"open","block_id":5,"range_start":0,"range_length":0})",
            Kind::dataCorrupted, "type"),
      fails("status before block_id", suggestion, R"({"id":"s","type":"spelling","message":"m","status":"OPEN"})",
            Kind::dataCorrupted, "status"),
      fails("status blank", suggestion, R"({"id":"s","type":"spelling","message":"m","status":" open"})",
            Kind::dataCorrupted, "status"),
      fails("missing block id after status", suggestion,
            R"({"id":"s","type":"spelling","message":"m","status":"apply"})", Kind::keyNotFound, "block_id"),
      fails("fractional range", suggestion,
            R"({"id":"s","type":"spelling","message":"m","status":"ignore","block_id":"b","range_start":0.5})",
            Kind::dataCorrupted, "range_start"),
      fails("required model", initiate, R"({"seq":1,"selected_model":null})", Kind::valueNotFound, "selected_model"),
      ok("snapshot beyond seq is carried", initiate, R"({"seq":1,"selected_model":"m","snapshot_seq":5})",
         R"({"seq":1,"selected_model":"m","snapshot_seq":5})"),
      ok("export without file", exported, R"({"id":"m","file_id":null})", R"({"id":"m"})"),
      fails("export id", exported, R"({"file_id":"f"})", Kind::keyNotFound, "id"),
  });
}

// Each listed text must survive the trip to a case and back, which also shows that the two
// directions agree.
TEST(AiWriterContent, SuggestionEnumerationsAreExact) {
  for (const char* raw : {"grammar", "spelling", "clarity"}) {
    EXPECT_EQ(rawValue(*fromRawValue<AiWriterSuggestionType>(raw)), raw);
  }
  for (const char* raw : {"open", "apply", "ignore", "undo"}) {
    EXPECT_EQ(rawValue(*fromRawValue<AiWriterSuggestionStatus>(raw)), raw);
  }
  EXPECT_EQ(fromRawValue<AiWriterSuggestionType>("Grammar"), std::nullopt);
  // A text that merely begins with a known one, as "applied" does with "appl", makes no case.
  EXPECT_EQ(fromRawValue<AiWriterSuggestionStatus>("applied"), std::nullopt);
  // Like the coding keys, these cases hash as their text and not as their number.
  EXPECT_EQ(std::hash<AiWriterSuggestionStatus>{}(AiWriterSuggestionStatus::undo),
            std::hash<std::string_view>{}("undo"));
}

}  // namespace
}  // namespace velk

/*
 * Checks how the action sets of the speech compose widgets are read from JSON and written back.
 * Functions build the JSON text of a full set, and the tests decode it whole, with a member added,
 * or with one removed or spoiled. Good input has to come back with the same members, and bad input
 * has to fail with a given error kind and the path to the member at fault. Several tests cut the
 * sample text at its closing brace or at a key, so the order of members in the samples matters.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/speech_compose/speech_compose_responses.hpp>

#include "features/speech_compose/speech_compose_samples.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace testing::speech_compose;
using testing::expectDecodeError;
using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Gives only the parameters object, not a whole action. Callers wrap it in action(), and the path
// test below uses it bare to write an action that lacks its feature_key.
std::string prompt() { return object({{"user_prompt", field("user_prompt", "text", nullptr, "Prompt", true)}}); }
// Shared by both preview sets, which take the same text update with a document and the client's
// last sequence number.
std::string updateText() {
  return action(
      object({{"doc", doc()}, {"since_seq", field("since_seq", "number", nullptr, "Client last seq", true)}}));
}

// Full core set for a preview without content. "writer_proofread" has to stay last: the path test
// cuts the text at that key and appends its own version, which would drop any member placed after
// it.
std::string noContentCore() {
  return object({{"writer_update_text", updateText()},
                 {"writer_upload_file", action(object({{"file_id", field("file_id", "text", nullptr, "File", true)}}))},
                 {"writer_upload_url", action(object({{"url", field("url", "text", nullptr, "Source URL", true)}}))},
                 {"writer_generate_text", action(prompt())},
                 {"writer_generate_reply", action(prompt())},
                 {"writer_proofread", action(prompt())}});
}

// Full core set for a preview with content, twelve members. The tone and structure actions come in
// pairs, and the "_all" form of each carries no selection.
std::string withContentCore() {
  // One tone list serves both tone actions. The structure lists are left empty, so options with no
  // entries are covered too.
  const std::string tones = options({option("formal", "formal", "Formal", "icon-1")});
  return object(
      {{"writer_update_text", updateText()},
       {"writer_rewrite", action(object({{"selection", kSelection}}))},
       {"writer_rewrite_all", action("{}")},
       {"writer_update_tone", action(object({{"selection", kSelection}, {"tone_key", tones}}))},
       {"writer_update_tone_all", action(object({{"tone_key", tones}}))},
       {"writer_update_structure", action(object({{"selection", kSelection}, {"structure_key", options({})}}))},
       {"writer_update_structure_all", action(object({{"structure_key", options({})}}))},
       {"writer_apply_suggestion",
        action(object({{"doc", doc()},
                       {"action", options({option("apply", "apply", "Apply")})},
                       {"suggestion_id", field("suggestion_id", "text", nullptr, "Suggestion id", true)},
                       {"since_seq", field("since_seq", "number", nullptr, "Client last seq", true)}}))},
       {"writer_apply_all_suggestions", action("{}")},
       {"writer_update_model", action(object({{"model_key", options({option("m1", "m1", "Model one")})}}))},
       {"speech_compose_listen", speechAction("{}")},
       {"speech_exit_edit_mode", speechAction("{}")}});
}

// Written without spaces and in the encoder's key order, because tests below compare it with
// encoded text character by character.
const std::string kTwoFollowUps = object({{"speech_export_audio", exportAudio()}, {"writer_edit_text", action("{}")}});
// Adds the member on which the three follow-up sets differ: the exit-edit set requires it, the
// result set accepts it as optional, and the listen set does not have it.
const std::string kThreeFollowUps = object({{"speech_export_audio", exportAudio()},
                                            {"writer_edit_text", action("{}")},
                                            {"writer_create_new_text", action("{}")}});

// Decoding ignores members a set does not know, and encoding writes only the set's own. A foreign
// member is therefore lost on the way through and causes no error.
TEST(SpeechComposeActionSets, EachSetRoundTripsAndDropsForeignMembers) {
  const SpeechComposePreviewNoContentCoreActions noContent =
      decode<SpeechComposePreviewNoContentCoreActions>(noContentCore());
  // Spot checks on decoded fields. The comparison of JSON that follows looks only at the text and
  // would not show a value held in the wrong field.
  EXPECT_EQ(noContent.writerProofread.featureKey, "ai_writer");
  EXPECT_EQ(noContent.writerUploadUrl.parameters.url.displayName, "Source URL");
  testing::expectSameJson(encode(noContent), noContentCore());

  // All twelve members are written, the model update after the two
  // suggestion members; an extra member is dropped.
  const std::string withExtra = withContentCore().substr(0, withContentCore().size() - 1) +
                                R"(,"writer_upload_file":{"parameters":{},"feature_key":"x"}})";
  // `withExtra` is the full set with its closing brace replaced by a comma and one more member,
  // taken from the no-content set.
  const std::string written = encode(decode<SpeechComposePreviewWithContentCoreActions>(withExtra));
  EXPECT_LT(written.find("writer_apply_all_suggestions"), written.find("writer_update_model"));
  EXPECT_EQ(written.find("writer_upload_file"), std::string::npos);
  testing::expectSameJson(written, withContentCore());

  expectRoundTrip<SpeechComposeResultCoreActions>(resultCore());
  expectRoundTrip<SpeechComposeResultExitEditFollowUpActions>(kThreeFollowUps);
  expectRoundTrip<SpeechComposeResultFollowUpActions>(kThreeFollowUps);
  expectRoundTrip<SpeechComposeResultListenFollowUpActions>(kTwoFollowUps);
  // Three members go in and two come out, since the listen set has no place for
  // "writer_create_new_text".
  EXPECT_EQ(encode(decode<SpeechComposeResultListenFollowUpActions>(kThreeFollowUps)), kTwoFollowUps);
}

// Absent and null both read as an empty optional, and an empty optional is left out when written,
// so the two-member text comes back unchanged.
TEST(SpeechComposeActionSets, OnlyCreateNewTextOfTheResultFollowUpSetIsOptional) {
  const auto followUp = decode<SpeechComposeResultFollowUpActions>(kTwoFollowUps);
  EXPECT_FALSE(followUp.writerCreateNewText.has_value());
  EXPECT_EQ(encode(followUp), kTwoFollowUps);
  EXPECT_FALSE(decode<SpeechComposeResultFollowUpActions>(kTwoFollowUps.substr(0, kTwoFollowUps.size() - 1) +
                                                          R"(,"writer_create_new_text":null})")
                   .writerCreateNewText.has_value());
  // The same text fails for the exit-edit set, where the third member is required.
  expectDecodeError<SpeechComposeResultExitEditFollowUpActions>(kTwoFollowUps, Kind::keyNotFound,
                                                                "writer_create_new_text");
  // Optional covers only absence or null. When the member is present it is decoded in full, so its
  // missing feature_key is an error with the nested path. The empty audio_format list before it is
  // accepted.
  expectFailures<SpeechComposeResultFollowUpActions>({
      {R"({"speech_export_audio":{"parameters":{"audio_format":{"values":[]}},"feature_key":"s"},)"
       R"("writer_edit_text":{"parameters":{},"feature_key":"s"},"writer_create_new_text":{"parameters":{}}})",
       Kind::keyNotFound, "writer_create_new_text.feature_key"},
      {R"({"writer_edit_text":{"parameters":{},"feature_key":"s"}})", Kind::keyNotFound, "speech_export_audio"},
  });
}

TEST(SpeechComposeActionSets, MissingOrMalformedMembersFailWithTheirPath) {
  // Removes the last, the tenth and the first member in turn; each absence is reported under the
  // member's own name.
  for (const char* key : {"speech_exit_edit_mode", "writer_update_model", "writer_update_text"}) {
    expectDecodeError<SpeechComposePreviewWithContentCoreActions>(withoutKey(withContentCore(), key), Kind::keyNotFound,
                                                                  key);
  }
  // Everything before the last member is kept, including the comma, and an action without
  // feature_key is put in its place. The two closing braces end that action and the set.
  const std::string noFeatureKey = noContentCore().substr(0, noContentCore().rfind("\"writer_proofread\"")) +
                                   R"("writer_proofread":{"parameters":)" + prompt() + "}}";
  expectDecodeError<SpeechComposePreviewNoContentCoreActions>(noFeatureKey, Kind::keyNotFound,
                                                              "writer_proofread.feature_key");
  expectDecodeError<SpeechComposeResultCoreActions>(withoutKey(resultCore(), "speech_get_voice_filter_values"),
                                                    Kind::keyNotFound, "speech_get_voice_filter_values");
  // A null in a required member is valueNotFound, not keyNotFound as for an absent one, and a
  // string in place of the action object is a typeMismatch. The other required members are missing
  // here too, yet the error names speech_player_update, so it is read before them.
  expectFailures<SpeechComposeResultCoreActions>({
      {R"({"speech_player_update":null})", Kind::valueNotFound, "speech_player_update"},
      {R"({"speech_player_update":"play"})", Kind::typeMismatch, "speech_player_update"},
  });
  // A widget holding a malformed set fails with the whole path.
  const std::string widget = R"({"state":"speech_result","actions":{"core":)" +
                             withoutKey(resultCore(), "writer_export_text") + R"(,"follow_up":)" + kTwoFollowUps + "}}";
  // The follow-up set is valid, so the only fault in the actions is the key removed from core. The
  // path grows by one name per level of nesting.
  expectDecodeError<SpeechComposeResultListenWidget>(widget, Kind::keyNotFound, "actions.core.writer_export_text");
}

}  // namespace
}  // namespace velk

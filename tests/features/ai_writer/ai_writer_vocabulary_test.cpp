/*
 * Checks the writer's vocabulary in both directions, from text to enumerator and back, and its
 * typed action sets through decode and encode. noContentCore and contentCore give valid sets as
 * text: the round trips expect them back unchanged, and the failure test cuts or alters copies of
 * them by text search. Those edits depend on the spelling and member order that the sample helpers
 * write, so a change there can break them.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/ai_writer/ai_writer_constants.hpp>
#include <velk/features/ai_writer/ai_writer_vocabulary.hpp>

#include "features/ai_writer/ai_writer_samples.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace testing::ai_writer;
using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// The texts are compared by position, so an enumerator added, removed or moved needs the same
// change at the same place in this list.
TEST(AiWriterVocabulary, TwentyActionKeysInDeclarationOrder) {
  const char* raw[] = {
      "writer_initiate_compose",     "writer_update_text",    "writer_upload_file",      "writer_upload_url",
      "writer_generate_text",        "writer_generate_reply", "writer_proofread",        "writer_rewrite",
      "writer_rewrite_all",          "writer_update_tone",    "writer_update_tone_all",  "writer_update_structure",
      "writer_update_structure_all", "writer_update_model",   "writer_apply_suggestion", "writer_apply_all_suggestions",
      "writer_exit_edit_mode",       "writer_export_text",    "writer_edit_text",        "writer_create_new_text"};
  const auto cases = allCases<AiWriterActionKey>();
  // This has to stop the test: the loop takes its count from the enum and would read past raw if
  // the enum were longer.
  ASSERT_EQ(cases.size(), std::size(raw));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(rawValue(cases[i]), raw[i]);
    EXPECT_EQ(decode<AiWriterActionKey>(std::string("\"").append(raw[i]) + "\""), cases[i]);
    // The hash is that of the raw text, not of the enumerator's number.
    EXPECT_EQ(std::hash<AiWriterActionKey>{}(cases[i]), std::hash<std::string_view>{}(raw[i]));
  }
  // The loop ties texts to positions; these two lines tie positions to enumerator names, at index
  // 6 and at the last index, 19.
  EXPECT_EQ(cases[6], AiWriterActionKey::writerProofread);
  EXPECT_EQ(cases[19], AiWriterActionKey::writerCreateNewText);
}

TEST(AiWriterVocabulary, RawValuesMatchWholeAndCaseSensitively) {
  // The text cannot be derived from the enumerator's name: writerPreviewContent is written with
  // "with", and "writer_preview_content" is refused below.
  EXPECT_EQ(fromRawValue<AiWriterWidgetState>("writer_preview_with_content"),
            AiWriterWidgetState::writerPreviewContent);
  EXPECT_EQ(fromRawValue<AiWriterWidgetState>("writer_preview_no_content"),
            AiWriterWidgetState::writerPreviewNoContent);
  EXPECT_EQ(fromRawValue<AiWriterWidgetState>("writer_result"), AiWriterWidgetState::writerResult);
  EXPECT_EQ(fromRawValue<AiWriterActionKey>("writer_initiate_compose"), AiWriterActionKey::writerInitiateCompose);
  // No trimming, case folding or prefix matching takes place, and a text of the other enum is no
  // better than an unknown one.
  for (const char* text :
       {"writer_preview_content", "writer_preview", "", "WRITER_RESULT", " writer_result", "writer_proofread"}) {
    EXPECT_EQ(fromRawValue<AiWriterWidgetState>(text), std::nullopt) << text;
  }
  for (const char* text :
       {"WRITER_PROOFREAD", " writer_proofread", "writer_proofread ", "", "writer_result", "writer_proof"}) {
    EXPECT_EQ(fromRawValue<AiWriterActionKey>(text), std::nullopt) << text;
  }
  EXPECT_EQ(encode(AiWriterWidgetState::writerPreviewContent), R"("writer_preview_with_content")");
  // The kind of error tells the causes apart: a string outside the vocabulary is dataCorrupted,
  // another JSON type is typeMismatch and null is valueNotFound.
  expectFailures<AiWriterWidgetState>({
      {R"("writer_preview")", Kind::dataCorrupted, "",
       "Cannot initialize AiWriterWidgetState from invalid String value writer_preview"},
      {R"("Writer_result")", Kind::dataCorrupted, ""},
      {"2", Kind::typeMismatch, ""},
      {"null", Kind::valueNotFound, ""},
  });
  // The message repeats the refused text untrimmed, hence the two spaces before writer_proofread.
  expectFailures<AiWriterActionKey>({
      {R"(" writer_proofread")", Kind::dataCorrupted, "",
       "Cannot initialize AiWriterActionKey from invalid String value  writer_proofread"},
      {"true", Kind::typeMismatch, ""},
  });
}

TEST(AiWriterConstants, KeysAndTheSharedUploadLimits) {
  EXPECT_EQ(AiWriterConstants::featureKey, "ai_writer");
  EXPECT_EQ(AiWriterConstants::featureKey, AI_WRITER_WIDGET_KEY);
  const FileUploadLimits& limits = AI_WRITER_FILE_UPLOAD_LIMITS();
  // The limit is 25 * 1024 * 1024.
  EXPECT_EQ(limits.maxBytes, 26214400);
  ASSERT_EQ(limits.allowedMimeTypes.size(), 11u);
  EXPECT_EQ(rawValue(limits.allowedMimeTypes.front()), "application/pdf");
  EXPECT_EQ(rawValue(limits.allowedMimeTypes.back()),
            "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  const auto all = allCases<FileUploadMimeType>();
  // With both ends given, std::equal compares the lengths too, so the limits must list each known
  // type, in the enum's order, with none left over.
  EXPECT_TRUE(std::equal(all.begin(), all.end(), limits.allowedMimeTypes.begin(), limits.allowedMimeTypes.end()));
  // One definition: the writer's limits are the per-feature table's entry.
  EXPECT_EQ(&limits, &FILE_UPLOAD_LIMITS_BY_FEATURE().at(AllFeatureKey::aiWriter));
}

// The actions of each set with valid parameters, in declaration order.
std::string noContentCore() {
  // The prompt has no value while since_seq below carries "3", so the round trip covers a field
  // both with and without one.
  const std::string prompt = object({{"user_prompt", field("user_prompt", "string", nullptr, "Prompt", true)}});
  return object({
      {"writer_update_text",
       action(object({{"doc", doc()}, {"since_seq", field("since_seq", "integer", "3", "Client last seq", true)}}))},
      {"writer_upload_file", action(object({{"file_id", field("file_id", "file", nullptr, "File", true)}}))},
      {"writer_upload_url", action(object({{"url", field("url", "string", nullptr, "Source URL", true)}}))},
      {"writer_generate_text", action(prompt)},
      {"writer_generate_reply", action(prompt)},
      {"writer_proofread", action(prompt)},
  });
}

std::string contentCore() {
  // The first option has an icon and the second none, and the structure lists below are empty, so
  // the round trip also shows that an absent icon stays absent and that a list without options
  // still writes its values array.
  const std::string tones =
      options({option("formal", "formal", "Formal", "icon-1"), option("casual", "casual", "Casual")});
  return object({
      {"writer_update_text",
       action(
           object({{"doc", doc()}, {"since_seq", field("since_seq", "integer", nullptr, "Client last seq", true)}}))},
      {"writer_rewrite", action(object({{"selection", kSelection}}))},
      {"writer_update_tone", action(object({{"selection", kSelection}, {"tone_key", tones}}))},
      {"writer_update_structure", action(object({{"selection", kSelection}, {"structure_key", options({})}}))},
      {"writer_update_model", action(object({{"model_key", options({option("m1", "m1", "Model one")})}}))},
      {"writer_rewrite_all", action(object({{"user_prompt", field("user_prompt", "string", "x", "Prompt", false)}}))},
      {"writer_update_tone_all", action(object({{"tone_key", tones}}))},
      {"writer_update_structure_all", action(object({{"structure_key", options({})}}))},
      {"writer_apply_suggestion",
       action(object({{"doc", doc()},
                      {"action", options({option("apply", "apply", "Apply")})},
                      {"suggestion_id", field("suggestion_id", "string", nullptr, "Suggestion", true)},
                      {"since_seq", field("since_seq", "integer", nullptr, "Client last seq", true)}}))},
      {"writer_apply_all_suggestions", action("{}")},
      {"writer_exit_edit_mode", action("{}")},
  });
}

// Each text already has its members in declaration order, so an encoder that wrote them in another
// order would fail here.
TEST(AiWriterActionSets, RoundTripEveryMemberInDeclarationOrder) {
  expectRoundTrip<AiWriterPreviewNoContentCoreActions>(noContentCore());
  expectRoundTrip<AiWriterPreviewContentCoreActions>(contentCore());
  expectRoundTrip<AiWriterResultCoreActions>(object(
      {{"writer_export_text", action(object({{"writer_export_format", options({option("pdf", "pdf", "PDF")})}}))}}));
  expectRoundTrip<AiWriterResultFollowUpActions>(
      object({{"writer_edit_text", action("{}")}, {"writer_create_new_text", action("{}")}}));

  // Actions without input take any parameters value and write {}.
  EXPECT_EQ(encode(decode<AiWriterResultFollowUpActions>(
                R"({"writer_create_new_text":{"parameters":null,"feature_key":"ai_writer"},)"
                R"("writer_edit_text":{"parameters":[1],"feature_key":"ai_writer"}})")),
            object({{"writer_edit_text", action("{}")}, {"writer_create_new_text", action("{}")}}));

  // Another state's actions are read past and not written back.
  std::string withExtra = noContentCore();
  // Position 1 is just behind the opening brace. The inserted text ends in a comma because the
  // set's own members follow it.
  withExtra.insert(1, R"("writer_exit_edit_mode":{"parameters":{},"feature_key":"ai_writer"},)");
  EXPECT_EQ(encode(decode<AiWriterPreviewNoContentCoreActions>(withExtra)), noContentCore());
}

// Decoding stops at the first fault in the set's order, and the error's path leads from the set
// down to the faulty member.
TEST(AiWriterActionSets, FirstMissingOrBrokenMemberFailsTheSet) {
  std::string noProofread = noContentCore();
  // Proofread is the last member, so cutting from its comma to the end also takes the set's
  // closing brace, which the next line puts back.
  noProofread.erase(noProofread.find(R"(,"writer_proofread")"));
  noProofread += '}';
  std::string noUploadAndProofread = noProofread;
  // The cut runs from this key up to the next one and so includes the comma between them, which
  // keeps the rest valid JSON. Two actions are then missing, the first and last of which are
  // writer_upload_file and writer_proofread.
  const auto upload = noUploadAndProofread.find(R"("writer_upload_file")");
  noUploadAndProofread.erase(upload, noUploadAndProofread.find(R"("writer_upload_url")") - upload);

  std::string badOption = contentCore();
  // 30 is the length of the text searched for. The tone list occurs twice in the set, and find()
  // returns the earlier one, in writer_update_tone. "casual" is its second option, so the expected
  // path has values[1].
  badOption.replace(badOption.find(R"("key":"casual","type":"option")"), 30, R"("key":"casual","type":"Option")");
  std::string badFormat =
      R"({"writer_export_text":{"feature_key":"ai_writer","parameters":{"writer_export_format":{}}}})";

  using testing::decoding;
  // Two cases hold more than one fault to show which is reported. With upload and proofread both
  // missing, the upload is named. In the case without a feature key, the second action is the
  // number 1, a fault in itself, yet the error is the first action's missing key.
  expectFailures({
      {"missing last action", decoding<AiWriterPreviewNoContentCoreActions>(noProofread), Kind::keyNotFound,
       "writer_proofread"},
      {"first missing action is reported", decoding<AiWriterPreviewNoContentCoreActions>(noUploadAndProofread),
       Kind::keyNotFound, "writer_upload_file"},
      {"nested option type", decoding<AiWriterPreviewContentCoreActions>(badOption), Kind::dataCorrupted,
       "writer_update_tone.parameters.tone_key.values[1].type"},
      {"option list without values", decoding<AiWriterResultCoreActions>(badFormat), Kind::keyNotFound,
       "writer_export_text.parameters.writer_export_format.values"},
      {"null member", decoding<AiWriterResultCoreActions>(R"({"writer_export_text":null})"), Kind::valueNotFound,
       "writer_export_text"},
      {"follow-up set lacks its second action",
       decoding<AiWriterResultFollowUpActions>(R"({"writer_edit_text":{"parameters":{},"feature_key":"ai_writer"}})"),
       Kind::keyNotFound, "writer_create_new_text"},
      {"action without feature key",
       decoding<AiWriterResultFollowUpActions>(R"({"writer_edit_text":{"parameters":{}},"writer_create_new_text":1})"),
       Kind::keyNotFound, "writer_edit_text.feature_key"},
      {"not an object", decoding<AiWriterResultFollowUpActions>("[]"), Kind::typeMismatch, ""},
  });
}

}  // namespace
}  // namespace velk

// The writer records' public key enumerations: each lists the record's JSON
// keys in key order (which is also the order its codec writes them), makes
// a key only from its exact text, and records with the same keys share one.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <velk/features/ai_writer/ai_writer_content.hpp>
#include <velk/features/ai_writer/ai_writer_options.hpp>
#include <velk/features/ai_writer/ai_writer_request_parameters.hpp>
#include <velk/features/ai_writer/ai_writer_vocabulary.hpp>
#include <velk/features/ai_writer/remote_update.hpp>

namespace velk {
namespace {

// These checks run at compile time, so giving either record an enumeration of its own stops the
// build instead of failing a test. Because the two names are one type, a key of the widget's
// parameters can be passed where a key of the request's is wanted.
static_assert(std::is_same_v<UpdateToneWidgetParameters::CodingKeys, UpdateToneRequestParameters::CodingKeys>);
static_assert(std::is_same_v<GenerateTextWidgetParameters::CodingKeys, ProofreadRequestParameters::CodingKeys>);
// Both records hold the same four keys, but the widget's order is doc, action, suggestion_id,
// since_seq and the request's is doc, action, since_seq, suggestion_id. Order is part of an
// enumeration, so one type cannot serve both.
static_assert(
    !std::is_same_v<ApplySuggestionWidgetParameters::CodingKeys, ApplySuggestionRequestParameters::CodingKeys>);
// WidgetStringParam has no row in the table below. Being the same type as AiWriterFieldParameter's
// enumeration ties it to that row's list and order.
static_assert(std::is_same_v<AiWriterFieldParameter::CodingKeys, WidgetStringParam::CodingKeys>);

// Each record has its own enum type, so the results are reduced to plain strings and a flag. That
// lets records of unrelated types sit in one table and be checked by one loop.
struct KeyEnumeration {
  std::vector<std::string> keys;  // allCases, as raw values
  // Starts true and is only ever and-ed with further probes, so one failing probe leaves it false
  // for good.
  bool exact = true;              // every key made from its own text, and only from it
};

// Walks R's cases in the order allCases gives them and turns each into text and back. It makes no
// expectation itself; the caller compares the result, so a failure is reported under the record's
// name.
template <class R>
KeyEnumeration enumerationOf() {
  using K = typename R::CodingKeys;
  KeyEnumeration out;
  for (K key : allCases<K>()) {
    // An owned string is needed because the probes below build new texts by adding a blank at
    // either end.
    const std::string text(rawValue(key));
    out.keys.push_back(text);
    // An empty optional never equals a key, so a text that makes no key fails here just as one
    // that makes the wrong key does. For seq the three probes are "seq", which must give the key
    // back, and "seq " and " seq", which must give nothing; a parser that trims blanks would fail.
    out.exact =
        out.exact && fromRawValue<K>(text) == key && !fromRawValue<K>(text + " ") && !fromRawValue<K>(" " + text);
  }
  // Probes that need no particular case and run once per enumeration: no text at all, a hyphen
  // where user_prompt has an underscore, and a capital where id has none. They hold for records
  // without those keys too, since none of the lists below contains these texts.
  out.exact = out.exact && !fromRawValue<K>("") && !fromRawValue<K>("user-prompt") && !fromRawValue<K>("Id");
  return out;
}

// The expected lists are written out by hand and not derived from the records, so renaming, adding
// or reordering a key has to be repeated here on purpose.
TEST(AiWriterCodingKeys, EachRecordListsItsKeysInKeyOrder) {
  using Keys = std::vector<std::string>;
  // Filling this array calls enumerationOf for each row, so all enumerations are built before the
  // first expectation runs. A new record needs one more row; nothing here finds it by itself.
  const struct {
    const char* record;
    KeyEnumeration enumeration;
    Keys expected;
  } cases[] = {
      {"RemoteUpdate", enumerationOf<RemoteUpdate>(), {"seq", "update_b64"}},
      {"AiWriterSuggestion",
       enumerationOf<AiWriterSuggestion>(),
       {"id", "type", "message", "status", "block_id", "range_start", "range_length", "suggested_text", "update_b64"}},
      {"AiWriterInitiateComposeContent",
       enumerationOf<AiWriterInitiateComposeContent>(),
       {"seq", "selected_model", "snapshot_b64", "snapshot_seq"}},
      {"AiWriterContent",
       enumerationOf<AiWriterContent>(),
       {"id", "seq", "suggestions", "snapshot_b64", "snapshot_seq", "remote_updates", "selected_model"}},
      {"AiWriterExportContent", enumerationOf<AiWriterExportContent>(), {"id", "file_id"}},
      {"AiWriterSelectOption",
       enumerationOf<AiWriterSelectOption>(),
       {"key", "type", "value", "required", "icon", "display_name"}},
      {"AiWriterSelection", enumerationOf<AiWriterSelection>(), {"text", "block_id", "range_start", "range_length"}},
      {"AiWriterDocParameterProperties", enumerationOf<AiWriterDocParameterProperties>(), {"updates_b64"}},
      {"AiWriterDocParameter",
       enumerationOf<AiWriterDocParameter>(),
       {"type", "required", "properties", "display_name"}},
      {"AiWriterFieldParameter",
       enumerationOf<AiWriterFieldParameter>(),
       {"key", "type", "value", "required", "display_name"}},
      {"UpdateTextWidgetParameters", enumerationOf<UpdateTextWidgetParameters>(), {"doc", "since_seq"}},
      {"UploadFileWidgetParameters", enumerationOf<UploadFileWidgetParameters>(), {"file_id"}},
      {"GenerateTextWidgetParameters", enumerationOf<GenerateTextWidgetParameters>(), {"user_prompt"}},
      {"GenerateReplyWidgetParameters", enumerationOf<GenerateReplyWidgetParameters>(), {"user_prompt"}},
      {"ProofreadWidgetParameters", enumerationOf<ProofreadWidgetParameters>(), {"user_prompt"}},
      {"RewriteWidgetParameters", enumerationOf<RewriteWidgetParameters>(), {"selection", "user_prompt"}},
      {"RewriteAllWidgetParameters", enumerationOf<RewriteAllWidgetParameters>(), {"user_prompt"}},
      {"UpdateToneWidgetParameters", enumerationOf<UpdateToneWidgetParameters>(), {"selection", "tone_key"}},
      {"UpdateToneAllWidgetParameters", enumerationOf<UpdateToneAllWidgetParameters>(), {"tone_key"}},
      {"UpdateStructureWidgetParameters",
       enumerationOf<UpdateStructureWidgetParameters>(),
       {"selection", "structure_key"}},
      {"UpdateStructureAllWidgetParameters", enumerationOf<UpdateStructureAllWidgetParameters>(), {"structure_key"}},
      {"UpdateModelWidgetParameters", enumerationOf<UpdateModelWidgetParameters>(), {"model_key"}},
      {"ApplySuggestionWidgetParameters",
       enumerationOf<ApplySuggestionWidgetParameters>(),
       {"doc", "action", "suggestion_id", "since_seq"}},
      {"ExportTextWidgetParameters", enumerationOf<ExportTextWidgetParameters>(), {"writer_export_format"}},
      {"AiWriterPreviewNoContentCoreActions",
       enumerationOf<AiWriterPreviewNoContentCoreActions>(),
       {"writer_update_text", "writer_upload_file", "writer_upload_url", "writer_generate_text",
        "writer_generate_reply", "writer_proofread"}},
      {"AiWriterPreviewContentCoreActions",
       enumerationOf<AiWriterPreviewContentCoreActions>(),
       {"writer_update_text", "writer_rewrite", "writer_update_tone", "writer_update_structure", "writer_update_model",
        "writer_rewrite_all", "writer_update_tone_all", "writer_update_structure_all", "writer_apply_suggestion",
        "writer_apply_all_suggestions", "writer_exit_edit_mode"}},
      {"AiWriterResultCoreActions", enumerationOf<AiWriterResultCoreActions>(), {"writer_export_text"}},
      {"AiWriterResultFollowUpActions",
       enumerationOf<AiWriterResultFollowUpActions>(),
       {"writer_edit_text", "writer_create_new_text"}},
      {"AiWriterDocPayload", enumerationOf<AiWriterDocPayload>(), {"updates_b64"}},
      {"AiWriterDocSyncParameters", enumerationOf<AiWriterDocSyncParameters>(), {"doc", "since_seq"}},
      {"UploadFileRequestParameters", enumerationOf<UploadFileRequestParameters>(), {"file_id"}},
      {"GenerateTextRequestParameters", enumerationOf<GenerateTextRequestParameters>(), {"user_prompt"}},
      {"GenerateReplyRequestParameters", enumerationOf<GenerateReplyRequestParameters>(), {"user_prompt"}},
      {"ProofreadRequestParameters", enumerationOf<ProofreadRequestParameters>(), {"user_prompt"}},
      {"RewriteRequestParameters", enumerationOf<RewriteRequestParameters>(), {"selection", "user_prompt"}},
      {"RewriteAllRequestParameters", enumerationOf<RewriteAllRequestParameters>(), {"user_prompt"}},
      {"UpdateToneRequestParameters", enumerationOf<UpdateToneRequestParameters>(), {"selection", "tone_key"}},
      {"UpdateToneAllRequestParameters", enumerationOf<UpdateToneAllRequestParameters>(), {"tone_key"}},
      {"UpdateStructureRequestParameters",
       enumerationOf<UpdateStructureRequestParameters>(),
       {"selection", "structure_key"}},
      {"UpdateStructureAllRequestParameters", enumerationOf<UpdateStructureAllRequestParameters>(), {"structure_key"}},
      {"UpdateModelRequestParameters", enumerationOf<UpdateModelRequestParameters>(), {"model_key"}},
      {"ApplySuggestionRequestParameters",
       enumerationOf<ApplySuggestionRequestParameters>(),
       {"doc", "action", "since_seq", "suggestion_id"}},
      {"ExportTextRequestParameters", enumerationOf<ExportTextRequestParameters>(), {"writer_export_format"}},
  };
  for (const auto& c : cases) {
    // Every row fails at the same two expectations, so the trace is what tells which record is
    // meant.
    SCOPED_TRACE(c.record);
    // Vectors compare by length and position: a missing key, an extra key and two swapped keys all
    // fail.
    EXPECT_EQ(c.enumeration.keys, c.expected);
    EXPECT_TRUE(c.enumeration.exact);
  }
}

// Pins the link between the C++ case names and the JSON texts, which the table above cannot show
// because it sees only the texts.
TEST(AiWriterCodingKeys, CasesAreNamedLikeTheFields) {
  EXPECT_EQ(rawValue(AiWriterSuggestion::CodingKeys::blockId), "block_id");
  // The C++ spelling is not accepted as a key, even though it names the case; only block_id is.
  EXPECT_EQ(fromRawValue<AiWriterSuggestion::CodingKeys>("blockId"), std::nullopt);
  EXPECT_EQ(rawValue(AiWriterContent::CodingKeys::remoteUpdates), "remote_updates");
  EXPECT_EQ(rawValue(ExportTextRequestParameters::CodingKeys::writerExportFormat), "writer_export_format");
  // The action sets drop the writer_ prefix from their case names, while writerExportFormat above
  // keeps it as part of the field name.
  EXPECT_EQ(rawValue(AiWriterPreviewContentCoreActions::CodingKeys::exitEditMode), "writer_exit_edit_mode");
  EXPECT_EQ(fromRawValue<AiWriterResultFollowUpActions::CodingKeys>("writer_create_new_text"),
            AiWriterResultFollowUpActions::CodingKeys::createNewText);
  // The hash of a key equals the hash of its text taken as a string_view. Hashing the enum's
  // number instead would break this.
  EXPECT_EQ(std::hash<AiWriterContent::CodingKeys>{}(AiWriterContent::CodingKeys::id),
            std::hash<std::string_view>{}("id"));
}

}  // namespace
}  // namespace velk

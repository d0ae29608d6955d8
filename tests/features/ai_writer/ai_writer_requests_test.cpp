/*
 * Checks the complete AI writer requests, which wrap a parameter record with an action key, a
 * widget state, a thread id and a message id. A shared helper makes a request, compares its exact
 * JSON and then sends that JSON through a round trip. Separate tests cover the request whose
 * parameters are optional, and the rules for decoding: parameters are read first, and the key and
 * state found in the text are kept. The expected strings are put together from one fragment
 * holding the four common fields, so its ids must agree with those passed to make.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/ai_writer/ai_writer_requests.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Both are made without parameters and differ in the key they write, so one must not become an
// alias of the other.
static_assert(!std::is_same_v<EditTextRequest, CreateNewTextRequest>);
static_assert(!std::is_same_v<GenerateTextRequest, ProofreadRequest>);

// Returns the four common fields without braces, so that a caller can put parameters either before
// or after them. The ids t1 and m1 are fixed here and must match those passed to make.
std::string head(const char* key, const char* state) {
  return std::string(R"("feature_action_key":")") + key + R"(","widget_state":")" + state +
         R"(","thread_id":"t1","message_id":"m1")";
}

// The fixed key and state of a request made with `make`, as written.
template <class Request, class... Args>
void expectMade(const char* key, const char* state, const char* parameters, Args... args) {
  // Many request types run through the same lines below, so the trace adds the action key to a
  // failure message.
  SCOPED_TRACE(key);
  // A null pointer means that the request has no parameters key at all, which is different from
  // passing "{}".
  const std::string written = parameters ? std::string(R"({"parameters":)") + parameters + "," + head(key, state) + "}"
                                         : "{" + head(key, state) + "}";
  // With no extra arguments the pack is empty and make receives just the two ids.
  const Request made = Request::make("t1", "m1", args...);
  EXPECT_EQ(encode(made), written);
  // Decoding is tested from the expected text, so a fault that encoding and decoding share cannot
  // hide itself.
  expectRoundTrip<Request>(written);
}

// The caller passes no key or state for these requests; make supplies both. Requests that bring in
// or generate text carry the no-content state, changes to existing text the with-content state,
// and export, edit and create-new the result state.
TEST(AiWriterRequests, MakeFixesKeyAndState) {
  const AiWriterSelection sel{.blockId = "b", .rangeStart = 0, .rangeLength = 1, .text = "x"};
  const char* selJson = R"({"text":"x","block_id":"b","range_start":0,"range_length":1})";
  const std::string tone = std::string(R"({"selection":)") + selJson + R"(,"tone_key":"k"})";
  const std::string structure = std::string(R"({"selection":)") + selJson + R"(,"structure_key":"k"})";
  // The rewrite has no prompt, so its parameters close right after the selection.
  const std::string rewrite = std::string(R"({"selection":)") + selJson + "}";
  const char* noContent = "writer_preview_no_content";
  const char* content = "writer_preview_with_content";
  const char* result = "writer_result";

  expectMade<UploadFileRequest>("writer_upload_file", noContent, R"({"file_id":"f"})",
                                UploadFileRequestParameters{"f"});
  expectMade<UploadUrlRequest>("writer_upload_url", noContent, R"({"url":""})", UploadUrlRequestParameters{""});
  expectMade<GenerateTextRequest>("writer_generate_text", noContent, R"({"user_prompt":"p"})",
                                  GenerateTextRequestParameters{"p"});
  expectMade<GenerateReplyRequest>("writer_generate_reply", noContent, R"({"user_prompt":"p"})",
                                   GenerateReplyRequestParameters{"p"});
  expectMade<ProofreadRequest>("writer_proofread", noContent, R"({"user_prompt":"p"})",
                               ProofreadRequestParameters{"p"});
  expectMade<RewriteRequest>("writer_rewrite", content, rewrite.c_str(), RewriteRequestParameters{sel, std::nullopt});
  // The tone key comes first in the initializer but last in the JSON, because member order and
  // written order differ. The structure request below follows the same pattern.
  expectMade<UpdateToneRequest>("writer_update_tone", content, tone.c_str(), UpdateToneRequestParameters{"k", sel});
  expectMade<UpdateToneAllRequest>("writer_update_tone_all", content, R"({"tone_key":"k"})",
                                   UpdateToneAllRequestParameters{"k"});
  expectMade<UpdateStructureRequest>("writer_update_structure", content, structure.c_str(),
                                     UpdateStructureRequestParameters{"k", sel});
  expectMade<UpdateStructureAllRequest>("writer_update_structure_all", content, R"({"structure_key":"k"})",
                                        UpdateStructureAllRequestParameters{"k"});
  expectMade<UpdateModelRequest>("writer_update_model", content, R"({"model_key":"k"})",
                                 UpdateModelRequestParameters{"k"});
  // The members are filled in the order doc, since_seq, suggestion id, action, while the JSON puts
  // action second. The inner braces around "A" build the update list inside the doc payload.
  expectMade<ApplySuggestionRequest>(
      "writer_apply_suggestion", content,
      R"({"doc":{"updates_b64":["A"]},"action":"ignore","since_seq":3,"suggestion_id":"s"})",
      ApplySuggestionRequestParameters{{{"A"}}, 3, "s", AiWriterSuggestionAction::ignore});
  expectMade<ExportTextRequest>("writer_export_text", result, R"({"writer_export_format":"docx"})",
                                ExportTextRequestParameters{AiWriterExportFormat::docx});
  expectMade<ApplyAllSuggestionsRequest>("writer_apply_all_suggestions", content, nullptr);
  expectMade<ExitEditModeRequest>("writer_exit_edit_mode", content, nullptr);
  expectMade<EditTextRequest>("writer_edit_text", result, nullptr);
  expectMade<CreateNewTextRequest>("writer_create_new_text", result, nullptr);

  // Update text stores whichever state it is given.
  const auto update =
      UpdateTextRequest::make(AiWriterWidgetState::writerResult, "", "", AiWriterDocSyncParameters{{{}}, 0});
  // Empty ids are written as empty strings and an empty update list as [], so none of these keys
  // disappears.
  EXPECT_EQ(encode(update),
            R"({"parameters":{"doc":{"updates_b64":[]},"since_seq":0},"feature_action_key":"writer_update_text",)"
            R"("widget_state":"writer_result","thread_id":"","message_id":""})");
  expectRoundTrip<UpdateTextRequest>(encode(update));
}

// Unlike the other requests with parameters, this one writes them after the common fields and may
// lack them altogether.
TEST(AiWriterRequests, RewriteAllWritesOptionalParametersLast) {
  // The closing brace is left off so that each case can either end the object or append parameters
  // to it.
  const std::string four = "{" + head("writer_rewrite_all", "writer_preview_with_content");
  EXPECT_EQ(encode(RewriteAllRequest::make("t1", "m1", std::nullopt)), four + "}");
  EXPECT_EQ(encode(RewriteAllRequest::make("t1", "m1", RewriteAllRequestParameters{"p"})),
            four + R"(,"parameters":{"user_prompt":"p"}})");
  // Parameters that are present but hold no prompt are written as {}, which keeps them distinct
  // from absent parameters, where the key itself is missing.
  EXPECT_EQ(encode(RewriteAllRequest::make("t1", "m1", RewriteAllRequestParameters{std::nullopt})),
            four + R"(,"parameters":{}})");
  const auto absent = RewriteAllRequest::make("t1", "m1", std::nullopt);
  EXPECT_EQ(decode<RewriteAllRequest>(four + "}"), absent);
  // A null is read as absent. Dropping the first character of four, its opening brace, lets the
  // null parameters stand at the front of the object.
  EXPECT_EQ(decode<RewriteAllRequest>(R"({"parameters":null,)" + four.substr(1) + "}"), absent);
  // The common fields are missing too, yet the error points into parameters, so these are read
  // first even though they are written last.
  expectFailures<RewriteAllRequest>({
      {R"({"parameters":{"user_prompt":1}})", Kind::typeMismatch, "parameters.user_prompt"},
  });
}

TEST(AiWriterRequests, DecodingReadsParametersFirstAndKeepsWhatItReads) {
  // Any known key and state is kept, whatever the record.
  const auto proofread = decode<ProofreadRequest>(R"({"parameters":{"user_prompt":"p"},"feature_key":"x",)" +
                                                  head("writer_rewrite", "writer_result") + "}");
  // A proofread request can therefore hold the rewrite key after decoding, and its C++ type does
  // not prove which action the text named.
  EXPECT_EQ(proofread.featureActionKey, AiWriterActionKey::writerRewrite);
  EXPECT_EQ(proofread.widgetState, AiWriterWidgetState::writerResult);
  // Writing uses the stored key and state rather than the ones make would set, and the unknown
  // feature_key is gone.
  EXPECT_EQ(encode(proofread), R"({"parameters":{"user_prompt":"p"},)" + head("writer_rewrite", "writer_result") + "}");

  // Missing parameters are keyNotFound and null ones valueNotFound, whereas the rewrite-all
  // request accepts both. States and keys must match in full: "writer_preview" is just the start
  // of two known states, and a trailing space spoils a key. Key names are case-sensitive, so
  // "Feature_action_key" counts as missing.
  expectFailures<ProofreadRequest>({
      {R"({"feature_action_key":"writer_proofread","widget_state":"writer_result","message_id":"m"})",
       Kind::keyNotFound, "parameters"},
      {R"({"parameters":null})", Kind::valueNotFound, "parameters"},
      {R"({"parameters":{"user_prompt":"p"},"feature_action_key":"writer_proofread","widget_state":"writer_preview",)"
       R"("thread_id":"t","message_id":"m"})",
       Kind::dataCorrupted, "widget_state"},
      {R"({"parameters":{"user_prompt":"p"},"feature_action_key":"writer_proofread ","widget_state":"writer_result"})",
       Kind::dataCorrupted, "feature_action_key"},
      {R"({"parameters":{"user_prompt":"p"},"feature_action_key":"writer_proofread","widget_state":"writer_result",)"
       R"("thread_id":1,"message_id":"m"})",
       Kind::typeMismatch, "thread_id"},
      {R"({"parameters":{"user_prompt":"p"},"Feature_action_key":"writer_proofread"})", Kind::keyNotFound,
       "feature_action_key"},
  });
  // The path grows by one part per level, from the request through its parameters and selection to
  // the number at fault.
  expectFailures<UpdateToneRequest>({
      {R"({"parameters":{"selection":{"text":"","block_id":"","range_start":0.5}}})", Kind::dataCorrupted,
       "parameters.selection.range_start"},
  });
  // This request has no parameters, so the extra object is ignored. The writer_result state, which
  // make would not set here, is accepted as well, and reading goes on until the missing
  // message_id.
  expectFailures<ExitEditModeRequest>({
      {R"({"parameters":{},"feature_action_key":"writer_exit_edit_mode","widget_state":"writer_result",)"
       R"("thread_id":"t"})",
       Kind::keyNotFound, "message_id"},
  });
}

}  // namespace
}  // namespace velk

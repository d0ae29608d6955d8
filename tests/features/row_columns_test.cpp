// Every column of every feature's row records, with the presence rule the
// feature gives it: the query rows, and the flat parameter nodes, parameter
// links and raw widget actions that their JSON columns hold. Each table
// lists the columns in key-list order; expectColumns checks each column
// missing, null and unreadable, every two required columns missing at once,
// and the exact text each encodable record writes back.

#include <gtest/gtest.h>

#include <vector>

#include <velk/features/ai_writer/ai_writer_query_row.hpp>
#include <velk/features/ai_writer/param_nodes.hpp>
#include <velk/features/homework_helper/homework_helper_query_row.hpp>
#include <velk/features/homework_helper/param_nodes.hpp>
#include <velk/features/link_shortener/link_shortener_query_row.hpp>
#include <velk/features/link_shortener/param_nodes.hpp>
#include <velk/features/prompt_bar/message_parts.hpp>
#include <velk/features/prompt_bar/prompt_bar_query_row.hpp>
#include <velk/features/prompt_bar/prompt_bar_user_text.hpp>
#include <velk/features/qr/param_nodes.hpp>
#include <velk/features/qr/qr_query_row.hpp>
#include <velk/features/qr_analytics/param_nodes.hpp>
#include <velk/features/qr_analytics/qr_analytics_query_row.hpp>
#include <velk/features/scan_code/param_nodes.hpp>
#include <velk/features/scan_code/scan_code_query_row.hpp>
#include <velk/features/speech_compose/speech_compose_query_row.hpp>
#include <velk/features/transcribe/param_nodes.hpp>
#include <velk/features/transcribe/transcribe_query_row.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_query_row.hpp>

#include "support/row_columns.hpp"

namespace velk {
namespace {

using testing::column;
using testing::expectColumns;
using enum testing::ColumnRule;

// The nine columns that open every widget feature's query row: the
// project, thread and message ids and times, all required.
template <class Row>
std::vector<testing::RowColumn<Row>> projectThreadMessage() {
  // Row is a template parameter because the query rows are separate types that merely share these
  // member names. A row type lacking one of them fails to compile here, which is why the message
  // parts table below spells out its own columns.
  return {
      column<&Row::projectId>("project_id", required),
      column<&Row::projectCreatedAt>("project_created_at", required),
      column<&Row::projectUpdatedAt>("project_updated_at", required),
      column<&Row::threadId>("thread_id", required),
      column<&Row::threadCreatedAt>("thread_created_at", required),
      column<&Row::threadUpdatedAt>("thread_updated_at", required),
      column<&Row::messageId>("message_id", required),
      column<&Row::messageCreatedAt>("message_created_at", required),
      column<&Row::messageUpdatedAt>("message_updated_at", required),
  };
}

// Lets a table read as shared columns plus own columns. Both sides must be lists for the same Row,
// or deduction fails. The right side has to name its vector type in full, since a bare braced list
// cannot be an operand of +.
template <class Row>
std::vector<testing::RowColumn<Row>> operator+(std::vector<testing::RowColumn<Row>> head,
                                               std::vector<testing::RowColumn<Row>> tail) {
  // The tail goes after the head because position carries meaning: the tables are in key-list
  // order. Both lists are taken by value, so the caller's lists stay as they were.
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// A NULL widget key reads as the empty text (the features' builders take
// the empty key as their own); a row without the column still fails.
template <class Row>
testing::RowColumn<Row> nullableWidgetKey() {
  // This rule sits between required and optional: a null is accepted like in an optional column,
  // but a missing key is an error like in a required one. The field itself is plain text and has
  // no absent state.
  return column<&Row::widgetKey>("widget_key", nullAsEmpty);
}

// The thumbnail is required here while the full file, the short URL id and the public URL may be
// absent, so a row can be read before those exist.
TEST(RowColumns, QrCodes) {
  using R = QrCodeQueryRow;
  // The nine shared columns come first and twelve of the feature's own follow. The third argument
  // of column is a sample value as JSON text, so a string sample carries its own quotes inside the
  // raw literal.
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       nullableWidgetKey<R>(),
                       column<&R::qrCodeMessageId>("qr_code_message_id", required),
                       column<&R::generationStatus>("generation_status", required, R"("READY")"),
                       column<&R::fileId>("file_id", optional),
                       column<&R::thumbnailFileId>("thumbnail_file_id", required),
                       column<&R::shortUrlId>("short_url_id", optional),
                       column<&R::publicUrl>("public_url", optional),
                       column<&R::parametersJson>("parameters_json", optional),
                       column<&R::widgetStateKey>("widget_state_key", required, R"("qr_code_result")"),
                       column<&R::paramTreeJson>("param_tree_json", optional),
                       column<&R::widgetActionsJson>("widget_actions_json", optional),
                       column<&R::analyticsJson>("analytics_json", optional),
                   });
}

// Text, audio, image and video are each optional, so a row with no content at all still decodes;
// the record does not demand that one of them be there.
TEST(RowColumns, PromptBar) {
  using R = PromptBarQueryRow;
  // "content_type" is required yet stands last, behind a run of optional columns. A row missing
  // both it and "widget_state_key" therefore has the state key as the earlier of the two.
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       nullableWidgetKey<R>(),
                       column<&R::agentAiMessageId>("agent_ai_message_id", required),
                       column<&R::contentText>("content_text", optional),
                       column<&R::audioFileId>("audio_file_id", optional),
                       column<&R::imageFileId>("image_file_id", optional),
                       column<&R::videoFileId>("video_file_id", optional),
                       column<&R::sourcesJson>("sources_json", optional),
                       column<&R::optionsJson>("options_json", optional),
                       column<&R::followupsJson>("followups_json", optional),
                       column<&R::parametersJson>("parameters_json", optional),
                       column<&R::widgetStateKey>("widget_state_key", required, R"("prompt_bar_ai_message")"),
                       column<&R::paramTreeJson>("param_tree_json", optional),
                       column<&R::widgetActionsJson>("widget_actions_json", optional),
                       column<&R::enginesJson>("engines_json", optional),
                       column<&R::contentType>("content_type", required, R"("image")"),
                   });
}

// Unlike the prompt bar's AI rows above, this record takes "widget_key" as plainly required, so a
// null there is an error and does not turn into empty text.
TEST(RowColumns, PromptBarUserText) {
  using R = PromptBarUserTextRow;
  // The state key comes directly after the widget key, ahead of the message's own columns. Even
  // the user message id is optional, so a row may carry a state and nothing about the prompt.
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       column<&R::widgetKey>("widget_key", required),
                       column<&R::widgetStateKey>("widget_state_key", required, R"("prompt_bar_ai_options")"),
                       column<&R::agentUserMessageId>("agent_user_message_id", optional),
                       column<&R::userPrompt>("user_prompt", optional),
                       column<&R::attachedActionKey>("attached_action_key", optional),
                       column<&R::attachedActionText>("attached_action_text", optional),
                       column<&R::attachedActionParameter>("attached_action_parameter", optional),
                       column<&R::attachedFileIdsJson>("attached_file_ids_json", optional),
                   });
}

// This record does not open with the shared nine columns: it has no project, puts the message id
// before the thread id, and has a single pair of times without a prefix.
TEST(RowColumns, MessageParts) {
  using R = MessagePartsQueryRow;
  // The five JSON columns for user parts, AI parts, options, sources and followups are required,
  // so a null in one of them fails the row. In the prompt bar row the last three are optional, and
  // there sources come before options. The ids and texts of either side stay optional, since a row
  // can belong to the user or to the assistant.
  expectColumns<R>({
      column<&R::messageId>("message_id", required),
      column<&R::threadId>("thread_id", required),
      column<&R::createdAt>("created_at", required),
      column<&R::updatedAt>("updated_at", required),
      column<&R::role>("role", optional, R"("assistant")"),
      column<&R::agentUserMessageId>("agent_user_message_id", optional),
      column<&R::userPrompt>("user_prompt", optional),
      column<&R::userPartsJson>("user_parts_json", required),
      column<&R::agentAiMessageId>("agent_ai_message_id", optional),
      column<&R::contentText>("content_text", optional),
      column<&R::audioFileId>("audio_file_id", optional),
      column<&R::imageFileId>("image_file_id", optional),
      column<&R::videoFileId>("video_file_id", optional),
      column<&R::aiPartsJson>("ai_parts_json", required),
      column<&R::optionsJson>("options_json", required),
      column<&R::sourcesJson>("sources_json", required),
      column<&R::followupsJson>("followups_json", required),
  });
}

// The feature has no message id column of its own; beyond the shared nine and the widget key, the
// state is its one required column.
TEST(RowColumns, HomeworkHelper) {
  using R = HomeworkHelperQueryRow;
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       nullableWidgetKey<R>(),
                       column<&R::parametersJson>("parameters_json", optional),
                       column<&R::widgetStateKey>("widget_state_key", required, R"("homework_helper_result_steps")"),
                       column<&R::paramTreeJson>("param_tree_json", optional),
                       column<&R::widgetActionsJson>("widget_actions_json", optional),
                   });
}

// The selected model is strictly required here, so a null fails. The speech compose row below
// reads the same column with a softer rule.
TEST(RowColumns, AiWriter) {
  using R = AiWriterQueryRow;
  // The two sequence numbers are optional integers, so their samples are bare digits without inner
  // quotes. The snapshot's number precedes the latest one in this record.
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       nullableWidgetKey<R>(),
                       column<&R::aiWriterMessageId>("ai_writer_message_id", required),
                       column<&R::selectedModel>("selected_model", required),
                       column<&R::snapshotB64>("snapshot_b64", optional),
                       column<&R::snapshotSeq>("snapshot_seq", optional, "3"),
                       column<&R::latestSeq>("latest_seq", optional, "5"),
                       column<&R::suggestionsJson>("suggestions_json", optional),
                       column<&R::parametersJson>("parameters_json", optional),
                       column<&R::widgetStateKey>("widget_state_key", required, R"("writer_result")"),
                       column<&R::paramTreeJson>("param_tree_json", optional),
                       column<&R::widgetActionsJson>("widget_actions_json", optional),
                   });
}

// There is no "parameters_json" column in this table; the transcript arrives in "content_json",
// which may be absent while the message id may not.
TEST(RowColumns, Transcribe) {
  using R = TranscribeQueryRow;
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       nullableWidgetKey<R>(),
                       column<&R::transcribeMessageId>("transcribe_message_id", required),
                       column<&R::contentJson>("content_json", optional),
                       column<&R::widgetStateKey>("widget_state_key", required, R"("transcribe_transcribing")"),
                       column<&R::paramTreeJson>("param_tree_json", optional),
                       column<&R::widgetActionsJson>("widget_actions_json", optional),
                   });
}

// Decode-only: the table checks the fields each column fills.
TEST(RowColumns, WriterKeyboard) {
  using R = WriterKeyboardQueryRow;
  // This is the one table here where "widget_state_key" is optional, so a row without a state
  // decodes. The widget key is the reverse: the other widget rows mostly accept a null in it, but
  // here a null is an error.
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       column<&R::widgetKey>("widget_key", required),
                       column<&R::parametersJson>("parameters_json", optional),
                       column<&R::widgetStateKey>("widget_state_key", optional, R"("writer_keyboard_compose")"),
                       column<&R::paramTreeJson>("param_tree_json", optional),
                       column<&R::widgetActionsJson>("widget_actions_json", optional),
                       column<&R::languagesJson>("languages_json", optional),
                   });
}

// The record has no widget key column, so nothing stands between the shared nine and the message
// id.
TEST(RowColumns, SpeechCompose) {
  using R = SpeechComposeQueryRow;
  // The latest sequence number comes before the snapshot's, the opposite of the AI writer row, and
  // the snapshot text follows its number. Copying the rows from that table would give the wrong
  // key order. The filter key takes a sample of its own, as the state does, while the filter
  // values stay raw JSON text.
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       column<&R::aiWriterMessageId>("ai_writer_message_id", required),
                       // A NULL model reads as the empty text, which the mappers judge.
                       column<&R::selectedModel>("selected_model", nullAsEmpty),
                       column<&R::latestSeq>("latest_seq", optional, "7"),
                       column<&R::aiWriterThreadId>("ai_writer_thread_id", optional),
                       column<&R::snapshotSeq>("snapshot_seq", optional, "4"),
                       column<&R::snapshotB64>("snapshot_b64", optional),
                       column<&R::suggestionsJson>("suggestions_json", optional),
                       column<&R::parametersJson>("parameters_json", optional),
                       column<&R::audioFileId>("audio_file_id", optional),
                       column<&R::widgetStateKey>("widget_state_key", required, R"("speech_result")"),
                       column<&R::paramTreeJson>("param_tree_json", optional),
                       column<&R::widgetActionsJson>("widget_actions_json", optional),
                       column<&R::filterKey>("filter_key", optional, R"("voice_genre")"),
                       column<&R::filterValuesJson>("filter_values_json", optional),
                   });
}

// The message id is required but the link id is not, so a row can describe a message that has no
// link yet.
TEST(RowColumns, LinkShortener) {
  using R = LinkShortenerQueryRow;
  // Keep the state key between the parameters and the tree when adding columns: it is required,
  // and its place among the required keys decides what a row missing several of them reports.
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       nullableWidgetKey<R>(),
                       column<&R::linkShortenerMessageId>("link_shortener_message_id", required),
                       column<&R::linkId>("link_id", optional),
                       column<&R::parametersJson>("parameters_json", optional),
                       column<&R::widgetStateKey>("widget_state_key", required, R"("link_shortener_result")"),
                       column<&R::paramTreeJson>("param_tree_json", optional),
                       column<&R::widgetActionsJson>("widget_actions_json", optional),
                   });
}

// The analytics row test covers chosen cases by hand; this table runs the same record through
// every column, including the widget key, whose null must read as empty text.
TEST(RowColumns, QrAnalytics) {
  using R = AnalyticsQueryRow;
  // Both "analytics_json" and "parameters_json" come before the state key, the tree and the
  // actions after it. The four of them hold JSON as text, so they take the same default sample as
  // other text columns.
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       nullableWidgetKey<R>(),
                       column<&R::analyticsMessageId>("analytics_message_id", required),
                       column<&R::analyticsJson>("analytics_json", optional),
                       column<&R::parametersJson>("parameters_json", optional),
                       column<&R::widgetStateKey>("widget_state_key", required, R"("result_analytics")"),
                       column<&R::paramTreeJson>("param_tree_json", optional),
                       column<&R::widgetActionsJson>("widget_actions_json", optional),
                   });
}

// Nearly the same columns as the QR code row, but under looser rules: message id, generation
// status and thumbnail are required there and optional here. The state is what a row must still
// bring besides the shared columns and the widget key.
TEST(RowColumns, ScanCode) {
  using R = ScanCodeQueryRow;
  // The order differs from the QR code row as well: the thumbnail comes before the short URL and
  // the file id after it. The generation status has no sample of its own here, whereas the QR code
  // row passes "READY".
  expectColumns<R>(projectThreadMessage<R>() +
                   std::vector<testing::RowColumn<R>>{
                       nullableWidgetKey<R>(),
                       column<&R::qrCodeMessageId>("qr_code_message_id", optional),
                       column<&R::generationStatus>("generation_status", optional),
                       column<&R::thumbnailFileId>("thumbnail_file_id", optional),
                       column<&R::shortUrlId>("short_url_id", optional),
                       column<&R::shortUrl>("short_url", optional),
                       column<&R::fileId>("file_id", optional),
                       column<&R::parametersJson>("parameters_json", optional),
                       column<&R::widgetStateKey>("widget_state_key", required, R"("code_result")"),
                       column<&R::paramTreeJson>("param_tree_json", optional),
                       column<&R::widgetActionsJson>("widget_actions_json", optional),
                   });
}

// The records of the JSON columns: every feature gives its flat node, link
// and raw action the same keys and rules (the node's key list differs from
// its field order).
template <class Node>
void expectFlatNodeColumns() {
  // "depth" sits fifth, between the optional value and display name, and is the last required key.
  // A node without a type and a depth thus has the type as its earlier missing key. The samples
  // for depth and field order are bare numbers; the value column is text even when it stands for a
  // number.
  expectColumns<Node>({
      column<&Node::id>("id", required),
      column<&Node::key>("key", required),
      column<&Node::type>("type", required),
      column<&Node::value>("value", optional),
      column<&Node::depth>("depth", required, "2"),
      column<&Node::displayName>("display_name", optional),
      column<&Node::parentId>("parent_id", optional),
      column<&Node::fieldOrder>("field_order", optional, "6"),
      column<&Node::iconFileId>("icon_file_id", optional),
  });
}

// Instantiated once per feature, so the link types can stay separate classes and still be held to
// one set of rules.
template <class Link>
void expectLinkColumns() {
  // The flag is a bare JSON boolean. It is required, so a link without it is an error and is not
  // taken as "not required".
  expectColumns<Link>({
      column<&Link::parameterId>("parameter_id", required),
      column<&Link::isRequired>("is_required", required, "true"),
  });
}

// "action_type" reads leniently: whatever does not read as a type is absent.
template <class Action>
void expectRawActionColumns(const char* followUp) {
  // The caller passes the type sample as JSON text with its quotes included. The links column is
  // an optional array, and its sample link names both keys because either one missing would fail
  // the whole action. A null list is allowed and differs from a malformed one.
  expectColumns<Action>({
      column<&Action::actionKey>("action_key", required),
      column<&Action::actionType>("action_type", lenient, followUp),
      column<&Action::featureKey>("feature_key", required),
      column<&Action::featureActionId>("feature_action_id", required),
      column<&Action::paramLinks>("param_links", optional, R"([{"parameter_id":"p","is_required":false}])"),
  });
}

// The three types have to come from the same feature and in this order: node, link, action.
// Swapping two of them does not compile, as the member names differ.
template <class Node, class Link, class Action>
void expectJsonColumnRecords() {
  {
    // The braces end this trace before the next record starts; without them a failure in the link
    // columns would also be labelled as a flat node.
    SCOPED_TRACE("flat parameter node");
    expectFlatNodeColumns<Node>();
  }
  {
    SCOPED_TRACE("parameter link");
    expectLinkColumns<Link>();
  }
  // No braces are needed for the last record, since its trace ends with the function.
  SCOPED_TRACE("raw widget action");
  expectRawActionColumns<Action>(R"("FOLLOW_UP")");
}

// Each block adds a feature name to the trace, and the helper adds the record name inside it, so a
// failure shows both. That matters because the same helper lines run for every feature. A feature
// that brings its own record types needs a block here.
TEST(JsonColumnRecords, EveryFeature) {
  {
    // Three features use these very types, so one run covers them all.
    SCOPED_TRACE("shared (QR codes, prompt bar, writer keyboard)");
    expectJsonColumnRecords<FlatParamNode, ActionParamLink, RawWidgetAction>();
  }
  {
    SCOPED_TRACE("homework helper");
    expectJsonColumnRecords<HomeworkHelperFlatParamNode, HomeworkHelperActionParamLink,
                            HomeworkHelperRawWidgetAction>();
  }
  {
    // Speech compose has no node, link or action types of its own in this list; a change to the AI
    // writer's types affects both features.
    SCOPED_TRACE("AI writer and speech compose");
    expectJsonColumnRecords<AiWriterFlatParamNode, AiWriterActionParamLink, AiWriterRawWidgetAction>();
  }
  {
    SCOPED_TRACE("transcribe");
    expectJsonColumnRecords<TranscribeFlatParamNode, TranscribeActionParamLink, TranscribeRawWidgetAction>();
  }
  {
    SCOPED_TRACE("link shortener");
    expectJsonColumnRecords<LinkShortenerFlatParamNode, LinkShortenerActionParamLink, LinkShortenerRawWidgetAction>();
  }
  {
    // The hand-written analytics tests look at a few of these cases too; this run adds each column
    // missing, null and unreadable.
    SCOPED_TRACE("QR analytics");
    expectJsonColumnRecords<AnalyticsFlatParamNode, AnalyticsActionParamLink, AnalyticsRawWidgetAction>();
  }
  // As the last entry, this trace may run to the end of the test without a block. Put braces
  // around it before adding another feature below, or that feature's failures will carry the scan
  // code label as well.
  SCOPED_TRACE("scan code");
  expectJsonColumnRecords<ScanCodeFlatParamNode, ScanCodeActionParamLink, ScanCodeRawWidgetAction>();
}

}  // namespace
}  // namespace velk

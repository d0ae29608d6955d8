/*
 * Turns a query result row into typed values in two stages. Decoding the row fills the plain
 * columns and keeps the JSON columns as text; the parse functions later decode that text when a
 * caller passes them a column. The node and language lists share one helper, while the message's
 * parameters go through their own reader and end up in a map.
 */
#include <velk/features/writer_keyboard/writer_keyboard_query_row.hpp>

#include <velk/core/record.hpp>
#include <velk/envelope/local_road.hpp>

namespace velk {

// The strings after "widget_key" are optional, so a null in one of them doesn't fail the row; each
// parse function then decides what absence means.
VELK_DECODABLE_RECORD(WriterKeyboardQueryRow, required("project_id", &WriterKeyboardQueryRow::projectId),
                      required("project_created_at", &WriterKeyboardQueryRow::projectCreatedAt),
                      required("project_updated_at", &WriterKeyboardQueryRow::projectUpdatedAt),
                      required("thread_id", &WriterKeyboardQueryRow::threadId),
                      required("thread_created_at", &WriterKeyboardQueryRow::threadCreatedAt),
                      required("thread_updated_at", &WriterKeyboardQueryRow::threadUpdatedAt),
                      required("message_id", &WriterKeyboardQueryRow::messageId),
                      required("message_created_at", &WriterKeyboardQueryRow::messageCreatedAt),
                      required("message_updated_at", &WriterKeyboardQueryRow::messageUpdatedAt),
                      required("widget_key", &WriterKeyboardQueryRow::widgetKey),
                      optional("parameters_json", &WriterKeyboardQueryRow::parametersJson),
                      optional("widget_state_key", &WriterKeyboardQueryRow::widgetStateKey),
                      optional("param_tree_json", &WriterKeyboardQueryRow::paramTreeJson),
                      optional("widget_actions_json", &WriterKeyboardQueryRow::widgetActionsJson),
                      optional("languages_json", &WriterKeyboardQueryRow::languagesJson))

VELK_DECODABLE_RECORD(RawKeyboardSupportedLanguage, required("code", &RawKeyboardSupportedLanguage::code),
                      optional("bcp_47", &RawKeyboardSupportedLanguage::bcp47),
                      required("name_us", &RawKeyboardSupportedLanguage::nameUs),
                      optional("name_origin", &RawKeyboardSupportedLanguage::nameOrigin))

namespace {

// A JSON array column decoded as a list of T; any failure of the reader is
// replaced by the column's fixed text.
template <class T>
std::vector<T> parseListColumn(const std::optional<std::string>& json, const char* failure) {
  // The outer optional is empty when the column is absent, and value_or turns that into an empty
  // list. Text that fails to decode throws the error built by the lambda instead, so a caller can
  // tell no data from bad data.
  return decodeJsonColumnOr<std::vector<T>>(json,
                                            [failure] { return WriterKeyboardMapperError::jsonParseError(failure); })
      .value_or(std::vector<T>{});
}

}  // namespace

std::vector<FlatParamNode> parseWriterKeyboardFlatParamNodes(const std::optional<std::string>& paramTreeJson) {
  return parseListColumn<FlatParamNode>(paramTreeJson, "Failed to parse param_tree_json");
}

std::vector<RawKeyboardSupportedLanguage> parseWriterKeyboardLanguages(
    const std::optional<std::string>& languagesJson) {
  return parseListColumn<RawKeyboardSupportedLanguage>(languagesJson, "Failed to parse languages_json");
}

// Unlike the two list columns, this one accepts the empty text as no data.
std::map<std::string, std::string> parseWriterKeyboardSettingsParameters(
    const std::optional<std::string>& parametersJson) {
  // This test has to come before the dereference below.
  if (!parametersJson || parametersJson->empty()) return {};
  // A null value is skipped, not stored as empty text: "a" = "x" followed by "a" = null leaves "a"
  // as "x".
  auto map = readMessageParameterList(*parametersJson, NullParameterValue::isSkippedWhenMissingToo);
  if (!map) throw WriterKeyboardMapperError::jsonParseError("Failed to parse parameters_json");
  // Pairs with an empty key are left out; only they can have filed one.
  map->erase(std::string());
  // The map sits inside the reader's result, so without the move it would be copied on return.
  return std::move(*map);
}

VELK_KEY_LIST(WriterKeyboardQueryRow)

}  // namespace velk

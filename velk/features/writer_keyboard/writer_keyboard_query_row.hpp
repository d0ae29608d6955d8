#pragma once

// The result row of the writer keyboard's query text, the languages its
// languages column lists, and the parse functions that turn the row's JSON
// text columns into typed values. Each parse function throws only
// WriterKeyboardMapperError::jsonParseError with a fixed text, never the
// reader's own error, and none fails for an absent column.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/core/key_list.hpp>
#include <velk/envelope/shared_rows.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_constants.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_vocabulary.hpp>

namespace velk {

// One result row, decoded from the columns by name. The ten texts are
// required (null fails the row); a "widget_state_key" that is none of the
// three state keys fails the row, null gives no state. It has no JSON form
// of its own to write.
struct WriterKeyboardQueryRow {
  std::string projectId;
  std::string projectCreatedAt;
  std::string projectUpdatedAt;
  std::string threadId;
  std::string threadCreatedAt;
  std::string threadUpdatedAt;
  std::string messageId;
  std::string messageCreatedAt;
  std::string messageUpdatedAt;
  std::string widgetKey;
  std::optional<std::string> parametersJson;
  std::optional<WriterKeyboardWidgetState> widgetStateKey;
  std::optional<std::string> paramTreeJson;
  // Carried for the host; no keyboard mapper reads it.
  std::optional<std::string> widgetActionsJson;
  std::optional<std::string> languagesJson;
  bool operator==(const WriterKeyboardQueryRow&) const = default;
};
VELK_DECODABLE(WriterKeyboardQueryRow);
VELK_DECLARE_KEY_LIST(WriterKeyboardQueryRow);

// One language the keyboard supports, an element of "languages_json".
struct RawKeyboardSupportedLanguage {
  std::string code;
  std::optional<std::string> bcp47;
  std::string nameUs;
  std::optional<std::string> nameOrigin;
  bool operator==(const RawKeyboardSupportedLanguage&) const = default;
};
VELK_DECODABLE(RawKeyboardSupportedLanguage);

// The parameter tree in array order. No text gives no nodes; the empty text,
// or anything but an array of well-formed nodes, is
// jsonParseError("Failed to parse param_tree_json").
std::vector<FlatParamNode> parseWriterKeyboardFlatParamNodes(const std::optional<std::string>& paramTreeJson);

// The message's stored values by parameter key. No text and the empty text
// give the empty map; a pair with an empty key or without a value is left
// out, a later pair replaces an earlier one with its key. Anything but an
// array of {"key": text, "value": text or null} is
// jsonParseError("Failed to parse parameters_json").
std::map<std::string, std::string> parseWriterKeyboardSettingsParameters(
    const std::optional<std::string>& parametersJson);

// The supported languages in array order. No text gives none; the empty
// text, or anything but an array of languages, is
// jsonParseError("Failed to parse languages_json").
std::vector<RawKeyboardSupportedLanguage> parseWriterKeyboardLanguages(const std::optional<std::string>& languagesJson);

}  // namespace velk

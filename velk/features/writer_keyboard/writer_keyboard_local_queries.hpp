#pragma once

// The writer keyboard's local road on the host's side: the query builder,
// the query texts of its actions, and the dispatch from the widget
// state of the answer and the action key to the query text and the mapper
// for its result row.
//
//   auto binding = velk::getWriterKeyboardSQLQueryAndMapper(state, action);
//   // run binding.query on the local database with ?1 bound to the message
//   // id, decode the one result row into a WriterKeyboardQueryRow, then:
//   velk::WriterKeyboardMappedResponse response = binding.mapper(row);
//   std::string json = velk::encode(response);
//
// Nothing is cached: every call builds its text anew.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <velk/envelope/local_road_table.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_constants.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_mappers.hpp>

namespace velk {

// Builds the keyboard's query text. Every core table is named by `schema`
// followed by its suffix ("_messages", "_threads", ...); the languages
// table is always kiv_user_core_languages. The widget-state filter compares
// with the given state's raw value, or with the message's own stored state
// when there is none. ?1, the message id, is the only value the text takes.
struct WriterKeyboardQueryBuilder {
  WriterKeyboardQueryBuilder() = delete;

  struct Options {
    // Whether the text reads the supported languages; without them the
    // "languages_json" column is NULL.
    bool includeLanguages = false;
    static const Options default_;
  };

  class ValidationError : public detail::WriterKeyboardErrorText {
   public:
    enum class Kind { invalidSchema };
    static ValidationError invalidSchema(std::string detail) { return ValidationError(std::move(detail)); }
    Kind kind() const noexcept { return Kind::invalidSchema; }

   private:
    explicit ValidationError(std::string detail) : WriterKeyboardErrorText(std::move(detail)) {}
  };

  // The schema must be a whole ASCII identifier ([A-Za-z_][A-Za-z0-9_]*);
  // anything else throws invalidSchema("Invalid schema format: <schema>")
  // before any text is built.
  static std::string build(std::string_view schema, std::optional<WriterKeyboardWidgetState> widgetState,
                           Options options);
};
inline constexpr WriterKeyboardQueryBuilder::Options WriterKeyboardQueryBuilder::Options::default_{};

// The texts of the actions, over the tables "kiv_velk_core_...". Actions
// answered in one widget state share one text.
struct WriterKeyboardOnboardingQuery {
  static std::string sql();  // onboarding state, with languages
};
struct WriterKeyboardLoadSettingsQuery {
  static std::string sql();  // settings state, with languages
};
struct WriterKeyboardSettingUpdateQuery {
  static std::string sql();  // settings state, with languages
};
struct WriterKeyboardInitiateQuery {
  static std::string sql();  // compose state, without languages
};
struct WriterKeyboardTextRegenerateQuery {
  static std::string sql();  // compose state, without languages
};

// The response of any keyboard mapper; velk::encode writes the one it holds
// exactly as that response type.
using WriterKeyboardMappedResponse = std::variant<WriterKeyboardOnboardingResponse, WriterKeyboardSettingsResponse,
                                                  WriterKeyboardInitiateResponse, WriterKeyboardTextRegenerateResponse>;

// Turns the query's result row into the action's response, or throws the
// mapper's WriterKeyboardMapperError unchanged.
using WriterKeyboardMapper = WriterKeyboardMappedResponse (*)(const WriterKeyboardQueryRow& row);

// A query text and the mapper for its result row; bindings come from the
// dispatch.
struct WriterKeyboardSQLBinding {
  std::string query;
  WriterKeyboardMapper mapper = nullptr;
};

class WriterKeyboardSQLBindingError : public detail::WriterKeyboardErrorText {
 public:
  enum class Kind { unsupportedAction };
  static WriterKeyboardSQLBindingError unsupportedAction(std::string detail) {
    return WriterKeyboardSQLBindingError(std::move(detail));
  }
  Kind kind() const noexcept { return Kind::unsupportedAction; }

 private:
  explicit WriterKeyboardSQLBindingError(std::string detail) : WriterKeyboardErrorText(std::move(detail)) {}
};

// The binding for the widget state of the answer and the action key, for
// each pair of the local road table (docs/local-roads.md lists them). Any
// other pair throws unsupportedAction("Unsupported combination:
// widgetState <state>, actionKey <action>").
WriterKeyboardSQLBinding getWriterKeyboardSQLQueryAndMapper(WriterKeyboardWidgetState widgetState,
                                                            WriterKeyboardActionKey actionKey);

namespace detail {
// The local road table in plain text: its pairs, texts, mappers and reported
// keys, and the row record's columns.
LocalRoadDescription writerKeyboardLocalRoad();
}  // namespace detail

}  // namespace velk

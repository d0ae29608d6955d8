#pragma once

// The AI writer's local road on the host's side: one SQL text per action,
// and the dispatch from widget state and action key to the SQL text and the
// mapper that turns its result row into the action's response.
//
//   const auto& binding = velk::getAiWriterSQLQueryAndMapper(state, action);
//   // run binding.query on the local database with ?1 bound to the message
//   // id, decode the one result row into an AiWriterQueryRow, then:
//   velk::AiWriterMappedResponse response = binding.mapper(row);
//   std::string json = velk::encode(response);

#include <string>
#include <unordered_map>

#include <velk/envelope/local_road_table.hpp>
#include <velk/features/ai_writer/ai_writer_mappers.hpp>

namespace velk {

// The SQL texts. Each reads the message whose id is bound to ?1 (the only
// parameter) and yields the columns of AiWriterQueryRow; they are one
// statement and differ only in the widget state their filter fixes, the
// state after the action. Each text is built once, on first use.
struct ApplyAllSuggestionsQuery {
  static const std::string& sql();
};
struct ApplySuggestionQuery {
  static const std::string& sql();
};
struct CreateNewTextQuery {
  static const std::string& sql();
};
struct EditTextQuery {
  static const std::string& sql();
};
struct ExitEditModeQuery {
  static const std::string& sql();
};
struct ExportTextQuery {
  static const std::string& sql();
};
struct GenerateReplyQuery {
  static const std::string& sql();
};
struct GenerateTextQuery {
  static const std::string& sql();
};
struct InitiateComposeQuery {
  static const std::string& sql();
};
struct ProofreadQuery {
  static const std::string& sql();
};
struct RewriteAllQuery {
  static const std::string& sql();
};
struct RewriteQuery {
  static const std::string& sql();
};
struct UpdateModelQuery {
  static const std::string& sql();
};
struct UpdateStructureAllQuery {
  static const std::string& sql();
};
struct UpdateStructureQuery {
  static const std::string& sql();
};
struct UpdateTextQuery {
  static const std::string& sql();
};
struct UpdateToneAllQuery {
  static const std::string& sql();
};
struct UpdateToneQuery {
  static const std::string& sql();
};
struct UploadFileQuery {
  static const std::string& sql();
};
struct UploadUrlQuery {
  static const std::string& sql();
};

// Turns the query's result row into the action's response, or throws the
// mapper's error (AiWriterMapperError, or a DecodingError of the widget's
// action sets).
using AiWriterMapper = AiWriterMappedResponse (*)(const AiWriterQueryRow& row);

// An SQL text and the mapper for its result row.
struct AiWriterSQLBinding {
  std::string query;
  AiWriterMapper mapper = nullptr;
};

// The bindings by composite key, one per entry of the local road table: the
// raw value of the widget state after the action, "-", and the action key's
// raw value. Built once, on first use.
const std::unordered_map<std::string, AiWriterSQLBinding>& aiWriterSQLBindings();

// The binding for a widget state and an action key. The state is the one the
// action leads to (docs/local-roads.md lists the pairs). Throws
// AiWriterMapperError::unsupportedAction (the composite key) for any other
// pair.
const AiWriterSQLBinding& getAiWriterSQLQueryAndMapper(AiWriterWidgetState widgetState, AiWriterActionKey actionKey);

namespace detail {
// The query text whose filter fixes `state`. Only the closed state
// enumeration can reach the text.
std::string buildAiWriterQuerySQL(AiWriterWidgetState state);

// The local road table in plain text: its pairs, texts, mappers and reported
// keys, and the row record's columns.
LocalRoadDescription aiWriterLocalRoad();
}  // namespace detail

}  // namespace velk

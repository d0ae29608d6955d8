#pragma once

// The prompt bar's and the AI chat's local road on the host's side: one SQL
// text per locally answered action, the text of the user's own message and
// the text of a message's parts. There is no dispatch: the host picks the
// query and the mapper by the action it answers.
//
//   const std::string& sql = velk::PromptBarStopQuery::sql();
//   // run sql on the local database with ?1 bound to the message id (the
//   // text uses ?1 twice; both take the same value), decode the one result
//   // row into a PromptBarQueryRow, then:
//   velk::PromptBarStopResponse response = velk::mapToPromptBarStopResponse(row);

#include <optional>
#include <string>

#include <velk/envelope/local_road_table.hpp>
#include <velk/features/prompt_bar/prompt_bar_vocabulary.hpp>
#include <velk/sync/conversation_rows.hpp>

namespace velk {

// The action texts. Each reads the message whose id is bound to ?1
// and yields the columns of PromptBarQueryRow. Export, play and initiate fix
// the widget state whose actions they list; the others keep the message's
// own stored state, and only update model adds the global engines
// ("engines_json"). Each text is built once, on first use.
struct AiChatExportQuery {
  static const std::string& sql();
};
struct AiChatInitiateQuery {
  static const std::string& sql();
};
struct AiChatPlayQuery {
  static const std::string& sql();
};
struct PromptBarSelectOptionQuery {
  static const std::string& sql();
};
struct PromptBarStopQuery {
  static const std::string& sql();
};
struct PromptBarUpdateModelQuery {
  static const std::string& sql();
};
struct PromptBarUserMessageQuery {
  static const std::string& sql();
};

// The user's own prompt bar message: the columns of PromptBarUserTextRow.
struct PromptBarUserTextQuery {
  static const std::string& sql();
};

// One message with its agent user message or agent AI message, their parts,
// options, sources and follow-ups: the columns of MessagePartsQueryRow.
struct MessagePartsQuery {
  static const std::string& sql();
};

namespace detail {
// The action text over the tables of `schema` (every core table name takes
// the schema's prefix; the agent chat tables never do), listing the actions
// of the fixed `widgetState`, or of the message's own stored state when
// there is none, with the engines section when `includeEngines` holds. Only
// the closed enumerations reach the text.
std::string buildPromptBarQuerySQL(ModuleSchema schema, std::optional<PromptBarWidgetState> widgetState,
                                   bool includeEngines);

// The local road table in plain text: its pairs, texts, mappers and row
// records, from the three tables of the feature (one per row record). The
// feature has no dispatch; the table is what the host picks from by hand.
LocalRoadDescription promptBarLocalRoad();
}  // namespace detail

}  // namespace velk

#pragma once

// The link shortener's local road on the host's side: the SQL text of its
// locally answered actions, and the dispatch from widget state and action
// key to that text and the mapper that turns its result row into the
// response.
//
//   const auto& binding = velk::getLinkShortenerSQLQueryAndMapper(
//       velk::LinkShortenerWidgetState::linkShortenerNoContent,
//       velk::LinkShortenerActionKey::linkShortenerInitiate);
//   // run binding.query on the local database with ?1 bound to the message
//   // id, decode the one result row into a LinkShortenerQueryRow, then:
//   velk::LinkShortenerMappedResponse response = binding.mapper(row);
//   std::string json = velk::encode(response);

#include <optional>
#include <string>
#include <variant>

#include <velk/envelope/local_road_table.hpp>
#include <velk/features/link_shortener/link_shortener_mappers.hpp>

namespace velk {

// The initiate text: reads the message whose id is bound to ?1 in the state
// "link_shortener_no_content" and yields the columns of
// LinkShortenerQueryRow. Built once, on first use.
struct LinkShortenerInitiateQuery {
  static const std::string& sql();
};

// The response of a link shortener mapper; velk::encode writes the one it
// holds, std::get recovers it.
using LinkShortenerMappedResponse = std::variant<LinkShortenerInitiateResponse>;

// Turns the query's result row into the response, or throws the mapper's
// error (LinkShortenerMapperError, or a DecodingError of the widget's action
// sets).
using LinkShortenerMapper = LinkShortenerMappedResponse (*)(const LinkShortenerQueryRow& row);

// An SQL text and the mapper for its result row.
struct LinkShortenerSQLBinding {
  std::string query;
  LinkShortenerMapper mapper = nullptr;
};

// The binding for a widget state and an action key, for each pair of the
// local road table (docs/local-roads.md lists them). Any other pair throws
// LinkShortenerMapperError::missingRequiredField ("Unsupported composite
// key: <state>-<action>").
const LinkShortenerSQLBinding& getLinkShortenerSQLQueryAndMapper(LinkShortenerWidgetState widgetState,
                                                                 LinkShortenerActionKey actionKey);

namespace detail {
// The query text whose filter fixes `state`, or takes the message's own
// stored state when there is none. Only the closed state enumeration can
// reach the text.
std::string buildLinkShortenerQuerySQL(std::optional<LinkShortenerWidgetState> state);

// The local road table in plain text: its pairs, texts, mappers and reported
// keys, and the row record's columns.
LocalRoadDescription linkShortenerLocalRoad();
}  // namespace detail

}  // namespace velk

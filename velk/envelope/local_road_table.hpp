#pragma once

// A feature's local road declared as one table, the way a record declares
// its keys. Each entry is one (widget state, action key) pair: the SQL text
// the host runs for it, the feature's public mapper that turns the text's
// result row into the answer, the action key that answer reports and,
// through the table's row type, the columns the text's final select must
// give. The text and the mapper are each named once, by the macros below:
// the names the road reference prints are made from the same tokens that
// reach the text and the mapper, so the two cannot disagree.
//
// From the table come the feature's dispatch map and its error for every
// other pair, the pairs and result columns of docs/local-roads.md, and the
// checks that run over every feature's table (among them, that each pair's
// answer reports the table's key). Features without a dispatch function
// declare the same table; only the dispatch is left out.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/core/key_list.hpp>
#include <velk/envelope/local_road.hpp>

namespace velk {

// Where a text's final select is not exactly its row record's key list: the
// row's keys it does not select (optional keys, read as absent), the columns
// it selects that the row does not read, and whether it gives the row's keys
// in an order of its own. Empty for a text that gives the key list as it is;
// the checks over every table allow exactly what is declared here.
struct LocalRoadColumns {
  std::span<const std::string_view> notSelected;
  std::span<const std::string_view> notRead;
  bool ownOrder = false;
};

template <class State, class Action, class Row, class Mapped, class Text = const std::string& (*)()>
struct LocalRoadEntry {
  using StateType = State;
  using ActionType = Action;
  using RowType = Row;
  using MappedType = Mapped;
  using Mapper = Mapped (*)(const Row& row);

  State state;                    // the widget state the pair is keyed by
  Action action;                  // the action key the pair is keyed by
  std::string_view textName;      // as the host calls it: "ExportCodeQuery::sql()"
  Text text;                      // the SQL text
  std::string_view mapperName;    // the public mapper: "mapToExportCodeResponse"
  Mapper mapper;                  // that mapper, its answer as the table's answer type
  Action reports;                 // the action key the answer reports
  LocalRoadColumns columns = {};  // where the final select is not the row's key list
};

// An entry's text name and text: `VELK_LOCAL_ROAD_TEXT(ExportCodeQuery, sql)`
// names it "ExportCodeQuery::sql()" and calls ExportCodeQuery::sql.
#define VELK_LOCAL_ROAD_TEXT(Query, function) #Query "::" #function "()", &Query::function

// An entry's mapper name and mapper: `VELK_LOCAL_ROAD_MAPPER(Entry,
// mapToExportCodeResponse)` names the public mapper of the table's row type
// (the one overload that takes it) and answers with it.
// clang-format off
#define VELK_LOCAL_ROAD_MAPPER(Entry, mapper)                                   \
  #mapper,                                                                     \
  &::velk::detail::localRoadAnswer<                                            \
      Entry, static_cast<::velk::detail::LocalRoadRowMapper<                   \
                 Entry, decltype(mapper(std::declval<const typename Entry::RowType&>()))>>(&mapper)>
// clang-format on

namespace detail {

template <class Entry, class Response>
using LocalRoadRowMapper = Response (*)(const typename Entry::RowType& row);

// A public mapper as a mapper of the table: its response as one of the
// feature's variant, or written as JSON for a feature without a dispatch
// (and so without one type for all its answers).
template <class Entry, auto Mapper>
typename Entry::MappedType localRoadAnswer(const typename Entry::RowType& row) {
  using Mapped = typename Entry::MappedType;
  if constexpr (std::is_same_v<Mapped, std::string>) {
    return encode(Mapper(row));
  } else {
    return Mapped(Mapper(row));
  }
}

}  // namespace detail

// One entry in plain text, for the road reference and the checks over every
// feature.
struct LocalRoadPair {
  std::string_view state;
  std::string_view action;
  std::string_view textName;
  std::string text;
  std::string_view mapperName;
  std::string_view reports;
  std::string_view rowName;
  const std::vector<std::string_view>* rowColumns = nullptr;  // in key-list order
  LocalRoadColumns columns = {};
  // The mapper on a result row given as the JSON object of its columns, its
  // answer as JSON; throws as the mapper does. Empty where the road is
  // written out without its mappers.
  std::function<std::string(std::string_view row)> answer = {};
};

// A feature's table in plain text, its entries in table order.
struct LocalRoadDescription {
  std::string_view feature;  // the feature directory's name
  bool hasDispatch = false;
  std::vector<LocalRoadPair> pairs;
};

template <class Entry, std::size_t N>
LocalRoadDescription describeLocalRoad(std::string_view feature, std::string_view rowName,
                                       const std::array<Entry, N>& table, bool hasDispatch) {
  using Row = typename Entry::RowType;
  LocalRoadDescription out{feature, hasDispatch, {}};
  for (const Entry& entry : table) {
    auto answer = [mapper = entry.mapper](std::string_view row) {
      if constexpr (std::is_same_v<typename Entry::MappedType, std::string>) {
        return mapper(decode<Row>(row));
      } else {
        return encode(mapper(decode<Row>(row)));
      }
    };
    out.pairs.push_back(LocalRoadPair{rawValue(entry.state), rawValue(entry.action), entry.textName,
                                      std::string(entry.text()), entry.mapperName, rawValue(entry.reports), rowName,
                                      &keyListOf<Row>(), entry.columns, answer});
  }
  return out;
}

namespace detail {

// The entry of a pair, if the table has one.
template <class Entry, std::size_t N>
std::optional<std::size_t> localRoadEntryOf(const std::array<Entry, N>& table, typename Entry::StateType state,
                                            typename Entry::ActionType action) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].state == state && table[i].action == action) return i;
  }
  return std::nullopt;
}

// A feature's binding (an SQL text and its mapper) of entry `index`.
template <class Binding, const auto& Table>
Binding localRoadBinding(std::size_t index) {
  return Binding{std::string(Table[index].text()), Table[index].mapper};
}

// The dispatch map of a table, by composite key ("<state>-<action>").
template <class Binding, const auto& Table>
std::unordered_map<std::string, Binding> localRoadBindings() {
  std::unordered_map<std::string, Binding> bindings(Table.size());
  for (std::size_t i = 0; i < Table.size(); ++i) {
    bindings.emplace(compositeKey(Table[i].state, Table[i].action), localRoadBinding<Binding, Table>(i));
  }
  return bindings;
}

// The dispatch of a map-based feature: the binding of the pair, or what
// `failure(compositeKey)` returns thrown.
template <class Binding, class State, class Action, class Failure>
const Binding& localRoadBindingOf(const std::unordered_map<std::string, Binding>& bindings, State state, Action action,
                                  Failure&& failure) {
  std::string key = compositeKey(state, action);
  if (auto found = bindings.find(key); found != bindings.end()) return found->second;
  throw failure(std::move(key));
}

}  // namespace detail

}  // namespace velk

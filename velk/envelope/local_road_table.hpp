#pragma once

// A feature's local road declared as one table, the way a record declares
// its keys. Each entry is one (widget state, action key) pair: the SQL text
// the host runs for it, the mapper family that turns the text's result row
// into the answer, the action key that answer reports (handed to the family,
// so that one family answers for several actions) and, through the table's
// row type, the columns the text's final select must give.
//
// From the table come the feature's dispatch map and its error for every
// other pair, the pairs and result columns of docs/local-roads.md, and the
// checks that run over every feature's table. Features without a dispatch
// function declare the same table; only the dispatch is left out.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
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
  using Mapper = Mapped (*)(const Row& row, Action reports);

  State state;                    // the widget state the pair is keyed by
  Action action;                  // the action key the pair is keyed by
  std::string_view textName;      // as the host calls it: "ExportCodeQuery::sql()"
  Text text;                      // the SQL text
  std::string_view mapperName;    // the public mapper of the family
  Mapper mapper;                  // the family, told the key its answer reports
  Action reports;                 // the action key the answer reports
  LocalRoadColumns columns = {};  // where the final select is not the row's key list
};

// A mapper family that returns one of the responses of the feature's
// variant, as a table's mapper: `&mappedBy<Mapped, &family>`.
template <class Mapped, auto Family, class Row, class Action>
Mapped mappedBy(const Row& row, Action reports) {
  return Mapped(Family(row, reports));
}

// A mapper family of a feature without a dispatch (and so without one type
// for all its answers), as a table's mapper: the answer written as JSON.
template <auto Family, class Row, class Action>
std::string encodedBy(const Row& row, Action reports) {
  return encode(Family(row, reports));
}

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
  LocalRoadDescription out{feature, hasDispatch, {}};
  for (const Entry& entry : table) {
    out.pairs.push_back(LocalRoadPair{rawValue(entry.state), rawValue(entry.action), entry.textName,
                                      std::string(entry.text()), entry.mapperName, rawValue(entry.reports), rowName,
                                      &keyListOf<typename Entry::RowType>(), entry.columns});
  }
  return out;
}

namespace detail {

// Whether no pair appears twice: a table is checked when it is compiled.
template <class Entry, std::size_t N>
constexpr bool distinctLocalRoadPairs(const std::array<Entry, N>& table) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      if (table[i].state == table[j].state && table[i].action == table[j].action) return false;
    }
  }
  return true;
}

// The entry of a pair, if the table has one.
template <class Entry, std::size_t N>
std::optional<std::size_t> localRoadEntryOf(const std::array<Entry, N>& table, typename Entry::StateType state,
                                            typename Entry::ActionType action) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].state == state && table[i].action == action) return i;
  }
  return std::nullopt;
}

// A family with its reported key, as a plain mapper of the row: entries with
// the same family and key share one mapper.
template <auto Family, auto Reports, class Row>
auto boundLocalRoadMapper(const Row& row) {
  return Family(row, Reports);
}

// The plain mappers of every entry, in table order.
template <const auto& Table>
constexpr auto boundLocalRoadMappers() {
  using Row = typename std::decay_t<decltype(Table[0])>::RowType;
  return []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array{&boundLocalRoadMapper<Table[I].mapper, Table[I].reports, Row>...};
  }
  (std::make_index_sequence<std::tuple_size_v<std::decay_t<decltype(Table)>>>{});
}

// A feature's binding (an SQL text and a plain mapper) of entry `index`.
template <class Binding, const auto& Table>
Binding localRoadBinding(std::size_t index) {
  static constexpr auto mappers = boundLocalRoadMappers<Table>();
  return Binding{std::string(Table[index].text()), mappers[index]};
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

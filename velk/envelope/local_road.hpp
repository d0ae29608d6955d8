#pragma once

// The pieces that every widget feature's local road shares, generic over the
// feature's own records:
//  - the filing of a row's raw widget actions into the widget's core and
//    follow-up maps,
//  - the typed widget made by writing the assembled actions as widget JSON
//    and decoding that as the feature's Widget type,
//  - the message parameters stored as a JSON list of key/value pairs,
//  - a node's stored value in the kind its record reads, the node maps of
//    a parameter tree and the project of one message,
//  - the SQL texts built from a head, a widget-state filter and a tail.
// Each feature supplies its tables, texts and error details and keeps its
// own function names as thin wrappers over these.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/envelope/response.hpp>

namespace velk {

// A JSON text column of a row decoded as T; no value when the column is
// absent or its text does not decode as T. The roads read their stored JSON
// texts this way wherever bad stored data is absorbed rather than reported.
// What is absorbed is the data's failure alone: the environment's (no
// memory for the text, no simdjson kernel) reaches the caller unchanged, as
// std::bad_alloc does.
template <class T>
std::optional<T> decodeJsonColumn(const std::optional<std::string>& json) {
  if (!json) return std::nullopt;
  try {
    return decode<T>(*json);
  } catch (const DecodingError& error) {
    if (detail::isEnvironmentFailure(error)) throw;
    return std::nullopt;
  }
}

// A JSON text column of a row decoded as T where the feature reports bad
// stored data: no value when the column is absent; a text that does not
// decode as T throws what `failure()` returns (the feature's mapper error),
// the reader's own error dropped. The environment's failures pass unchanged.
template <class T, class Failure>
std::optional<T> decodeJsonColumnOr(const std::optional<std::string>& json, Failure&& failure) {
  if (!json) return std::nullopt;
  try {
    return decode<T>(*json);
  } catch (const DecodingError& error) {
    if (detail::isEnvironmentFailure(error)) throw;
    throw failure();
  }
}

// A widget's assembled actions by action key, filed by action type; a map is
// absent when it holds no action.
template <class Assembled>
struct WidgetActionMaps {
  std::optional<std::map<std::string, Assembled>> core;
  std::optional<std::map<std::string, Assembled>> followUp;
  bool operator==(const WidgetActionMaps&) const = default;
};

// Files the raw actions of a row: an action for which `skip` holds is left
// out, so is an action without a known type (its `actionType` is an
// optional enumeration with the cases `core` and `followUp`); `assemble`
// makes the entry of the others, and a later action with the same key and
// type replaces the earlier one. Maps that stay empty are absent.
template <class Result, class RawAction, class Skip, class Assemble>
Result fileWidgetActions(const std::vector<RawAction>& actions, Skip&& skip, Assemble&& assemble) {
  using Map = typename decltype(Result::core)::value_type;
  Map core;
  Map followUp;
  for (const RawAction& action : actions) {
    if (skip(action)) continue;
    if (!action.actionType) continue;
    using Type = std::decay_t<decltype(*action.actionType)>;
    Map& target = *action.actionType == Type::core ? core : followUp;
    target.insert_or_assign(action.actionKey, assemble(action));
  }
  Result result;
  if (!core.empty()) result.core = std::move(core);
  if (!followUp.empty()) result.followUp = std::move(followUp);
  return result;
}

// The usual skip rule: the one excluded action key, if any.
inline auto skipActionKey(const std::optional<std::string>& excludeActionKey) {
  return [&excludeActionKey](const auto& action) {
    return excludeActionKey.has_value() && action.actionKey == *excludeActionKey;
  };
}

// The widget JSON a typed widget is decoded from: "state", "message_id"
// (when given) and "actions" with "core" and "follow_up" where present, each
// action written as {"feature_key": ..., "parameters": ...}. The assembled
// action type has `featureKey` and `parameters` members with a JSON form.
template <class Result>
std::string encodeWidgetPayload(std::string_view state, const std::optional<std::string_view>& messageId,
                                const std::optional<Result>& actions) {
  std::string out;
  Encoder e(out);
  auto writeMap = [&e](std::string_view key, const auto& map) {
    if (!map) return;
    e.key(key);
    e.beginObject();
    for (const auto& [actionKey, action] : *map) {
      e.key(actionKey);
      e.beginObject();
      e.field("feature_key", action.featureKey);
      e.field("parameters", action.parameters);
      e.endObject();
    }
    e.endObject();
  };
  e.beginObject();
  e.key("state");
  e.string(state);
  if (messageId) {
    e.key("message_id");
    e.string(*messageId);
  }
  e.key("actions");
  e.beginObject();
  if (actions) {
    writeMap("core", actions->core);
    writeMap("follow_up", actions->followUp);
  }
  e.endObject();
  e.endObject();
  return out;
}

// The feature's typed widget made from the assembled actions: the payload
// is written and read back as `Widget`, so a set that lacks an action it
// requires fails with the reader's DecodingError, unchanged.
template <class Widget, class Result>
Widget decodeWidgetFromPayload(std::string_view state, const std::optional<std::string_view>& messageId,
                               const std::optional<Result>& actions) {
  return decode<Widget>(encodeWidgetPayload(state, messageId, actions));
}

// How a stored message-parameter list treats a pair whose "value" is null
// (or missing).
enum class NullParameterValue {
  failsTheList,             // the pair is invalid like any other bad pair
  isSkipped,                // the pair is left out, the others stand
  isSkippedWhenMissingToo,  // as isSkipped, and so is a pair without "value"
};

// The message parameters stored as a JSON list of {"key": text, "value":
// text} pairs, by key; a repeated key keeps its last value. No value when
// the text is not such a list: one bad pair makes the whole list unreadable,
// and the caller decides what that means (usually the empty map).
std::optional<std::map<std::string, std::string>> readMessageParameterList(std::string_view json,
                                                                           NullParameterValue nullValue);

// The kind of value the record that reads a node's "value" takes.
enum class NodeValueKind { text, integer, boolean };

// The kind a node's type word names: "integer" and "number" an integer,
// "boolean" a Boolean, every other word a text. For the features whose
// records are chosen by the node's type.
NodeValueKind nodeValueKindOfType(std::string_view type);

// A node's stored value text as the JSON value a record of `kind` reads:
// the text itself; the integer that the whole text reads as; a Boolean for
// exactly "true" or "false". No value when the node has none or its text
// does not read as `kind` (the record's "value" is then left out rather
// than failing it). Features convert only where their record takes an
// integer or a Boolean; every other value stays the stored text.
std::optional<AnyCodableValue> nodeValueAs(const ParameterNode& node, NodeValueKind kind);

// The node map of a parameter tree: `entryOf(node)` gives the members of a
// node's own map (an AnyCodableValue::Object); a node with children gets
// their maps, in order, under "values". Trees nest as deep as the rows do,
// so the walk keeps its own stack instead of recursing.
template <class EntryOf>
AnyCodableValue parameterNodeMap(const ParameterNode& root, EntryOf&& entryOf) {
  struct Frame {
    const ParameterNode* node;
    AnyCodableValue::Object entry;
    AnyCodableValue::Array children;
    std::size_t next = 0;
  };
  std::vector<Frame> stack;
  stack.push_back(Frame{&root, entryOf(root), {}, 0});
  while (true) {
    Frame& top = stack.back();
    if (top.node->values && top.next < top.node->values->size()) {
      const ParameterNode& child = (*top.node->values)[top.next++];
      stack.push_back(Frame{&child, entryOf(child), {}, 0});
      continue;
    }
    if (top.node->values && !top.node->values->empty()) {
      top.entry.insert_or_assign("values", AnyCodableValue::array(std::move(top.children)));
    }
    AnyCodableValue done = AnyCodableValue::object(std::move(top.entry));
    stack.pop_back();
    if (stack.empty()) return done;
    stack.back().children.push_back(std::move(done));
  }
}

// The project of a local answer: one thread holding the one message of the
// row, every id and timestamp taken from the row's project, thread and
// message columns, the message filed under `widgetKey` with `content`.
template <class Content, class Row>
Project<Content> projectWithOneMessage(const Row& row, std::string_view widgetKey, Content content) {
  Message<Content> message{
      .id = row.messageId,
      .widgetKey = std::string(widgetKey),
      .createdAt = row.messageCreatedAt,
      .updatedAt = row.messageUpdatedAt,
      .content = std::move(content),
  };
  Thread<Content> thread{
      .id = row.threadId,
      .createdAt = row.threadCreatedAt,
      .updatedAt = row.threadUpdatedAt,
      .messages = {std::move(message)},
  };
  return Project<Content>{
      .id = row.projectId,
      .createdAt = row.projectCreatedAt,
      .updatedAt = row.projectUpdatedAt,
      .thread = std::move(thread),
  };
}

namespace detail {

// A query text assembled from the library's own fragments: the head (ending
// with the filter line's indentation), the widget-state filter and the tail.
std::string stateFilteredSQL(std::string_view head, std::string_view filter, std::string_view tail);

// The filter for a fixed widget state, a raw value of a closed enumeration:
// "WHERE ws.state_key = '<raw value>'".
std::string fixedWidgetStateFilter(std::string_view rawState);

// The filter that keeps the message's own widget state.
inline constexpr std::string_view MESSAGE_WIDGET_STATE_FILTER = "WHERE ws.state_key = md.widget_state_key";

// The filter for an optional closed-enumeration state: fixed when given,
// the message's own state otherwise.
template <class State>
std::string widgetStateFilter(const std::optional<State>& state) {
  if (!state) return std::string(MESSAGE_WIDGET_STATE_FILTER);
  return fixedWidgetStateFilter(rawValue(*state));
}

// The key of a dispatch table: the widget state's and the action key's raw
// values joined by "-", as dispatch errors name it.
template <class State, class Action>
std::string compositeKey(State state, Action action) {
  std::string key(rawValue(state));
  key.push_back('-');
  key.append(rawValue(action));
  return key;
}

}  // namespace detail

}  // namespace velk

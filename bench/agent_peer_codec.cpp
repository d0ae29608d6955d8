// The nlohmann::json peer of the AI agent V4 answer: json::parse plus
// hand-written reading; hand-written writing plus dump. It reads the tables
// and part contents the generated answer holds and refuses any other present
// table (even an empty one), part type or component.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "nlohmann_fields.hpp"
#include "peer_codec.hpp"

namespace velk::bench::peer {

namespace {

using nlohmann::json;

// Every reading and writing, declared first: the templates below find one
// another's overloads by ordinary lookup, not through the records' namespace.
void read(const json& j, std::string& out);
void read(const json& j, std::int64_t& out);
void read(const json& j, double& out);
void read(const json& j, UUID& out);
// The constraint limits this template to enumerations; without it, it would also compete for every
// type that has its own overload.
template <class E>
requires std::is_enum_v<E>
void read(const json& j, E& out);
void read(const json& j, DeletedRow& out);
template <class T>
void read(const json& j, std::vector<T>& out);
template <class Row>
void read(const json& j, TableSyncOutput<Row>& out);
void read(const json& j, AgentUserMessagesV4& out);
void read(const json& j, AgentAiMessagesTableV2& out);
void read(const json& j, TextPartContent& out);
void read(const json& j, FileReferencePartContent& out);
void read(const json& j, A2uiSurfaceComponent& out);
void read(const json& j, A2uiPartContent& out);
void read(const json& j, HitlResponse& out);
void read(const json& j, AgentAiMessagePart& out);

json write(const std::string& v);
// No overload takes an integer. A 64-bit integer passed to write would convert to double and be
// dumped as 1.0 instead of 1, so the rows hand their integers straight to json.
json write(double v);
json write(const UUID& v);
template <class E>
requires std::is_enum_v<E> json write(E v);
json write(const DeletedRow& v);
template <class T>
json write(const std::vector<T>& v);
template <class Row>
json write(const TableSyncOutput<Row>& v);
json write(const AgentUserMessagesV4& v);
json write(const AgentAiMessagesTableV2& v);
json write(const TextPartContent& v);
json write(const FileReferencePartContent& v);
json write(const A2uiSurfaceComponent& v);
json write(const A2uiPartContent& v);
json write(const HitlResponse& v);
json write(const AgentAiMessagePart& v);

// --- reading ------------------------------------------------------------------

void read(const json& j, std::string& out) { out = j.get_ref<const std::string&>(); }
// Integers strictly: an unsigned value beyond the signed range, or a double
// that is not integral, is refused (get<std::int64_t> would convert both).
void read(const json& j, std::int64_t& out) {
  // The unsigned test has to come first, because is_number_integer is also true for unsigned
  // values. The parser stores a non-negative integer as unsigned, so 9223372036854775808 (2^63) is
  // caught here, while -5 goes to the next branch.
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(INT64_MAX)) throw std::invalid_argument("beyond the 64-bit range");
    out = static_cast<std::int64_t>(u);
  } else if (j.is_number_integer()) {
    out = j.get<std::int64_t>();
  } else if (j.is_number_float()) {
    const double d = j.get<double>();
    // The upper bound is exclusive because INT64_MAX has no exact double; the nearest is 2^63,
    // which the cast could not hold. The lower bound -2^63 is exact and allowed. 1e3 is read as
    // 1000 and 1.5 is refused. Integers too large for 64 bits also arrive here, as the parser
    // turns them into doubles.
    if (std::trunc(d) != d || d < -0x1p63 || d >= 0x1p63) throw std::invalid_argument("not a 64-bit integer");
    out = static_cast<std::int64_t>(d);
  } else {
    throw std::invalid_argument("not an integer");
  }
}
// An integer in the text is accepted too: 2 is read as 2.0.
void read(const json& j, double& out) {
  if (!j.is_number()) throw std::invalid_argument("not a number");
  out = j.get<double>();
}
// get_ref throws when the value is not a string, so only strings reach the parser, and they are
// not copied on the way.
void read(const json& j, UUID& out) {
  auto u = UUID::parse(j.get_ref<const std::string&>());
  if (!u) throw std::invalid_argument("invalid UUID string");
  out = *u;
}
// Enumerations travel as their raw strings; a string that matches no enumerator fails the whole
// decoding instead of falling back to a default.
template <class E>
requires std::is_enum_v<E>
void read(const json& j, E& out) {
  auto v = fromRawValue<E>(j.get_ref<const std::string&>());
  if (!v) throw std::invalid_argument("invalid raw value");
  out = *v;
}

// A missing key throws from at. A key holding null is not taken as missing: the null goes to read,
// and there it fails as a wrong type.
template <class T>
void required(const json& j, const char* key, T& out) {
  read(j.at(key), out);
}
// The presence rule is left to nlohmann_fields::readOptional. The lambda only supplies the reading
// of the value, so an optional field accepts the same values as a required one of its type.
template <class T>
void optional(const json& j, const char* key, std::optional<T>& out) {
  nlohmann_fields::readOptional(j, key, out, [](const json& value, T& target) { read(value, target); });
}

void read(const json& j, DeletedRow& out) {
  required(j, "id", out.id);
  required(j, "deleted_at", out.deletedAt);
}

template <class T>
void read(const json& j, std::vector<T>& out) {
  if (!j.is_array()) throw std::invalid_argument("not an array");
  // Elements are created first and then filled in place, so T must be default-constructible. An
  // empty array leaves an empty vector, and one bad element fails the whole list.
  out.resize(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) read(j[i], out[i]);
}

// Both lists must be present, even when empty: a table without deletions still carries "deleted":
// [].
template <class Row>
void read(const json& j, TableSyncOutput<Row>& out) {
  required(j, "upserted", out.upserted);
  required(j, "deleted", out.deleted);
}

void read(const json& j, AgentUserMessagesV4& out) {
  required(j, "id", out.id);
  required(j, "message_id", out.messageId);
  required(j, "user_prompt", out.userPrompt);
  optional(j, "attached_action_key", out.attachedActionKey);
  optional(j, "attached_action_text", out.attachedActionText);
  optional(j, "attached_action_parameter", out.attachedActionParameter);
  optional(j, "channel", out.channel);
  required(j, "created_at", out.createdAt);
  required(j, "updated_at", out.updatedAt);
}

void read(const json& j, AgentAiMessagesTableV2& out) {
  required(j, "id", out.id);
  required(j, "message_id", out.messageId);
  required(j, "agent_user_message_id", out.agentUserMessageId);
  optional(j, "content_text", out.contentText);
  optional(j, "audio_file_id", out.audioFileId);
  optional(j, "image_file_id", out.imageFileId);
  optional(j, "video_file_id", out.videoFileId);
  required(j, "created_at", out.createdAt);
  required(j, "updated_at", out.updatedAt);
}

void read(const json& j, TextPartContent& out) { required(j, "text", out.text); }
void read(const json& j, FileReferencePartContent& out) { required(j, "file_id", out.fileId); }

// The "component" name selects the record to build, and the finished record is then wrapped twice,
// as a native component and as a surface component.
void read(const json& j, A2uiSurfaceComponent& out) {
  const std::string& name = j.at("component").get_ref<const std::string&>();
  if (name == "Text") {
    A2uiTextComponent t{};
    required(j, "id", t.id);
    required(j, "component", t.component);
    // Only a plain string is accepted as the text. Any other JSON value makes get_ref throw, so a
    // value bound by an object is refused here.
    t.text = A2uiDynamicValue<std::string>::literal(j.at("text").get_ref<const std::string&>());
    optional(j, "variant", t.variant);
    optional(j, "weight", t.weight);
    out = A2uiSurfaceComponent::native(A2uiNativeComponent::text(std::move(t)));
  } else if (name == "Column") {
    A2uiColumnComponent c{};
    required(j, "id", c.id);
    required(j, "component", c.component);
    std::vector<std::string> ids;
    // Children must be an array of strings, the ids of other components; an object in this place
    // fails as "not an array".
    read(j.at("children"), ids);
    c.children = A2uiChildren::componentIds(std::move(ids));
    optional(j, "justify", c.justify);
    optional(j, "align", c.align);
    optional(j, "weight", c.weight);
    out = A2uiSurfaceComponent::native(A2uiNativeComponent::column(std::move(c)));
  } else {
    throw std::invalid_argument("a component the peer does not read");
  }
}

// These keys are camelCase, unlike the snake_case keys of the table rows, and must be spelled as
// in the matching write.
void read(const json& j, A2uiPartContent& out) {
  required(j, "version", out.version);
  required(j, "catalogId", out.catalogId);
  required(j, "surfaceId", out.surfaceId);
  required(j, "rootComponentId", out.rootComponentId);
  required(j, "components", out.components);
}

void read(const json& j, HitlResponse& out) {
  // The order of the tests decides the case: an object with both "option_names" and "text" is a
  // multi-select. A key holding null still counts as contained. The generated answer
  // {"option_name": "book", ...} has neither key and falls through to the single choice;
  // "option_name" and "option_names" are different keys.
  if (j.contains("option_names")) {
    HitlMultiSelectResponseContent m{};
    required(j, "option_names", m.optionNames);
    required(j, "option_labels", m.optionLabels);
    optional(j, "comment", m.comment);
    out = HitlResponse::multiSelect(std::move(m));
  } else if (j.contains("text")) {
    out = HitlResponse::text({j.at("text").get<std::string>()});
  } else {
    HitlResponseContent c{};
    required(j, "option_name", c.optionName);
    required(j, "option_label", c.optionLabel);
    optional(j, "comment", c.comment);
    out = HitlResponse::singleChoice(std::move(c));
  }
}

// The caller picks Content from the row's "type" before the call, and that choice selects the read
// overload for "content". The type is read again into the row, since the content alone cannot tell
// a file from an image or a video.
template <class Content>
AgentAiMessagePartRow<Content> readPartRow(const json& j) {
  AgentAiMessagePartRow<Content> r{};
  required(j, "id", r.id);
  required(j, "agent_ai_message_id", r.agentAiMessageId);
  required(j, "position_index", r.positionIndex);
  required(j, "part_key", r.partKey);
  required(j, "type", r.type);
  required(j, "type_version", r.typeVersion);
  required(j, "status", r.status);
  read(j.at("content"), r.content);
  optional(j, "fallback_text", r.fallbackText);
  required(j, "hitl_status", r.hitlStatus);
  optional(j, "hitl_response", r.hitlResponse);
  optional(j, "hitl_responded_by", r.hitlRespondedBy);
  optional(j, "hitl_responded_at", r.hitlRespondedAt);
  optional(j, "hitl_response_channel", r.hitlResponseChannel);
  required(j, "created_at", r.createdAt);
  required(j, "updated_at", r.updatedAt);
  return r;
}

void read(const json& j, AgentAiMessagePart& out) {
  AgentAiMessagesPartType type{};
  // The type is read ahead of the row because the row's C++ type depends on it. Three types share
  // the file-reference row: a part of type "video" becomes a row of FileReferencePartContent whose
  // type field still says video.
  required(j, "type", type);
  switch (type) {
    case AgentAiMessagesPartType::text: out = AgentAiMessagePart::text(readPartRow<TextPartContent>(j)); break;
    case AgentAiMessagesPartType::file:
    case AgentAiMessagesPartType::image:
    case AgentAiMessagesPartType::video:
      out = AgentAiMessagePart::fileReference(readPartRow<FileReferencePartContent>(j));
      break;
    case AgentAiMessagesPartType::a2ui: out = AgentAiMessagePart::a2ui(readPartRow<A2uiPartContent>(j)); break;
    default: throw std::invalid_argument("a part type the peer does not read");
  }
}

// --- writing ------------------------------------------------------------------

json write(const std::string& v) { return v; }
json write(double v) { return v; }
json write(const UUID& v) { return v.uuidString(); }
template <class E>
requires std::is_enum_v<E> json write(E v) { return std::string(rawValue(v)); }

// Counterpart of optional: writeOptional decides what an empty value leaves in the object, and the
// lambda writes a held one with the overload for its type.
template <class T>
void putOptional(json& j, const char* key, const std::optional<T>& v) {
  nlohmann_fields::writeOptional(j, key, v, [](const T& value) { return write(value); });
}

json write(const DeletedRow& v) { return json{{"id", v.id}, {"deleted_at", v.deletedAt}}; }

template <class T>
json write(const std::vector<T>& v) {
  // A default-constructed json is null, and push_back would turn it into an array only once there
  // is an element. Starting from an array keeps an empty list as [], which the reader needs.
  json a = json::array();
  for (const auto& e : v) a.push_back(write(e));
  return a;
}

template <class Row>
json write(const TableSyncOutput<Row>& v) {
  return json{{"upserted", write(v.upserted)}, {"deleted", write(v.deleted)}};
}

json write(const AgentUserMessagesV4& v) {
  json j{{"id", write(v.id)}, {"message_id", v.messageId}, {"user_prompt", v.userPrompt}};
  putOptional(j, "attached_action_key", v.attachedActionKey);
  putOptional(j, "attached_action_text", v.attachedActionText);
  putOptional(j, "attached_action_parameter", v.attachedActionParameter);
  putOptional(j, "channel", v.channel);
  j["created_at"] = v.createdAt;
  j["updated_at"] = v.updatedAt;
  return j;
}

json write(const AgentAiMessagesTableV2& v) {
  json j{{"id", write(v.id)}, {"message_id", v.messageId}, {"agent_user_message_id", v.agentUserMessageId}};
  putOptional(j, "content_text", v.contentText);
  putOptional(j, "audio_file_id", v.audioFileId);
  putOptional(j, "image_file_id", v.imageFileId);
  putOptional(j, "video_file_id", v.videoFileId);
  j["created_at"] = v.createdAt;
  j["updated_at"] = v.updatedAt;
  return j;
}

json write(const TextPartContent& v) { return json{{"text", v.text}}; }
json write(const FileReferencePartContent& v) { return json{{"file_id", v.fileId}}; }

// The record sits inside two nested variants, so each level is tested with get_if. A surface
// component that is not native, or a native one other than text and column, reaches the throw at
// the end.
json write(const A2uiSurfaceComponent& v) {
  const auto* native = std::get_if<A2uiNativeComponent>(&v.value);
  if (native != nullptr) {
    if (const auto* t = std::get_if<A2uiTextComponent>(&native->value)) {
      // The text is written only when it is held as a literal string, the one form the reader
      // accepts.
      const auto* text = std::get_if<std::string>(&t->text.value);
      if (text == nullptr) throw std::invalid_argument("a bound value the peer does not write");
      json j{{"id", t->id}, {"component", t->component}, {"text", *text}};
      putOptional(j, "variant", t->variant);
      putOptional(j, "weight", t->weight);
      return j;
    }
    if (const auto* c = std::get_if<A2uiColumnComponent>(&native->value)) {
      // Only a list of component ids can be written, matching the array of strings that the reader
      // expects.
      const auto* ids = std::get_if<std::vector<std::string>>(&c->children.value);
      if (ids == nullptr) throw std::invalid_argument("children the peer does not write");
      json j{{"id", c->id}, {"component", c->component}, {"children", *ids}};
      putOptional(j, "justify", c->justify);
      putOptional(j, "align", c->align);
      putOptional(j, "weight", c->weight);
      return j;
    }
  }
  throw std::invalid_argument("a component the peer does not write");
}

json write(const A2uiPartContent& v) {
  return json{{"version", v.version},
              {"catalogId", v.catalogId},
              {"surfaceId", v.surfaceId},
              {"rootComponentId", v.rootComponentId},
              {"components", write(v.components)}};
}

json write(const HitlResponse& v) {
  return std::visit(
      [](const auto& answer) -> json {
        using T = std::decay_t<decltype(answer)>;
        json j;
        if constexpr (std::is_same_v<T, HitlResponseContent>) {
          j = json{{"option_name", answer.optionName}, {"option_label", answer.optionLabel}};
          putOptional(j, "comment", answer.comment);
        } else if constexpr (std::is_same_v<T, HitlMultiSelectResponseContent>) {
          j = json{{"option_names", answer.optionNames}, {"option_labels", answer.optionLabels}};
          putOptional(j, "comment", answer.comment);
        } else {
          // The last branch takes whatever alternative is left, so a new case in the variant would
          // have to have a text member to compile, and would then be written as a text answer.
          j = json{{"text", answer.text}};
        }
        return j;
      },
      v.value);
}

template <class Content>
json writePartRow(const AgentAiMessagePartRow<Content>& r) {
  json j{{"id", write(r.id)},
         {"agent_ai_message_id", r.agentAiMessageId},
         {"position_index", r.positionIndex},
         {"part_key", r.partKey},
         {"type", write(r.type)},
         {"type_version", r.typeVersion},
         {"status", write(r.status)},
         {"content", write(r.content)}};
  putOptional(j, "fallback_text", r.fallbackText);
  j["hitl_status"] = write(r.hitlStatus);
  putOptional(j, "hitl_response", r.hitlResponse);
  putOptional(j, "hitl_responded_by", r.hitlRespondedBy);
  putOptional(j, "hitl_responded_at", r.hitlRespondedAt);
  putOptional(j, "hitl_response_channel", r.hitlResponseChannel);
  j["created_at"] = r.createdAt;
  j["updated_at"] = r.updatedAt;
  return j;
}

json write(const AgentAiMessagePart& v) {
  return std::visit(
      [](const auto& row) -> json {
        using Content = std::decay_t<decltype(row.content)>;
        // The test is made at compile time because write has no overload for the other contents:
        // writePartRow must not be instantiated for them. Such a part compiles to the throw and
        // fails when it is visited.
        if constexpr (std::is_same_v<Content, TextPartContent> || std::is_same_v<Content, FileReferencePartContent> ||
                      std::is_same_v<Content, A2uiPartContent>) {
          return writePartRow(row);
        } else {
          throw std::invalid_argument("a part content the peer does not write");
        }
      },
      v.value);
}

// The tables the generated answer holds; any other of the answer's tables
// that is present fails, and keys that are none of its tables are ignored.
void readTables(const json& j, AiAgentResponseTables& out) {
  static const char* const kOthers[] = {"kiv_velk_core_projects",       "kiv_velk_core_threads",
                                        "kiv_velk_core_messages",       "agent_user_message_parts",
                                        "agent_message_sources",        "agent_message_followups",
                                        "agent_message_options",        "kiv_velk_core_widgets",
                                        "kiv_velk_core_widget_states",  "kiv_velk_core_widget_state_transitions",
                                        "kiv_velk_core_widget_actions", "kiv_velk_core_feature_actions",
                                        "kiv_velk_core_parameters",     "kiv_velk_core_action_parameters"};
  // find returns end on anything but an object, so without this check the loop below would let an
  // array or a number pass.
  if (!j.is_object()) throw std::invalid_argument("tables is not an object");
  optional(j, "agent_user_messages", out.agentUserMessages);
  optional(j, "agent_ai_messages", out.agentAiMessages);
  optional(j, "agent_ai_messages_parts", out.agentAiMessagesParts);
  for (const char* key : kOthers) {
    auto it = j.find(key);
    // A key holding null counts as absent. Any other value is refused, even a table with two empty
    // lists, so data is never dropped silently.
    if (it != j.end() && !it->is_null())
      throw std::invalid_argument(std::string("a table the peer does not read: ") + key);
  }
}

json writeTables(const AiAgentResponseTables& v) {
  // Starting from an object makes an answer without tables write {} and not null, which readTables
  // would refuse.
  json j = json::object();
  putOptional(j, "agent_user_messages", v.agentUserMessages);
  putOptional(j, "agent_ai_messages", v.agentAiMessages);
  putOptional(j, "agent_ai_messages_parts", v.agentAiMessagesParts);
  return j;
}

}  // namespace

// Malformed text, or text after the JSON value, makes parse throw. Failures come either as
// std::invalid_argument or as nlohmann's own exceptions, whose common base is std::exception. The
// result is a local, so a failure part of the way through leaves no half-filled answer with the
// caller.
AiAgentResponseV4 decodeAiAgentResponseV4(std::string_view text) {
  const json j = json::parse(text);
  AiAgentResponseV4 out{};
  required(j, "type", out.type);
  required(j, "message_id", out.messageId);
  readTables(j.at("data").at("tables"), out.data.tables);
  return out;
}

std::string encode(const AiAgentResponseV4& value) {
  const json j{{"type", write(value.type)},
               {"message_id", value.messageId},
               {"data", json{{"tables", writeTables(value.data.tables)}}}};
  // Objects keep their keys sorted, so the output starts with "data", then "message_id", then
  // "type", whatever order they were added in. Compare peer output with other encodings by value,
  // not by bytes. A string that is not valid UTF-8 makes dump throw.
  return j.dump();
}

}  // namespace velk::bench::peer

#include "agent_peer_codec.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace velk::bench::agent_peer {

namespace {

using nlohmann::json;

// Every reading and writing, declared first: the templates below find one
// another's overloads by ordinary lookup, not through the records' namespace.
void read(const json& j, std::string& out);
void read(const json& j, std::int64_t& out);
void read(const json& j, UUID& out);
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
void read(const json& j, std::int64_t& out) { out = j.get<std::int64_t>(); }
void read(const json& j, UUID& out) {
  auto u = UUID::parse(j.get_ref<const std::string&>());
  if (!u) throw std::invalid_argument("invalid UUID string");
  out = *u;
}
template <class E>
requires std::is_enum_v<E>
void read(const json& j, E& out) {
  auto v = fromRawValue<E>(j.get_ref<const std::string&>());
  if (!v) throw std::invalid_argument("invalid raw value");
  out = *v;
}

template <class T>
void required(const json& j, const char* key, T& out) {
  read(j.at(key), out);
}
template <class T>
void optional(const json& j, const char* key, std::optional<T>& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) {
    out.reset();
  } else {
    read(*it, out.emplace());
  }
}

void read(const json& j, DeletedRow& out) {
  required(j, "id", out.id);
  required(j, "deleted_at", out.deletedAt);
}

template <class T>
void read(const json& j, std::vector<T>& out) {
  if (!j.is_array()) throw std::invalid_argument("not an array");
  out.resize(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) read(j[i], out[i]);
}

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

void read(const json& j, A2uiSurfaceComponent& out) {
  const std::string& name = j.at("component").get_ref<const std::string&>();
  if (name == "Text") {
    A2uiTextComponent t{};
    required(j, "id", t.id);
    t.text = A2uiDynamicValue<std::string>::literal(j.at("text").get<std::string>());
    optional(j, "variant", t.variant);
    out = A2uiSurfaceComponent::native(A2uiNativeComponent::text(std::move(t)));
  } else if (name == "Column") {
    A2uiColumnComponent c{};
    required(j, "id", c.id);
    std::vector<std::string> ids;
    read(j.at("children"), ids);
    c.children = A2uiChildren::componentIds(std::move(ids));
    out = A2uiSurfaceComponent::native(A2uiNativeComponent::column(std::move(c)));
  } else {
    throw std::invalid_argument("a component the peer does not read");
  }
}

void read(const json& j, A2uiPartContent& out) {
  required(j, "version", out.version);
  required(j, "catalogId", out.catalogId);
  required(j, "surfaceId", out.surfaceId);
  required(j, "rootComponentId", out.rootComponentId);
  required(j, "components", out.components);
}

void read(const json& j, HitlResponse& out) {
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
json write(const UUID& v) { return v.uuidString(); }
template <class E>
requires std::is_enum_v<E> json write(E v) { return std::string(rawValue(v)); }

template <class T>
void putOptional(json& j, const char* key, const std::optional<T>& v) {
  if (v) j[key] = write(*v);
}

json write(const DeletedRow& v) { return json{{"id", v.id}, {"deleted_at", v.deletedAt}}; }

template <class T>
json write(const std::vector<T>& v) {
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

json write(const A2uiSurfaceComponent& v) {
  const auto* native = std::get_if<A2uiNativeComponent>(&v.value);
  if (native != nullptr) {
    if (const auto* t = std::get_if<A2uiTextComponent>(&native->value)) {
      json j{{"id", t->id}, {"component", t->component}, {"text", std::get<std::string>(t->text.value)}};
      putOptional(j, "variant", t->variant);
      return j;
    }
    if (const auto* c = std::get_if<A2uiColumnComponent>(&native->value)) {
      return json{{"id", c->id},
                  {"component", c->component},
                  {"children", std::get<std::vector<std::string>>(c->children.value)}};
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
        if constexpr (std::is_same_v<Content, TextPartContent> || std::is_same_v<Content, FileReferencePartContent> ||
                      std::is_same_v<Content, A2uiPartContent>) {
          return writePartRow(row);
        } else {
          throw std::invalid_argument("a part content the peer does not write");
        }
      },
      v.value);
}

// The tables the generated answer holds; any other present table fails.
void readTables(const json& j, AiAgentResponseTables& out) {
  for (const auto& [key, value] : j.items()) {
    if (value.is_null()) continue;
    if (key == "agent_user_messages") {
      read(value, out.agentUserMessages.emplace());
    } else if (key == "agent_ai_messages") {
      read(value, out.agentAiMessages.emplace());
    } else if (key == "agent_ai_messages_parts") {
      read(value, out.agentAiMessagesParts.emplace());
    } else {
      throw std::invalid_argument("a table the peer does not read: " + key);
    }
  }
}

json writeTables(const AiAgentResponseTables& v) {
  json j = json::object();
  putOptional(j, "agent_user_messages", v.agentUserMessages);
  putOptional(j, "agent_ai_messages", v.agentAiMessages);
  putOptional(j, "agent_ai_messages_parts", v.agentAiMessagesParts);
  return j;
}

}  // namespace

AiAgentResponseV4 decodeAgentResponseV4(std::string_view text) {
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
  return j.dump();
}

}  // namespace velk::bench::agent_peer

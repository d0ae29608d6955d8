#pragma once

// The key lists of the AI agent V4 answer's records for the hand-written
// peers, in the style of peer_records.hpp, and the three choices the answer
// makes by a value rather than by a key list: the content of a part row by
// the row's "type", the case of a human-in-the-loop answer by the keys its
// object holds, and the record of a surface component by its "component"
// name.
//
// The peers cover what the generated answer holds. A record without a key
// list here (the rows of the answer's fourteen other tables, the thinking
// step and URL contents, the other native components and every custom one,
// bound values other than literals, template children) is refused by every
// peer, and so is a "source" part, as the records refuse it.

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <velk/agent/agent_exchange_v4.hpp>

#include "peer_records.hpp"

namespace velk::bench::records {

template <class R>
struct IsPartRow : std::false_type {};
template <class C>
struct IsPartRow<AgentAiMessagePartRow<C>> : std::true_type {};

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, AiAgentResponseV4> {
  v.required("type", r.type);
  v.required("message_id", r.messageId);
  v.required("data", r.data);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, AiAgentResponseData> {
  v.required("tables", r.tables);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, AiAgentResponseTables> {
  v.optional("kiv_velk_core_projects", r.kivVelkCoreProjects);
  v.optional("kiv_velk_core_threads", r.kivVelkCoreThreads);
  v.optional("kiv_velk_core_messages", r.kivVelkCoreMessages);
  v.optional("agent_user_messages", r.agentUserMessages);
  v.optional("agent_user_message_parts", r.agentUserMessageParts);
  v.optional("agent_ai_messages", r.agentAiMessages);
  v.optional("agent_ai_messages_parts", r.agentAiMessagesParts);
  v.optional("agent_message_sources", r.agentMessageSources);
  v.optional("agent_message_followups", r.agentMessageFollowups);
  v.optional("agent_message_options", r.agentMessageOptions);
  v.optional("kiv_velk_core_widgets", r.kivVelkCoreWidgets);
  v.optional("kiv_velk_core_widget_states", r.kivVelkCoreWidgetStates);
  v.optional("kiv_velk_core_widget_state_transitions", r.kivVelkCoreWidgetStateTransitions);
  v.optional("kiv_velk_core_widget_actions", r.kivVelkCoreWidgetActions);
  v.optional("kiv_velk_core_feature_actions", r.kivVelkCoreFeatureActions);
  v.optional("kiv_velk_core_parameters", r.kivVelkCoreParameters);
  v.optional("kiv_velk_core_action_parameters", r.kivVelkCoreActionParameters);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, AgentUserMessagesV4> {
  v.required("id", r.id);
  v.required("message_id", r.messageId);
  v.required("user_prompt", r.userPrompt);
  v.optional("attached_action_key", r.attachedActionKey);
  v.optional("attached_action_text", r.attachedActionText);
  v.optional("attached_action_parameter", r.attachedActionParameter);
  v.optional("channel", r.channel);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, AgentAiMessagesTableV2> {
  v.required("id", r.id);
  v.required("message_id", r.messageId);
  v.required("agent_user_message_id", r.agentUserMessageId);
  v.optional("content_text", r.contentText);
  v.optional("audio_file_id", r.audioFileId);
  v.optional("image_file_id", r.imageFileId);
  v.optional("video_file_id", r.videoFileId);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

template <class V, class R>
void fields(V& v, R& r) requires IsPartRow<std::remove_const_t<R>>::value {
  v.required("id", r.id);
  v.required("agent_ai_message_id", r.agentAiMessageId);
  v.required("position_index", r.positionIndex);
  v.required("part_key", r.partKey);
  v.required("type", r.type);
  v.required("type_version", r.typeVersion);
  v.required("status", r.status);
  v.required("content", r.content);
  v.optional("fallback_text", r.fallbackText);
  v.required("hitl_status", r.hitlStatus);
  v.optional("hitl_response", r.hitlResponse);
  v.optional("hitl_responded_by", r.hitlRespondedBy);
  v.optional("hitl_responded_at", r.hitlRespondedAt);
  v.optional("hitl_response_channel", r.hitlResponseChannel);
  v.required("created_at", r.createdAt);
  v.required("updated_at", r.updatedAt);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, TextPartContent> {
  v.required("text", r.text);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, FileReferencePartContent> {
  v.required("file_id", r.fileId);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, HitlResponseContent> {
  v.required("option_name", r.optionName);
  v.required("option_label", r.optionLabel);
  v.optional("comment", r.comment);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, HitlMultiSelectResponseContent> {
  v.required("option_names", r.optionNames);
  v.required("option_labels", r.optionLabels);
  v.optional("comment", r.comment);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, HitlTextResponseContent> {
  v.required("text", r.text);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, A2uiPartContent> {
  v.required("version", r.version);
  v.required("catalogId", r.catalogId);
  v.required("surfaceId", r.surfaceId);
  v.required("rootComponentId", r.rootComponentId);
  v.required("components", r.components);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, A2uiTextComponent> {
  v.required("id", r.id);
  v.required("component", r.component);
  v.required("text", r.text);
  v.optional("variant", r.variant);
  v.optional("weight", r.weight);
}

template <class V, class R>
void fields(V& v, R& r) requires std::is_same_v<std::remove_const_t<R>, A2uiColumnComponent> {
  v.required("id", r.id);
  v.required("component", r.component);
  v.required("children", r.children);
  v.optional("justify", r.justify);
  v.optional("align", r.align);
  v.optional("weight", r.weight);
}

// A visitor that only names types, for telling records with a key list from
// those without.
struct KeyProbe {
  template <class M>
  void required(std::string_view, M&) {}
  template <class M>
  void optional(std::string_view, M&) {}
};

// Whether the peers know the keys of R; they refuse any other record.
template <class R>
concept HasKeyList = requires(KeyProbe& p, R& r) {
  records::fields(p, r);
};

template <class T>
struct IsVariant : std::false_type {};
template <class... A>
struct IsVariant<std::variant<A...>> : std::true_type {};

// The records that hold one of several cases as a std::variant `value` (the
// part, the answer, the components, bound values, children): written as the
// held case.
template <class T>
concept HoldsVariant = requires(const T& t) {
  requires IsVariant<std::remove_cvref_t<decltype(t.value)>>::value;
};

[[noreturn]] inline void refuse(std::string_view what) { throw std::runtime_error(std::string(what)); }

// The row of a part of the given type: "text" a text, "file", "image" and
// "video" a file reference, "a2ui" a surface. `f` is called with
// std::type_identity of the row. "source" has no content and fails, as the
// records fail it; "thinking_step" and "url" are refused.
template <class F>
void withPartRow(AgentAiMessagesPartType type, F&& f) {
  switch (type) {
    case AgentAiMessagesPartType::text: return f(std::type_identity<AgentAiMessagePartRow<TextPartContent>>{});
    case AgentAiMessagesPartType::file:
    case AgentAiMessagesPartType::image:
    case AgentAiMessagesPartType::video:
      return f(std::type_identity<AgentAiMessagePartRow<FileReferencePartContent>>{});
    case AgentAiMessagesPartType::a2ui: return f(std::type_identity<AgentAiMessagePartRow<A2uiPartContent>>{});
    case AgentAiMessagesPartType::source: refuse("source parts have no content contract yet");
    default: refuse("a part type the peers do not read");
  }
}

// The case of a human-in-the-loop answer by the keys its object holds (a key
// holding null counts): "option_names" a multi-select, else "text" a text
// answer, else a single choice.
template <class F>
void withHitlAnswer(bool hasOptionNames, bool hasText, F&& f) {
  if (hasOptionNames) return f(std::type_identity<HitlMultiSelectResponseContent>{});
  if (hasText) return f(std::type_identity<HitlTextResponseContent>{});
  f(std::type_identity<HitlResponseContent>{});
}

// The native record of a surface component by its "component" name, asked
// of `is(name)`; the custom catalogue's names and the other native ones are
// refused, like any unknown name.
template <class Is, class F>
void withComponent(Is&& is, F&& f) {
  if (is("Text")) return f(std::type_identity<A2uiTextComponent>{});
  if (is("Column")) return f(std::type_identity<A2uiColumnComponent>{});
  refuse("a component the peers do not read");
}

}  // namespace velk::bench::records

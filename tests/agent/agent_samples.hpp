/*
 * Builds a complete answer of type "message" as one JSON string for tests to decode.
 * realisticAnswer makes four part rows through aiPart, joins them with commas and splices them
 * into the agent_ai_messages_parts table, among fixed rows of the other tables. The "@U" marks are
 * handled by withUuids, first in each part row and then over the assembled answer. A caller can
 * vary the content of the fourth part; the rest stays the same.
 */
#pragma once

// A turn's answer of the AI agent exchange, as velk writes it: rows in
// several tables, AI parts of several types (an A2UI surface among them).

#include <string>

#include "support/json_testing.hpp"

namespace velk::testing {

// One AI part row of the given type, content and position, in written form.
inline std::string aiPart(int position, const std::string& type, const std::string& content) {
  // The content goes in as raw JSON and the type between quotes without escaping, so the caller
  // must pass a valid JSON value and a plain word. The position is used twice: 2 gives
  // "position_index":2 and "part_key":"p2".
  return withUuids(R"({"id":"@U","agent_ai_message_id":"am1","position_index":)" + std::to_string(position) +
                   R"(,"part_key":"p)" + std::to_string(position) + R"(","type":")" + type +
                   R"(","type_version":1,"status":"completed","content":)" + content +
                   R"(,"hitl_status":"not_applicable","created_at":"c","updated_at":"u"})");
}

// A turn's answer with rows in several tables, in the form velk writes it.
inline std::string realisticAnswer(const std::string& fourthPartContent = R"({"text":"Done."})") {
  // Positions 0 to 3 follow the order of the rows, and aiPart gives all four the same
  // agent_ai_message_id, "am1".
  const std::string parts =
      aiPart(0, "thinking_step", R"({"title":"Plan","description":"Read the file"})") + "," +
      aiPart(1, "image", R"({"file_id":"img-1"})") + "," +
      aiPart(2, "a2ui",
             R"({"version":"1.0","catalogId":"kivora.a2ui.v1","surfaceId":"s1","rootComponentId":"root",)"
             R"("components":[{"id":"root","component":"Column","children":["t"]},)"
             R"({"id":"t","component":"Text","text":"Hi"}]})") +
      "," + aiPart(3, "text", fourthPartContent);
  // The messages table is the one with a deleted row, and the options table has two empty lists,
  // so both forms occur beside the filled tables.
  return withUuids(
      R"({"type":"message","message_id":"msg-1","data":{"tables":{)"
      R"("kiv_velk_core_threads":{"upserted":[{"id":"@U","name":"Trip","feature_id":"f","created_at":"c",)"
      R"("updated_at":"u","agent_status":"working","thread_status":"progress"}],"deleted":[]},)"
      R"("kiv_velk_core_messages":{"upserted":[{"id":"@U","thread_id":"t1","widget_key":"prompt_bar",)"
      R"("widget_state_key":"default","created_at":"c","updated_at":"u"}],"deleted":[{"id":"old","deleted_at":"d"}]},)"
      R"("agent_user_messages":{"upserted":[{"id":"@U","message_id":"msg-0","user_prompt":"Plan my trip",)"
      R"("channel":"iOS","created_at":"c","updated_at":"u"}],"deleted":[]},)"
      R"("agent_user_message_parts":{"upserted":[{"id":"@U","agent_user_message_id":"um1","position_index":0,)"
      R"("type":"file","type_version":1,"content":{},"file_id":"doc-1","created_at":"c","updated_at":"u"}],)"
      R"("deleted":[]},)"
      R"("agent_ai_messages":{"upserted":[{"id":"@U","message_id":"msg-1","agent_user_message_id":"um1",)"
      R"("content_text":"Done.","created_at":"c","updated_at":"u"}],"deleted":[]},)"
      R"("agent_ai_messages_parts":{"upserted":[)" +
      parts +
      R"(],"deleted":[]},)"
      R"("agent_message_sources":{"upserted":[{"id":"@U","agent_ai_message_id":"am1","title":"Guide",)"
      R"("link":"https://example.org","created_at":"c","updated_at":"u"}],"deleted":[]},)"
      R"("agent_message_followups":{"upserted":[{"id":"@U","agent_ai_message_id":"am1","ordinal":0,)"
      R"("attached_action_key":"ai_agent","label":"More","icon":"plus","created_at":"c","updated_at":"u"}],)"
      R"("deleted":[]},)"
      R"("agent_message_options":{"upserted":[],"deleted":[]})"
      R"(}}})");
}

}  // namespace velk::testing

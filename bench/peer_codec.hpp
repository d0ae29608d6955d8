#pragma once

// The peers the benchmark compares against, on the same records and texts:
// nlohmann::json (parse plus hand-written from_json; to_json plus dump), a
// hand-written simdjson On-Demand decoder, Boost.JSON (value_to and
// value_from through tag_invoke) and a hand-written appender, each with the
// records' presence rules (required keys, absent-or-null optionals, strict
// Booleans and strings, UUID texts).
//
// For the AI agent V4 answer each peer reads and writes what the generated
// answer holds: the user message, AI message and AI message part tables, part
// rows with text, file-reference and A2UI contents (a surface of Column and
// Text components), and human-in-the-loop answers. It refuses, with an
// exception, a row of any of the answer's fourteen other tables, a part of
// another type, any other component, a bound value other than a literal text
// and children given as a template.

#include <string>
#include <string_view>

#include <velk/agent/agent_exchange_v4.hpp>
#include <velk/sync/metadata_tables.hpp>
#include <velk/sync/model_selection.hpp>

namespace velk::bench::peer {

ModelSelectionResponse decodeModelSelectionResponse(std::string_view json);
std::string encode(const ModelSelectionResponse& value);

MetadataTables decodeMetadataTables(std::string_view json);
std::string encode(const MetadataTables& value);

AiAgentResponseV4 decodeAiAgentResponseV4(std::string_view json);
std::string encode(const AiAgentResponseV4& value);

}  // namespace velk::bench::peer

namespace velk::bench::ondemand {
ModelSelectionResponse decodeModelSelectionResponse(std::string_view json);
MetadataTables decodeMetadataTables(std::string_view json);
AiAgentResponseV4 decodeAiAgentResponseV4(std::string_view json);
}  // namespace velk::bench::ondemand

namespace velk::bench::boostjson {
ModelSelectionResponse decodeModelSelectionResponse(std::string_view json);
std::string encode(const ModelSelectionResponse& value);
MetadataTables decodeMetadataTables(std::string_view json);
std::string encode(const MetadataTables& value);
AiAgentResponseV4 decodeAiAgentResponseV4(std::string_view json);
std::string encode(const AiAgentResponseV4& value);
}  // namespace velk::bench::boostjson

namespace velk::bench::appender {
std::string encode(const ModelSelectionResponse& value);
std::string encode(const MetadataTables& value);
std::string encode(const AiAgentResponseV4& value);
}  // namespace velk::bench::appender

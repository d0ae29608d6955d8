/*
 * Builds JSON texts by plain concatenation, so members come out in the order written here, which
 * tests compare as text. The leaf builders make fields, options and option lists, object() joins
 * named members, and action() wraps the result as one entry of an action set. Nothing is escaped:
 * names must be free of quotes and backslashes, and the members given to object(), options() and
 * action() must already be JSON.
 */
#pragma once

// JSON texts of the writer's widget parameters and action sets, written by
// hand as the back end sends them, for the codec and local-road tests.

#include <initializer_list>
#include <string>
#include <utility>

namespace velk::testing::ai_writer {

inline std::string field(const char* key, const char* type, const char* value, const char* name, bool required) {
  std::string out = std::string(R"({"key":")") + key + R"(","type":")" + type + "\"";
  // Only a null pointer leaves the member out.
  if (value) out += std::string(R"(,"value":")") + value + "\"";
  return out + R"(,"required":)" + (required ? "true" : "false") + R"(,"display_name":")" + name + "\"}";
}

inline const std::string kSelection = R"({"text":"","block_id":"","range_start":0,"range_length":0})";

inline std::string doc(const char* name = "CRDT payload") {
  return std::string(
             R"({"type":"object","required":true,"properties":{"updates_b64":{"type":"array","required":true}},)"
             R"("display_name":")") +
         name + "\"}";
}

inline std::string option(const char* key, const char* value, const char* name, const char* icon = nullptr) {
  std::string out =
      std::string(R"({"key":")") + key + R"(","type":"option","value":")" + value + R"(","required":false)";
  if (icon) out += std::string(R"(,"icon":")") + icon + "\"";
  return out + R"(,"display_name":")" + name + "\"}";
}

inline std::string options(std::initializer_list<std::string> values) {
  std::string out = R"({"values":[)";
  bool first = true;
  for (const auto& v : values) {
    if (!first) out += ",";
    first = false;
    out += v;
  }
  return out + "]}";
}

inline std::string object(std::initializer_list<std::pair<std::string, std::string>> members) {
  std::string out = "{";
  for (const auto& [key, value] : members) {
    // The size is 1 only before the first member, when out holds just the brace.
    if (out.size() > 1) out += ",";
    out += "\"" + key + "\":" + value;
  }
  return out + "}";
}

inline std::string action(const std::string& parameters, const char* featureKey = "ai_writer") {
  return R"({"parameters":)" + parameters + R"(,"feature_key":")" + featureKey + "\"}";
}

}  // namespace velk::testing::ai_writer

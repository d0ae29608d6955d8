// The recursive values at the reader's depth limit on a small stack, the
// failures the JSON value types report for themselves, and the coding paths
// that decoding works out (only for errors that leave it).

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <velk/agent/agent_ai_message_rows.hpp>
#include <velk/agent/agent_stream.hpp>
#include <velk/agent/agent_user_message_rows.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/features/prompt_bar/prompt_bar_json_value.hpp>
#include <velk/parts/a2ui_bindings.hpp>
#include <velk/parts/a2ui_part.hpp>
#include <velk/parts/a2ui_surface_messages.hpp>

#include "support/json_testing.hpp"
#include "support/small_stack.hpp"

namespace velk {
namespace {

using Kind = DecodingError::Kind;

// `levels` arrays (or objects under "a") around `inner`.
std::string nested(int levels, bool objects, const std::string& inner = "1") {
  std::string text;
  for (int i = 0; i < levels; ++i) text += objects ? R"({"a":)" : "[";
  text += inner;
  for (int i = 0; i < levels; ++i) text += objects ? '}' : ']';
  return text;
}

// Decodes, writes back, copies, reads the copy's text again and destroys
// it all; the texts must agree.
template <class T>
void roundTrip(const std::string& json) {
  const T value = decode<T>(json);
  const std::string text = encode(value);
  const T copy = value;
  EXPECT_EQ(encode(copy), text);
  T assigned;
  assigned = copy;
  EXPECT_EQ(encode(decode<T>(encode(assigned))), text);
}

std::string aiPartRow(const std::string& type, const std::string& content) {
  return testing::withUuids(R"({"id":"@u","agent_ai_message_id":"m1","position_index":0,"part_key":"k","type":")" +
                            type + R"(","type_version":1,"status":"completed","content":)" + content +
                            R"(,"hitl_status":"not_applicable","created_at":"c","updated_at":"u"})");
}

// An A2UI surface with one Text component whose text is a function call
// with `args`.
std::string surfaceWithCall(const std::string& args) {
  return R"({"version":"1.0","catalogId":"c","surfaceId":"s","rootComponentId":"r","components":[)"
         R"({"id":"r","component":"Text","text":{"@call":"f","args":)" +
         args + "}}]}";
}

TEST(DeepValues, EveryRecursiveValueAtTheReadersLimitOnASmallStack) {
  struct Case {
    std::string name;
    std::function<void(const std::string&)> run;
    std::string json;
    bool fits = true;  // false: the reader refuses it
  };
  constexpr int kLimit = static_cast<int>(kJsonNestingLimit);
  std::vector<Case> cases;
  for (bool objects : {false, true}) {
    cases.push_back({"AnyCodableValue", roundTrip<AnyCodableValue>, nested(kLimit, objects)});
    cases.push_back({"A2UIJSON", roundTrip<A2UIJSON>, nested(kLimit, objects)});
    cases.push_back({"AI part JSON value", roundTrip<AgentAiMessagePartJsonValue>, nested(kLimit, objects)});
    cases.push_back({"user part JSON value", roundTrip<AgentUserMessagePartJsonValue>, nested(kLimit, objects)});
    cases.push_back({"PromptBarAnyCodable", roundTrip<PromptBarAnyCodable>, nested(kLimit, objects)});
    cases.push_back({"one level too deep", roundTrip<AnyCodableValue>, nested(kLimit + 1, objects), false});
  }
  // Values inside records: `around` levels of the record hold the value, so
  // a value of the limit less those reaches the limit, and one level more
  // is refused.
  struct Inside {
    const char* name;
    std::function<void(const std::string&)> run;
    int around;
    std::function<std::string(const std::string&)> wrap;
  };
  const Inside inside[] = {
      {"AI part row content", roundTrip<AgentAiMessagesParts>, 2,
       [](const std::string& v) { return aiPartRow("text", R"({"text":)" + v + "}"); }},
      {"surface message data model", roundTrip<A2UISurfaceMessage>, 2,
       [](const std::string& v) { return R"({"version":"v","updateDataModel":{"surfaceId":"s","value":)" + v + "}}"; }},
      {"component extra member", roundTrip<A2UIComponent>, 1,
       [](const std::string& v) { return R"({"id":"i","component":"c","deep":)" + v + "}"; }},
      {"function call args", roundTrip<A2uiFunctionCall>, 2,
       [](const std::string& v) { return R"({"@call":"f","args":{"a":)" + v + "}}"; }},
      {"event context", roundTrip<A2uiEvent>, 2,
       [](const std::string& v) { return R"({"name":"n","context":{"a":)" + v + "}}"; }},
      // The chunk, its part row, the surface, its components, the component,
      // its text and the call's args.
      {"stream chunk with a bound text", roundTrip<StreamingChunkV4>, 7,
       [](const std::string& v) {
         return testing::withUuids(R"({"type":"part","data":)" +
                                   aiPartRow("a2ui", surfaceWithCall(R"({"a":)" + v + "}")) +
                                   R"(,"message_id":"m1","agent_ai_message_id":"am1","agent_ai_message_part_id":"@U",)"
                                   R"("position_index":0,"render_target":"timeline"})");
       }},
  };
  for (const Inside& c : inside) {
    for (bool objects : {false, true}) {
      cases.push_back({c.name, c.run, c.wrap(nested(kLimit - c.around, objects))});
      cases.push_back(
          {std::string(c.name) + ", one level too deep", c.run, c.wrap(nested(kLimit - c.around + 1, objects)), false});
    }
  }

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(c.json.substr(0, 40));
    try {
      testing::runOnStack(testing::kSmallStack, [&] { c.run(c.json); });
      EXPECT_TRUE(c.fits) << "decoded past the reader's limit";
    } catch (const DecodingError& e) {
      EXPECT_FALSE(c.fits) << e.what();
      EXPECT_EQ(e.kind(), Kind::dataCorrupted);
    }
  }
}

// `levels` containers (arrays and objects by turns) built by the host
// around `leaf`, without copying a level.
template <class V>
V hostBuilt(int levels, V leaf) {
  using Object = typename decltype(V::value)::Object;
  using Array = typename decltype(V::value)::Array;
  V v = std::move(leaf);
  for (int i = 0; i < levels; ++i) {
    if (i % 2 == 0) {
      Array a;
      a.push_back(std::move(v));
      v = V{std::move(a)};
    } else {
      Object o;
      o.emplace("k", std::move(v));
      v = V{std::move(o)};
    }
  }
  return v;
}

// Equality at 100 000 levels on a small stack, with the results of the
// level-by-level rules: the same case and equal payloads all the way down.
template <class V>
void deepEquality(V one, V other, V nan) {
  constexpr int kLevels = 100000;
  testing::runOnStack(testing::kSmallStack, [&] {
    const V a = hostBuilt(kLevels, one);
    EXPECT_TRUE(a == hostBuilt(kLevels, one));
    EXPECT_FALSE(a == hostBuilt(kLevels, other));       // another leaf
    EXPECT_FALSE(a == hostBuilt(kLevels - 1, one));     // another depth
    EXPECT_FALSE(a == hostBuilt(kLevels, V{nullptr}));  // another case at the leaf
    const V deepNan = hostBuilt(kLevels, nan);
    EXPECT_FALSE(deepNan == deepNan);
  });
}

TEST(DeepValues, EqualityOfHostBuiltValuesOnASmallStack) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  deepEquality(AnyCodableValue::int_(1), AnyCodableValue::double_(1.0), AnyCodableValue::double_(nan));
  deepEquality(PromptBarAnyCodable::int_(1), PromptBarAnyCodable::double_(1.0), PromptBarAnyCodable::double_(nan));
  deepEquality(AgentAiMessagePartJsonValue::number(0.0), AgentAiMessagePartJsonValue::string("0"),
               AgentAiMessagePartJsonValue::number(nan));

  // Objects compare by their members whatever the order they were made in;
  // a missing or renamed member, or another value under one, differs.
  const auto object = [](std::initializer_list<std::pair<const char*, std::int64_t>> members) {
    AnyCodableValue::Object o;
    for (const auto& [k, v] : members) o.emplace(k, AnyCodableValue::int_(v));
    return AnyCodableValue::object(std::move(o));
  };
  EXPECT_EQ(object({{"a", 1}, {"b", 2}}), object({{"b", 2}, {"a", 1}}));
  EXPECT_NE(object({{"a", 1}, {"b", 2}}), object({{"a", 1}}));
  EXPECT_NE(object({{"a", 1}, {"b", 2}}), object({{"a", 1}, {"c", 2}}));
  EXPECT_NE(object({{"a", 1}, {"b", 2}}), object({{"a", 1}, {"b", 3}}));
  EXPECT_EQ(AnyCodableValue::double_(0.0), AnyCodableValue::double_(-0.0));
}

// Decodes values holding objects (empty ones too) into a std::vector that
// grows one element at a time, then writes them all: every move of the
// elements on growth must leave the maps inside them whole.
template <class T>
void growVectorOfObjects() {
  std::vector<T> values;
  std::string expected;
  for (int i = 0; i < 200; ++i) {
    const std::string text = i % 3 == 0 ? "{}" : R"({"k":{"n":")" + std::to_string(i) + R"("}})";
    values.push_back(decode<T>(text));
    expected += text;
  }
  std::string written;
  for (const T& value : values) written += encode(value);
  EXPECT_EQ(written, expected);
}

TEST(DeepValues, ObjectsInsideValuesSurviveTheirVectorsGrowth) {
  const std::pair<const char*, void (*)()> cases[] = {
      {"AnyCodableValue", growVectorOfObjects<AnyCodableValue>},
      {"A2UIJSON", growVectorOfObjects<A2UIJSON>},
      {"AI part JSON value", growVectorOfObjects<AgentAiMessagePartJsonValue>},
      {"user part JSON value", growVectorOfObjects<AgentUserMessagePartJsonValue>},
      {"PromptBarAnyCodable", growVectorOfObjects<PromptBarAnyCodable>},
  };
  for (const auto& [name, run] : cases) {
    SCOPED_TRACE(name);
    run();
  }
}

TEST(DeepValues, JsonValueTypesReportTheirOwnFailureForTheValueAsked) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> run;
    std::string json;
    const char* path;
    const char* description;
  };
  const char* unsupported = "Unsupported JSON value";
  const char* unsupportedA2ui = "Unsupported A2UI JSON";
  const Case cases[] = {
      {"a lone number", roundTrip<AnyCodableValue>, "1e400", "", unsupported},
      {"inside an array", roundTrip<AnyCodableValue>, "[1,-1e400]", "", unsupported},
      {"deep inside, at the limit", roundTrip<AnyCodableValue>,
       nested(static_cast<int>(kJsonNestingLimit) - 1, true, "[1e400]"), "", unsupported},
      {"function call argument", roundTrip<A2uiFunctionCall>, R"({"@call":"f","args":{"a":[1,1e400]}})", "args.a",
       unsupported},
      {"A2UI JSON", roundTrip<A2UIJSON>, "[1,1e400]", "", unsupportedA2ui},
      {"A2UI data model", roundTrip<A2UISurfaceMessage>,
       R"({"version":"v","updateDataModel":{"surfaceId":"s","value":{"x":[-1e400]}}})", "updateDataModel.value",
       unsupportedA2ui},
      {"A2UI component extra", roundTrip<A2UIComponent>, R"({"id":"i","component":"c","n":-1e400})", "n",
       unsupportedA2ui},
      {"AI part content member", roundTrip<AgentAiMessagesParts>, aiPartRow("text", R"({"t":{"u":[1e400]}})"),
       "content.t", unsupported},
      {"user part JSON value", roundTrip<AgentUserMessagePartJsonValue>, R"({"a":1e400})", "", unsupported},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.run(c.json);
      ADD_FAILURE() << "decoded";
    } catch (const DecodingError& e) {
      EXPECT_EQ(e.kind(), Kind::dataCorrupted);
      EXPECT_EQ(e.pathString(), c.path);
      EXPECT_EQ(e.debugDescription(), c.description);
    }
  }
  // The prompt bar's value never fails: such a number reads as null.
  EXPECT_EQ(decode<PromptBarAnyCodable>("[1,1e400]"),
            PromptBarAnyCodable::list({PromptBarAnyCodable::int_(1), PromptBarAnyCodable::null()}));
}

TEST(DeepValues, OnlyAnErrorThatLeavesTheDecodeWorksOutItsPath) {
  // A table of string cells whose keys repeat in reverse order, Text
  // components bound by path and by call, and a function-call action: every
  // untagged union here that tries more than one alternative drops errors.
  std::string row = "{";
  for (int i = 0; i < 200; ++i) row += R"("k)" + std::to_string(i) + R"(":"v",)";
  for (int i = 199; i >= 0; --i) row += R"("k)" + std::to_string(i) + R"(":")" + std::to_string(i) + R"(",)";
  row.back() = '}';
  const std::string surface =
      R"({"version":"1.0","catalogId":"c","surfaceId":"s","rootComponentId":"t","components":[)"
      R"({"id":"d","component":"DataTable","columns":[],"rows":[)" +
      row + "," + row +
      R"(]},{"id":"t","component":"Text","text":{"@path":"/a"}},{"id":"u","component":"Text","text":{"@call":"f"}},)"
      R"({"id":"b","component":"Button","child":"t","action":{"functionCall":{"@call":"go"}}}]})";
  const std::size_t before = detail::codingPathComputations();
  const auto part = decode<A2uiPartContent>(surface);
  EXPECT_EQ(detail::codingPathComputations(), before);
  EXPECT_EQ(part.components.size(), 4u);

  // A failing decode works out the one path it reports (after an event try
  // dropped on the way).
  std::string failing = surface;
  failing.replace(failing.find(R"("@call":"go")"), 7, R"("call")");
  const std::size_t beforeFailure = detail::codingPathComputations();
  try {
    (void)decode<A2uiPartContent>(failing);
    ADD_FAILURE() << "decoded";
  } catch (const DecodingError& e) {
    EXPECT_EQ(detail::codingPathComputations(), beforeFailure + 1);
    EXPECT_EQ(e.pathString(), "components[3].action.functionCall.@call") << e.what();
  }
}

}  // namespace
}  // namespace velk

// Records that nest lists of themselves (content options, link shortener
// nodes) and the JSON value types are destroyed without allocating: deep
// host-built ones on a small stack while every allocation is refused, and
// partly read ones while the std::bad_alloc of their reading unwinds.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include <velk/agent/agent_part_json_value.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/features/link_shortener/link_shortener_nodes.hpp>
#include <velk/features/prompt_bar/prompt_bar_json_value.hpp>
#include <velk/features/qr/qr_options.hpp>
#include <velk/parts/a2ui_surface_messages.hpp>

#include "support/allocation/failing_allocator.hpp"
#include "support/small_stack.hpp"

namespace velk {
namespace {

namespace allocation = testing::allocation;

constexpr int kLevels = 100000;

// Every 16th list holds, around the deeper node, a node with a child of its
// own before it and a leaf after it, so that the walk meets children in the
// middle of a list as well as at its end.
template <class Node, class Make>
std::optional<NestedList<Node>> level(int i, Make make, std::optional<NestedList<Node>> deeper) {
  NestedList<Node> list;
  if (i % 16 == 0) {
    NestedList<Node> inner;
    inner.push_back(make(std::nullopt));
    list.push_back(make(std::move(inner)));
  }
  list.push_back(make(std::move(deeper)));
  if (i % 16 == 0) list.push_back(make(std::nullopt));
  return list;
}

template <class Node, class Make>
std::optional<NestedList<Node>> chain(Make make) {
  std::optional<NestedList<Node>> below;
  for (int i = 0; i < kLevels; ++i) below = level<Node>(i, make, std::move(below));
  return below;
}

ContentTypeOption option(std::optional<NestedList<ContentTypeOption>> values) {
  return ContentTypeOption{
      "a key long enough for the heap", std::nullopt, "t", std::nullopt, "d", false, std::move(values)};
}

// Boolean and object nodes by turns; a leaf is a string node.
LinkShortenerParamNode node(std::optional<NestedList<LinkShortenerParamNode>> values) {
  static int turn = 0;
  if (!values) return LinkShortenerParamNode::string({"s", "string", std::nullopt, "d", false});
  if (++turn % 2 == 0) return LinkShortenerParamNode::object({"o", "object", "d", false, std::move(values)});
  return LinkShortenerParamNode::boolean({"b", "boolean", true, "d", false, std::move(values)});
}

// Arrays and objects by turns; every 16th level also holds a small
// container (before the deeper value) and a scalar (after it).
template <class V>
V hostBuilt(V leaf) {
  using Object = typename decltype(V::value)::Object;
  using Array = typename decltype(V::value)::Array;
  V v = std::move(leaf);
  for (int i = 0; i < kLevels; ++i) {
    const bool extras = i % 16 == 0;
    Array small;
    if (extras) small.push_back(V{std::string("a text long enough for the heap")});
    if (i % 2 == 0) {
      Array a;
      if (extras) a.push_back(V{std::move(small)});
      a.push_back(std::move(v));
      if (extras) a.push_back(V{nullptr});
      v = V{std::move(a)};
    } else {
      Object o;
      if (extras) o.emplace("a", V{std::move(small)});
      o.emplace("k", std::move(v));
      if (extras) o.emplace("z", V{nullptr});
      v = V{std::move(o)};
    }
  }
  return v;
}

TEST(NestedDestruction, DeepValuesGoWithoutMemoryOnASmallStack) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<void>()> build;
  };
  const auto held = [](auto value) {
    return std::shared_ptr<void>(std::make_shared<decltype(value)>(std::move(value)));
  };
  const Case cases[] = {
      {"content options", [&] { return held(option(chain<ContentTypeOption>(option))); }},
      {"link shortener nodes",
       [&] {
         return held(LinkShortenerParamNode::object({"o", "object", "d", false, chain<LinkShortenerParamNode>(node)}));
       }},
      {"AnyCodableValue", [&] { return held(hostBuilt(AnyCodableValue::int_(1))); }},
      {"PromptBarAnyCodable", [&] { return held(hostBuilt(PromptBarAnyCodable::int_(1))); }},
      {"AgentAiMessagePartJsonValue", [&] { return held(hostBuilt(AgentAiMessagePartJsonValue::number(1.0))); }},
      {"A2UIJSON", [&] { return held(hostBuilt(A2UIJSON{1.0})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int64_t before = allocation::live();
    std::shared_ptr<void> value = c.build();
    std::int64_t attempts = -1;
    testing::runOnStack(testing::kSmallStack, [&] {
      allocation::Exhausted exhausted;
      value.reset();
      attempts = allocation::count();
    });
    EXPECT_EQ(attempts, 0) << "destroying asked for memory";
    EXPECT_EQ(allocation::live(), before) << "everything built is given back";
  }
}

// `levels` records, each the only child (under "values") of the one before.
std::string optionChain(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"key":"k","type":"t","required":false,"values":[)";
  text += R"({"key":"leaf","type":"t","required":false,"display_name":"d"})";
  for (int i = 0; i < levels; ++i) text += R"(],"display_name":"d"})";
  return text;
}

std::string nodeChain(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"key":"o","type":"object","values":[)";
  text += R"({"key":"s","type":"string","required":false,"display_name":"d"})";
  for (int i = 0; i < levels; ++i) text += R"(],"required":true,"display_name":"d"})";
  return text;
}

std::string valueChain(int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); }

// A reading refused memory part of the way gives up with std::bad_alloc (or
// the reader's own reservation error), dropping what it had read; the next
// reading is whole. The texts nest as deep as the reader takes: a value
// chain of the limit's levels, and record chains of two levels (a record
// and its list) per record around a leaf record.
TEST(NestedDestruction, ARefusedReadingUnwindsAndTheNextOneIsWhole) {
  constexpr int kLevels = static_cast<int>(kJsonNestingLimit);
  constexpr int kRecords = (kLevels - 1) / 2;
  struct Case {
    const char* name;
    std::string json;
    std::function<std::string(const std::string&)> roundTrip;
  };
  const Case cases[] = {
      {"content options", optionChain(kRecords),
       [](const std::string& j) { return encode(decode<ContentTypeOption>(j)); }},
      {"link shortener nodes", nodeChain(kRecords),
       [](const std::string& j) { return encode(decode<LinkShortenerParamNode>(j)); }},
      {"AnyCodableValue", valueChain(kLevels), [](const std::string& j) { return encode(decode<AnyCodableValue>(j)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.roundTrip(c.json), c.json);
    allocation::stopFailing();
    c.roundTrip(c.json);
    const std::int64_t allocations = allocation::count();
    ASSERT_GT(allocations, 100);
    for (std::int64_t at = 0; at < allocations; at += allocations / 50) {
      SCOPED_TRACE(at);
      allocation::failFrom(at);
      try {
        c.roundTrip(c.json);
        ADD_FAILURE() << "a reading went on without memory";
      } catch (const std::bad_alloc&) {
      } catch (const DecodingError& e) {
        EXPECT_NE(e.debugDescription().find("Not enough memory"), std::string::npos) << e.what();
      }
      allocation::stopFailing();
      EXPECT_EQ(c.roundTrip(c.json), c.json);
    }
  }
}

}  // namespace
}  // namespace velk

// The records that nest lists of themselves (content options, link
// shortener parameter nodes) at the reader's depth limit on a small stack,
// and the errors of deep inputs: the first failing key in key-list order,
// depth first, as a recursive reading would meet it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <velk/features/link_shortener/link_shortener_nodes.hpp>
#include <velk/features/qr/qr_options.hpp>

#include "support/small_stack.hpp"

namespace velk {
namespace {

using Kind = DecodingError::Kind;

// One level of a chain: its members before "values", the members after the
// child inside "values" (siblings) and its members after "values".
struct Level {
  // Must not be empty or end in a comma, because chain writes ,"values":[ directly after it.
  std::string head;
  // May be empty; chain adds the separating comma only when there is text.
  std::string tail;
  // Has to begin with its own comma, since it directly follows the child's closing brace. It is
  // ignored for the innermost level, which has no list.
  std::string siblings;
};

// `levels` records, each the only child (under "values") of the one before;
// the innermost has no "values".
std::string chain(int levels, const std::function<Level(int)>& level) {
  // Two passes build the text without recursion: the first opens every record from the outside in,
  // the second closes them from the inside out. Two levels give
  // {head0,"values":[{head1,tail1}siblings0],tail0}.
  std::string text;
  std::vector<Level> all;
  // Each level is produced once and kept, since both passes need it.
  for (int i = 0; i < levels; ++i) all.push_back(level(i));
  for (int i = 0; i < levels; ++i) text += "{" + all[i].head + (i + 1 < levels ? R"(,"values":[)" : "");
  for (int i = levels - 1; i >= 0; --i) {
    if (i + 1 < levels) text += all[i].siblings + "]";
    if (!all[i].tail.empty()) text += "," + all[i].tail;
    text += "}";
  }
  return text;
}

// The keys are split around "values" in the order the encoder writes them, because roundTrip
// compares the output with this text exactly.
Level option(int) { return {R"("key":"k","type":"t","required":false)", R"("display_name":"d")", ""}; }

// Boolean and object nodes by turns (from an object one when `first` is 1),
// the innermost a string node.
Level node(int i, int levels, int first = 0) {
  // Tested before the parity, so the chain ends in a string node whichever kind was due.
  if (i + 1 == levels) return {R"("key":"s","type":"string")", R"("required":false,"display_name":"d")", ""};
  // With first at 0, level 0 is Boolean and level 1 an object; with first at 1 they swap.
  if ((i + first) % 2 == 0)
    return {R"("key":"b","type":"boolean","value":true)", R"("required":false,"display_name":"d")", ""};
  return {R"("key":"o","type":"object")", R"("required":true,"display_name":"d")", ""};
}

// Every 100th level also holds, after its deep child, a sibling with a
// child of its own.
Level withSiblings(int i) {
  Level level = option(i);
  if (i % 100 == 0) {
    level.siblings = R"(,{"key":"x","type":"t","required":true,"values":[)"
                     R"({"key":"y","icon":"i","type":"t","required":false,"display_name":"e"}],"display_name":"f"})";
  }
  return level;
}

template <class T>
void roundTrip(const std::string& json) {
  // Held by pointer so that each value can be destroyed at a chosen moment, on whatever stack the
  // caller runs on.
  auto value = std::make_unique<T>(decode<T>(json));
  EXPECT_EQ(encode(*value), json);
  auto copy = std::make_unique<T>(*value);
  // The original is destroyed before the copy is encoded, so a copy that still relied on the
  // original's lists would show up here.
  value.reset();
  EXPECT_EQ(encode(*copy), json);
  T assigned;
  // Repeats the check for copy assignment, again dropping the source before the result is used.
  assigned = *copy;
  copy.reset();
  EXPECT_EQ(encode(assigned), json);
}

// Content options and nodes take two JSON levels each (the record and its
// list) but the innermost, which has no list: the most records whose chain
// the reader takes.
constexpr int kLimit = (static_cast<int>(kJsonNestingLimit) + 1) / 2;
// Places along such a chain where the cases below change a record.
constexpr int kFifth = kLimit / 5;
constexpr int kTwoFifths = 2 * kLimit / 5;
constexpr int kHalf = kLimit / 2;
constexpr int kThreeFifths = 3 * kLimit / 5;

// Decoding, encoding, copying, assigning and destroying must all work at full depth on the small
// stack. A chain of n records needs 2n - 1 JSON levels, so kLimit + 1 records need 2 * kLimit + 1,
// which is past the reader's limit.
TEST(DeepRecords, NestedRecordsAtTheReadersLimitOnASmallStack) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> run;
    std::string json;
    bool fits = true;  // false: the reader refuses it
  };
  // Capturing by reference is fine here because chain finishes calling the function before it
  // returns.
  const auto nodes = [](int levels, int first = 0) {
    return chain(levels, [&](int i) { return node(i, levels, first); });
  };
  // The object parameter is decoded directly as its own type, so its chain starts with an object
  // node; the Boolean one relies on the default start.
  const Case cases[] = {
      {"content options", roundTrip<ContentTypeOption>, chain(kLimit, option)},
      {"content options with siblings", roundTrip<ContentTypeOption>, chain(kLimit, withSiblings)},
      {"content options one level too deep", roundTrip<ContentTypeOption>, chain(kLimit + 1, option), false},
      {"parameter nodes", roundTrip<LinkShortenerParamNode>, nodes(kLimit)},
      {"Boolean parameter", roundTrip<LinkShortenerBooleanParam>, nodes(kLimit)},
      {"object parameter", roundTrip<LinkShortenerObjectParam>, nodes(kLimit, 1)},
      {"parameter nodes one level too deep", roundTrip<LinkShortenerParamNode>, nodes(kLimit + 1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      // The handler sits outside this call, so the test depends on runOnStack passing a
      // DecodingError on to its caller.
      testing::runOnStack(testing::kSmallStack, [&] { c.run(c.json); });
      EXPECT_TRUE(c.fits) << "decoded past the reader's limit";
    } catch (const DecodingError& e) {
      EXPECT_FALSE(c.fits) << e.what();
    }
  }
}

// A chain of `levels` records, each the only child of the one before, built
// by the host; `make(i, child)` makes level i around its child's list.
template <class T, class Make>
T hostChain(int levels, Make make) {
  // Built from the innermost record outwards in a loop, so the depth costs no stack. For three
  // levels it makes 2 with no list, then 1 around 2, and finally 0 around 1.
  std::optional<NestedList<T>> below;
  for (int i = levels - 1; i > 0; --i) {
    NestedList<T> list;
    list.push_back(make(i, std::move(below)));
    below = std::move(list);
  }
  // Level 0 is made outside the loop because it is returned as a record, not wrapped in another
  // list.
  return make(0, std::move(below));
}

TEST(DeepRecords, EqualityOfHostBuiltChainsOnASmallStack) {
  // These chains never pass through the reader, so its nesting limit does not bound them.
  constexpr int kLevels = 100000;
  using Values = std::optional<NestedList<ContentTypeOption>>;
  // Only the record at index kLevels - 1 takes leafKey. Two full-length chains with different leaf
  // keys therefore differ at the very bottom, and a comparison must go all the way down to tell
  // them apart.
  const auto option = [](const char* leafKey) {
    return [leafKey](int i, Values values) {
      return ContentTypeOption{
          i == kLevels - 1 ? leafKey : "k", std::nullopt, "t", std::nullopt, "d", false, std::move(values)};
    };
  };
  using Nodes = std::optional<NestedList<LinkShortenerParamNode>>;
  const auto node = [](bool leafValue) {
    return [leafValue](int i, Nodes values) {
      if (i % 2 == 1) return LinkShortenerParamNode::object({"o", "object", "d", false, std::move(values)});
      // Even levels are Boolean. With 100000 levels the innermost index, 99999, is odd and so an
      // object, which makes 99998 the deepest node able to carry the differing value.
      return LinkShortenerParamNode::boolean(
          {"b", "boolean", i == kLevels - 2 ? leafValue : true, "d", false, std::move(values)});
    };
  };
  // The chains and the temporaries are also destroyed inside this call, so destruction is held to
  // the small stack too.
  testing::runOnStack(testing::kSmallStack, [&] {
    const auto a = hostChain<ContentTypeOption>(kLevels, option("leaf"));
    EXPECT_TRUE(a == hostChain<ContentTypeOption>(kLevels, option("leaf")));
    EXPECT_FALSE(a == hostChain<ContentTypeOption>(kLevels, option("other")));
    EXPECT_FALSE(a == hostChain<ContentTypeOption>(kLevels - 1, option("leaf")));
    const auto n = hostChain<LinkShortenerParamNode>(kLevels, node(true));
    EXPECT_TRUE(n == hostChain<LinkShortenerParamNode>(kLevels, node(true)));
    EXPECT_FALSE(n == hostChain<LinkShortenerParamNode>(kLevels, node(false)));
  });
}

// With "values[0]", 2 and "required" the result is values[0].values[0].required. The root adds no
// step, so a record at level i is reached by i repetitions.
std::string repeated(const std::string& step, int times, const std::string& last) {
  std::string path;
  for (int i = 0; i < times; ++i) path += step + ".";
  return path + last;
}

// Most inputs hold two faults, and the expected path shows which must be reported. Keys written
// before "values" are checked before the children, keys after it once the children are done, and
// an earlier child comes before a later sibling.
TEST(DeepRecords, TheFirstFailingKeyDepthFirstInKeyOrder) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> run;
    std::string json;
    Kind kind;
    std::string path;
    std::string description;
  };
  const auto options = [](int levels, int at, Level changed) {
    return chain(levels, [=](int i) { return i == at ? changed : option(i); });
  };
  const auto nodes = [](int levels, int at, Level changed) {
    return chain(levels, [=](int i) { return i == at ? changed : node(i, levels); });
  };
  // The tag's value is unused; it carries the type to decode into, so one helper serves both
  // record types.
  const auto decodes = [](auto tag) {
    return [](const std::string& json) { (void)decode<typename decltype(tag)::type>(json); };
  };
  const auto optionDecode = decodes(std::type_identity<ContentTypeOption>{});
  const auto nodeDecode = decodes(std::type_identity<LinkShortenerParamNode>{});
  // Lacks "display_name", which is read after "values", so in an outer record this fault is found
  // only after everything below it.
  const Level unlabelled = {R"("key":"k","type":"t","required":false)", "", ""};
  const Case cases[] = {
      {"the innermost label before its parent's", optionDecode,
       chain(kLimit, [&](int i) { return i >= kLimit - 2 ? unlabelled : option(i); }), Kind::keyNotFound,
       repeated("values[0]", kLimit - 1, "display_name"), "No value associated with key \"display_name\"."},
      {"a required flag before the children", optionDecode,
       chain(kLimit,
             [&](int i) {
               // "required" comes before "values", so this wrong type is reported ahead of the
               // unlabelled record at the bottom.
               if (i == kThreeFifths)
                 return Level{R"("key":"k","type":"t","required":"x")", R"("display_name":"d")", ""};
               return i == kLimit - 1 ? unlabelled : option(i);
             }),
       Kind::typeMismatch, repeated("values[0]", kThreeFifths, "required"),
       "Expected a Boolean but found a string instead."},
      {"a deep child before its parent's later sibling", optionDecode,
       chain(kLimit,
             [&](int i) {
               // The faulty sibling is values[1] of this level and is reached only after values[0]
               // has been read to the bottom, so the missing label down there wins.
               if (i == kTwoFifths) return Level{option(i).head, option(i).tail, R"(,{"key":1})"};
               return i == kLimit - 1 ? unlabelled : option(i);
             }),
       Kind::keyNotFound, repeated("values[0]", kLimit - 1, "display_name"),
       "No value associated with key \"display_name\"."},
      {"children that are no list", optionDecode,
       options(kLimit, kLimit - 1,
               {R"("key":"k","type":"t","required":false,"values":7)", R"("display_name":"d")", ""}),
       Kind::typeMismatch, repeated("values[0]", kLimit - 1, "values"),
       "Expected an array but found a number instead."},
      {"an unknown node type before a parent's missing flag", nodeDecode,
       chain(kLimit,
             [&](int i) {
               // The missing "required" belongs after "values", so the unknown type at the bottom
               // is met first.
               if (i == kThreeFifths) return Level{node(i, kLimit).head, R"("display_name":"d")", ""};
               // Type names match by exact case: "Boolean" is unknown although "boolean" is a node
               // type.
               if (i == kLimit - 1) return Level{R"("key":"s","type":"Boolean")", node(i, kLimit).tail, ""};
               return node(i, kLimit);
             }),
       Kind::dataCorrupted, repeated("values[0]", kLimit - 1, "type"), "Unknown LinkShortenerParamNode type: Boolean"},
      {"a switch value before its children", nodeDecode,
       chain(kLimit,
             [&](int i) {
               // Here the order is reversed from the case above: "value" is read before "values",
               // so the outer fault hides the unknown type below. The head is written out to make
               // this level Boolean whatever its parity.
               if (i == kFifth) return Level{R"("key":"b","type":"boolean","value":"yes")", node(i, kLimit).tail, ""};
               if (i == kLimit - 1) return Level{R"("key":"s","type":"Boolean")", node(i, kLimit).tail, ""};
               return node(i, kLimit);
             }),
       Kind::typeMismatch, repeated("values[0]", kFifth, "value"), "Expected a Boolean but found a string instead."},
      {"a deep child before a failing sibling", nodeDecode,
       chain(kLimit,
             [&](int i) {
               // This sibling is faulty because 1.5 is no integer. It goes unreported here, since
               // the innermost record lacks its label; the next case keeps the deep child intact
               // and expects the error at values[1].value.
               const std::string sibling =
                   R"(,{"key":"i","type":"integer","value":1.5,"required":false,"display_name":"d"})";
               if (i == kHalf) return Level{node(i, kLimit).head, node(i, kLimit).tail, sibling};
               if (i == kLimit - 1) return Level{node(i, kLimit).head, R"("required":false)", ""};
               return node(i, kLimit);
             }),
       Kind::keyNotFound, repeated("values[0]", kLimit - 1, "display_name"),
       "No value associated with key \"display_name\"."},
      {"a failing sibling after a sound deep child", nodeDecode,
       nodes(kLimit, kHalf,
             Level{node(kHalf, kLimit).head, node(kHalf, kLimit).tail,
                   R"(,{"key":"i","type":"integer","value":1.5,"required":false,"display_name":"d"})"}),
       Kind::dataCorrupted, repeated("values[0]", kHalf, "values[1].value"),
       "Parsed JSON number <1.5> does not fit in Int64."},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      testing::runOnStack(testing::kSmallStack, [&] { c.run(c.json); });
      // Reached only if nothing was thrown, which is a failure because every input here is
      // malformed.
      ADD_FAILURE() << "decoded";
    } catch (const DecodingError& e) {
      EXPECT_EQ(e.kind(), c.kind);
      EXPECT_EQ(e.pathString(), c.path);
      EXPECT_EQ(e.debugDescription(), c.description);
    }
  }
}

}  // namespace
}  // namespace velk

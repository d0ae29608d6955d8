/*
 * Pins how the link shortener's parameter tree is read from JSON and written back. Decoding a node
 * looks at its "type" text first, which picks one of six records; that record then reads its own
 * members and its children, so a failure deep in the tree comes back with the full path to the bad
 * key. A record decoded directly skips that choice and keeps whatever type text it finds, and the
 * request parameters are built from such records. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/link_shortener/link_shortener_nodes.hpp>
#include <velk/features/link_shortener/link_shortener_request_parameters.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::fails;
using testing::ok;
using testing::roundTrip;
using Kind = DecodingError::Kind;
using Node = LinkShortenerParamNode;

// The type is judged before the other members are read: an object holding nothing but an empty
// type fails as an unknown type, not for its missing key. Matching is by exact letters, so
// "Boolean" is refused where "boolean" is taken.
TEST(LinkShortenerParamNode, ChosenByItsExactTypeText) {
  // Each text is already in its written form, with no nulls, no extra members and the keys in the
  // record's order, so it serves both as input and as the expected output of the round trip.
  const std::pair<const char*, Node::Kind> cases[] = {
      {R"({"key":"k","type":"array_item","value":"v","required":false,"display_name":"K"})", Node::Kind::arrayItem},
      {R"({"key":"k","type":"array","value":"v","values":[],"required":false,"display_name":"K"})", Node::Kind::array},
      {R"({"key":"k","type":"string","value":"v","required":true,"display_name":"K"})", Node::Kind::string},
      {R"({"key":"k","type":"integer","value":5,"required":true,"display_name":"K"})", Node::Kind::integer},
      {R"({"key":"k","type":"boolean","value":true,"required":true,"display_name":"K"})", Node::Kind::boolean},
      {R"({"key":"k","type":"object","values":[],"required":true,"display_name":"K"})", Node::Kind::object},
  };
  for (auto [json, kind] : cases) {
    SCOPED_TRACE(json);
    EXPECT_EQ(decode<Node>(json).kind(), kind);
    // Written as the record alone, keys in the record's order.
    testing::expectRoundTrip<Node>(json);
  }
  // The record is taken by value because the decoded node is a temporary that is gone at the end
  // of this statement; a reference into it would dangle.
  auto b = std::get<LinkShortenerBooleanParam>(
      decode<Node>(R"({"key":"k","type":"boolean","value":true,"required":true,"display_name":"K"})").value);
  EXPECT_TRUE(b.value);
  // A missing "values" reads as no list at all, which differs from an empty one: "values":[] is
  // kept and written again, while an absent list stays absent.
  EXPECT_EQ(b.values, std::nullopt);

  // Each entry gives the input, the error kind, the path and, where it matters, the exact
  // description. The path is empty when the node itself has the wrong JSON kind, as with the array
  // at the top.
  testing::expectFailures<Node>({
      {R"({"key":"k","type":"Boolean","value":true,"required":true,"display_name":"K"})", Kind::dataCorrupted, "type",
       "Unknown LinkShortenerParamNode type: Boolean"},
      {R"({"type":""})", Kind::dataCorrupted, "type", "Unknown LinkShortenerParamNode type: "},
      // A missing, null or non-string type is the reader's own error.
      {R"({"key":"k","value":true,"required":true,"display_name":"K"})", Kind::keyNotFound, "type"},
      {R"({"type":null})", Kind::valueNotFound, "type"},
      {R"({"type":4})", Kind::typeMismatch, "type"},
      {R"(["boolean"])", Kind::typeMismatch, ""},
      // The chosen record's own failure is the node's.
      {R"({"key":"k","type":"boolean","required":true,"display_name":"K"})", Kind::keyNotFound, "value"},
  });
}

TEST(LinkShortenerParamNode, ChildrenDecodeByTheirOwnTypeAtAnyDepth) {
  // Four levels: a boolean holds an object, the object holds an array, an integer without value
  // and an array item, and the array holds one entry typed "string". Boolean and object children
  // choose their record by type text; array entries do not.
  const std::string json =
      R"({"key":"advanced","type":"boolean","value":false,"values":[)"
      R"({"key":"targeting","type":"object","values":[)"
      R"({"key":"platform","type":"array","values":[)"
      R"({"key":"ios","type":"string","value":"iOS","required":false,"display_name":"iOS"}],)"
      R"("required":false,"display_name":"Platform"},)"
      R"({"key":"limit","type":"integer","required":false,"display_name":"Limit"},)"
      R"({"key":"extra","type":"array_item","value":"x","required":false,"display_name":"X"}],)"
      R"("required":false,"display_name":"Targeting"}],"required":false,"display_name":"Advanced"})";
  testing::expectRoundTrip<Node>(json);
  auto root = std::get<LinkShortenerBooleanParam>(decode<Node>(json).value);
  auto object = std::get<LinkShortenerObjectParam>(root.values->at(0).value);
  // The size is asserted, not just expected, because the lines below index up to the third child.
  ASSERT_EQ(object.values->size(), 3u);
  auto array = std::get<LinkShortenerArrayParam>(object.values->at(0).value);
  // An array's entries are array items by position: "string" stays its text.
  EXPECT_EQ(array.values->at(0), (LinkShortenerArrayItem{"ios", "string", "iOS", "iOS", false}));
  EXPECT_EQ(std::get<LinkShortenerIntegerParam>(object.values->at(1).value).value, std::nullopt);
  // An array item is also a node kind of its own, so it may stand directly below an object and not
  // only inside an array.
  EXPECT_EQ(object.values->at(2).kind(), Node::Kind::arrayItem);

  // The path takes one step per level, counted from zero: in the first case "a" holds "o" at
  // values[0], which holds "x" at values[0], whose type is wrong. No partial tree comes back when
  // a nested child fails.
  testing::expectFailures<Node>({
      {R"({"key":"a","type":"boolean","value":true,"values":[{"key":"o","type":"object","values":[)"
       R"({"key":"x","type":"Array"}],"required":false,"display_name":"O"}],"required":false,"display_name":"A"})",
       Kind::dataCorrupted, "values[0].values[0].type", "Unknown LinkShortenerParamNode type: Array"},
      // One array item without its value fails the whole array node.
      {R"({"key":"d","type":"array","values":[{"key":"a","type":"array_item","value":"a","required":false,)"
       R"("display_name":"A"},{"key":"b","type":"array_item","required":false,"display_name":"B"}],)"
       R"("required":false,"display_name":"D"})",
       Kind::keyNotFound, "values[1].value"},
  });
}

// Here the records are decoded without the node around them, so nothing checks the type text
// against the record. A boolean's value is required, while integer, string and array records do
// without one.
TEST(LinkShortenerParamNode, RecordsKeepTheirTypeAndJsonKinds) {
  // An ok case gives the input and then the text expected back: a null value is left out when
  // written, not written as null. A fraction is dataCorrupted and not typeMismatch, since 1.5 is a
  // number but no integer. An item lacking both "required" and "display_name" reports "required",
  // which fixes the order in which the two are read.
  testing::runCases({
      ok("integer without value", roundTrip<LinkShortenerIntegerParam>(),
         R"({"key":"k","type":"integer","value":null,"required":true,"display_name":"K"})",
         R"({"key":"k","type":"integer","required":true,"display_name":"K"})"),
      ok("extra keys dropped", roundTrip<LinkShortenerStringParam>(),
         R"({"key":"k","type":"string","icon":"i","required":true,"display_name":"K"})",
         R"({"key":"k","type":"string","required":true,"display_name":"K"})"),
      ok("record keeps a foreign type", roundTrip<LinkShortenerStringParam>(),
         R"({"key":"k","type":"boolean","value":"v","required":true,"display_name":"K"})",
         R"({"key":"k","type":"boolean","value":"v","required":true,"display_name":"K"})"),
      ok("object with empty values", roundTrip<LinkShortenerObjectParam>(),
         R"({"key":"k","type":"object","values":[],"required":true,"display_name":"K"})",
         R"({"key":"k","type":"object","values":[],"required":true,"display_name":"K"})"),
      fails("integer from text", roundTrip<LinkShortenerIntegerParam>(),
            R"({"key":"k","type":"integer","value":"5","required":true,"display_name":"K"})", Kind::typeMismatch,
            "value"),
      fails("integer with fraction", roundTrip<LinkShortenerIntegerParam>(),
            R"({"key":"k","type":"integer","value":1.5,"required":true,"display_name":"K"})", Kind::dataCorrupted,
            "value"),
      fails("boolean value null", roundTrip<LinkShortenerBooleanParam>(),
            R"({"key":"k","type":"boolean","value":null,"required":true,"display_name":"K"})", Kind::valueNotFound,
            "value"),
      fails("boolean value as text", roundTrip<LinkShortenerBooleanParam>(),
            R"({"key":"k","type":"boolean","value":"true","required":true,"display_name":"K"})", Kind::typeMismatch,
            "value"),
      fails("required before display name", roundTrip<LinkShortenerArrayItem>(),
            R"({"key":"k","type":"array_item","value":"v"})", Kind::keyNotFound, "required"),
      fails("array values not an array", roundTrip<LinkShortenerArrayParam>(),
            R"({"key":"k","type":"array","values":{},"required":true,"display_name":"K"})", Kind::typeMismatch,
            "values"),
  });

  // A case whose record holds another type text is written with that text,
  // so reading it back picks that text's case.
  auto written = encode(Node::string(LinkShortenerStringParam{"k", "integer", std::nullopt, "K", false}));
  // The record was built without a value so that its text also reads as an integer node; with a
  // text value the decoding would stop at "value" with typeMismatch.
  EXPECT_EQ(decode<Node>(written).kind(), Node::Kind::integer);
}

TEST(LinkShortenerDefinitions, ReadAsTheirNodeRecords) {
  // This node has no value, which suits destination, domain and alias. The advanced definition is
  // read as a boolean record and needs one, hence the second text; the last failure case below
  // passes this node as advanced to show that.
  const std::string node = R"({"key":"k","type":"whatever","required":true,"display_name":"K"})";
  const std::string advanced = R"({"key":"a","type":"boolean","value":true,"required":false,"display_name":"A"})";
  // Definitions ignore the nodes' type texts.
  auto update =
      decode<LinkShortenerUpdateParameters>(R"({"destination":)" + node + R"(,"domain":)" + node + R"(,"alias":)" +
                                            node + R"(,"advanced":)" + advanced + R"(,"link_id":"l"})");
  EXPECT_EQ(update.destination.type, "whatever");
  EXPECT_TRUE(update.advanced.value);
  // The c_str() pointers refer to temporary strings that live until the end of this whole call.
  // Pointers kept in a named table declared beforehand would outlive their strings.
  testing::expectFailures<LinkShortenerUpdateParameters>({
      {(R"({"destination":)" + node + R"(,"alias":)" + node + R"(,"advanced":)" + advanced + "}").c_str(),
       Kind::keyNotFound, "domain"},
      {(R"({"destination":)" + node + R"(,"domain":)" + node + R"(,"alias":)" + node + R"(,"advanced":)" + node + "}")
           .c_str(),
       Kind::keyNotFound, "advanced.value"},
  });
  // The target key is read as an array record, so its choices are array items and the whole
  // definition survives the round trip with its keys in order.
  testing::expectRoundTrip<LinkShortenerGetTargetValuesParameters>(
      R"({"target_key":{"key":"target_key","type":"array","values":[{"key":"c","type":"array_item",)"
      R"("value":"target_key_country","required":false,"display_name":"Country"}],"required":true,)"
      R"("display_name":"Target"}})");
}

}  // namespace
}  // namespace velk

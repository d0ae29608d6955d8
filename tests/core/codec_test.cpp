/*
 * Checks the JSON codec in both directions: text is decoded into small record types and compared
 * with expected values or errors, and values are encoded and compared with exact text. The record
 * macros give each record its key list, which fixes both the presence rule of a key and the order
 * of reading. Expected failures come back as values through decodeError, so a test can compare
 * their kind, path and wording. Tests of the container API go through inspect, which hands a
 * callback the live Decoder of a document by way of a thread-local pointer. The writer tests drive
 * an Encoder call by call and look at its output string between calls, since the moment at which
 * text arrives there is part of what is promised.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/response.hpp>
#include <velk/parts/a2ui_values.hpp>

namespace codec_test {
namespace {

using velk::AnyCodableValue;
using velk::Decoder;
using velk::DecodingError;
using velk::EncodingError;
using Kind = velk::DecodingError::Kind;

// ---------------------------------------------------------------------------
// Small records, one per presence rule, all over one integer key "v".

struct Req {
  std::int64_t v = 0;
};
// A missing key and a null are two different errors here, keyNotFound and valueNotFound; the
// member's initial 0 stands in for neither.
VELK_RECORD(Req, required("v", &Req::v))

struct Opt {
  std::optional<std::int64_t> v;
};
// A missing key and a null both read as an empty member. Writing an empty member leaves the key
// out, so a null that was read does not come back.
VELK_RECORD(Opt, optional("v", &Opt::v))

struct OptNull {
  std::optional<std::int64_t> v;
};
// Reads as Opt does and differs in writing: an empty member gives {"v":null} where Opt gives {}.
VELK_RECORD(OptNull, optionalOrNull("v", &OptNull::v))

struct Def {
  // The initial 0 differs from the 7 in the key list, so a record built in code (writes 0) can be
  // told from one decoded from {} (writes 7).
  std::int64_t v = 0;
};
VELK_RECORD(Def, defaulted("v", &Def::v, 7))

struct NullEmpty {
  // The 9 is a marker. A null has to read as 0, the empty value of an integer, so a 9 in the
  // result would mean the member was left as constructed.
  std::int64_t v = 9;
};
VELK_RECORD(NullEmpty, nullAsEmpty("v", &NullEmpty::v))

struct LenOpt {
  std::optional<std::int64_t> v;
};
// A value of the wrong type or a fraction ends as an empty member, just like a missing key, so the
// reader of this record cannot tell a bad value from none.
VELK_RECORD(LenOpt, lenient("v", &LenOpt::v))

struct LenVal {
  std::int64_t v = 0;
};
// The last argument is the fallback. It differs from the initial 0, so -1 in a result proves that
// the fallback was stored and not that the member was skipped.
VELK_RECORD(LenVal, lenient("v", &LenVal::v, -1))

// Nested records for coding paths.
struct Inner {
  std::int64_t id = 0;
  std::string name;
  // Lets the tests compare whole records in one EXPECT_EQ, nested in optionals and vectors too.
  bool operator==(const Inner&) const = default;
};
// The order of this list matters: "id" is read first, so it is the key reported when both are bad,
// and it is written first.
VELK_RECORD(Inner, required("id", &Inner::id), required("name", &Inner::name))

struct Outer {
  Inner inner;
  std::vector<Inner> items;
  std::map<std::string, Inner> byKey;
  std::optional<Inner> extra;
};
// Holds an Inner in four ways so that each adds its own kind of step to a coding path: inner.id,
// items[1].id, by_key.k.name and extra.name. The member byKey has the JSON key "by_key", which
// shows that paths carry the JSON name and not the member's.
VELK_DECODABLE_RECORD(Outer, required("inner", &Outer::inner), required("items", &Outer::items),
                      required("by_key", &Outer::byKey), optional("extra", &Outer::extra))

// The same two keys listed in opposite orders.
struct AB {
  std::string a;
  std::string b;
};
// Both structs declare their members in the same order, so a different result for AB and BA can
// come from the key list alone.
VELK_DECODABLE_RECORD(AB, required("a", &AB::a), required("b", &AB::b))
struct BA {
  std::string a;
  std::string b;
};
VELK_DECODABLE_RECORD(BA, required("b", &BA::b), required("a", &BA::a))

// A record whose codec is a callback, to drive the container API directly.
struct Probe {};
// Holds the callback that decoding a Probe runs. It does not own the function, which lives in the
// caller of inspect for the length of that call. Being thread-local, it keeps an inspect on one
// thread from running the body of another.
thread_local const std::function<void(const Decoder&)>* probeBody = nullptr;
// Passes the decoder at the root of the document to the current body. The pointer is dereferenced
// without a check, so a Probe has to be decoded through inspect. The Probe itself stays empty;
// results leave through what the body captured.
void velkDecode(const Decoder& d, Probe&) { (*probeBody)(d); }

// Runs body on the root decoder of json. Exceptions from parsing or from the body reach the
// caller. A failing ASSERT inside the body returns from the body alone, and the test that called
// inspect goes on after it.
void inspect(std::string_view json, const std::function<void(const Decoder&)>& body) {
  // Saving the old pointer instead of clearing it afterwards allows a body to call inspect itself:
  // when the inner call ends, the outer body is current again.
  const auto* saved = probeBody;
  probeBody = &body;
  try {
    velk::decode<Probe>(json);
  } catch (...) {
    // The restore has to happen on this road too. The body is often a temporary of the calling
    // expression, and the pointer would otherwise outlive it.
    probeBody = saved;
    throw;
  }
  probeBody = saved;
}

// Gives back the DecodingError thrown while reading json as a T, copied out of the handler so that
// the caller can examine it at leisure. An exception of another type is not caught and fails the
// test that way.
template <class T>
DecodingError decodeError(std::string_view json) {
  try {
    velk::decode<T>(json);
  } catch (const DecodingError& e) {
    return e;
  }
  // ADD_FAILURE records the failure without leaving the function, so a value must still be
  // returned. The placeholder has the kind dataCorrupted and an empty path, which some callers
  // expect, but the test has failed by then anyway.
  ADD_FAILURE() << "decoded without error: " << json;
  return DecodingError(Kind::dataCorrupted, {}, "no error");
}

// ---------------------------------------------------------------------------
// Presence rules

// What reading key "v" gave: a value, absence, or an error of a kind.
struct Absent {};
using Outcome = std::variant<std::int64_t, Absent, Kind>;

// Turns an outcome into text because Absent has no operator==, so two of these variants cannot be
// compared directly. The three forms do not clash: a number prints as digits such as "7", the
// others as words.
std::string describe(const Outcome& o) {
  if (auto* v = std::get_if<std::int64_t>(&o)) return std::to_string(*v);
  if (std::holds_alternative<Absent>(o)) return "absent";
  return std::string(velk::kindName(std::get<Kind>(o)));
}

// Decodes an R and folds the result, or the error, into one Outcome. It serves records with a
// plain integer and records with an optional one, so a single table can hold readers for the
// different rules.
template <class R>
Outcome readV(std::string_view json) {
  try {
    R r = velk::decode<R>(json);
    // For an unparenthesised member access decltype gives the declared type of the member, without
    // a reference, so this comparison picks the branch at compile time. The other branch would not
    // compile for a plain integer, which has no operator*.
    if constexpr (std::is_same_v<decltype(r.v), std::int64_t>) {
      return r.v;
    } else {
      // Both arms are spelled as Outcome because the conditional operator needs one common type,
      // and an integer and Absent have none.
      return r.v ? Outcome(*r.v) : Outcome(Absent{});
    }
  } catch (const DecodingError& e) {
    // Every failure of these records is about key "v".
    EXPECT_EQ(e.pathString(), "v") << json;
    return e.kind();
  }
}

TEST(PresenceRules, ReadMissingNullWrongTypeAndGoodValue) {
  struct Rule {
    const char* name;
    Outcome (*read)(std::string_view);
    // What the five inputs must give, in the order of the inputs below. In the table a bare number
    // picks the integer alternative, and a Kind stands for an error.
    Outcome missing, null, wrongType, badNumber, good;
  };
  const Rule rules[] = {
      {"required", readV<Req>, Kind::keyNotFound, Kind::valueNotFound, Kind::typeMismatch, Kind::dataCorrupted, 5},
      {"optional", readV<Opt>, Absent{}, Absent{}, Kind::typeMismatch, Kind::dataCorrupted, 5},
      {"optionalOrNull", readV<OptNull>, Absent{}, Absent{}, Kind::typeMismatch, Kind::dataCorrupted, 5},
      // Null reads as the default, like a missing key.
      {"defaulted", readV<Def>, 7, 7, Kind::typeMismatch, Kind::dataCorrupted, 5},
      // Null reads as the member's empty value; the key must still be there.
      {"nullAsEmpty", readV<NullEmpty>, Kind::keyNotFound, 0, Kind::typeMismatch, Kind::dataCorrupted, 5},
      {"lenient optional", readV<LenOpt>, Absent{}, Absent{}, Absent{}, Absent{}, 5},
      {"lenient with fallback", readV<LenVal>, -1, -1, -1, -1, 5},
  };
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.name);
    // The missing case uses an object with another key, so absence is tested beside a member that
    // is present. 1.5 has the right JSON type but is not whole, hence dataCorrupted, whereas the
    // quoted "5" is a typeMismatch.
    const std::pair<const char*, const Outcome*> inputs[] = {
        {R"({"other":1})", &rule.missing}, {R"({"v":null})", &rule.null}, {R"({"v":"5"})", &rule.wrongType},
        {R"({"v":1.5})", &rule.badNumber}, {R"({"v":5})", &rule.good},
    };
    for (const auto& [json, expected] : inputs) {
      EXPECT_EQ(describe(rule.read(json)), describe(*expected)) << json;
    }
  }
}

TEST(PresenceRules, Write) {
  EXPECT_EQ(velk::encode(Req{5}), R"({"v":5})");
  EXPECT_EQ(velk::encode(Opt{}), "{}");
  EXPECT_EQ(velk::encode(Opt{5}), R"({"v":5})");
  EXPECT_EQ(velk::encode(OptNull{}), R"({"v":null})");
  EXPECT_EQ(velk::encode(OptNull{5}), R"({"v":5})");
  // Writing puts down what the member holds. The default of 7 plays no part, and a 0 is not left
  // out.
  EXPECT_EQ(velk::encode(Def{}), R"({"v":0})");
  // A default filled in on reading is written like an ordinary value, so {} does not survive a
  // round trip as {}.
  EXPECT_EQ(velk::encode(velk::decode<Def>("{}")), R"({"v":7})");
  // The null is gone once read: the member holds 0 and is written as 0.
  EXPECT_EQ(velk::encode(velk::decode<NullEmpty>(R"({"v":null})")), R"({"v":0})");
  EXPECT_EQ(velk::encode(LenOpt{}), "{}");
  EXPECT_EQ(velk::encode(LenOpt{5}), R"({"v":5})");
  EXPECT_EQ(velk::encode(LenVal{-1}), R"({"v":-1})");
}

TEST(PresenceRules, LenientSwallowsNestedFailures) {
  // The record is local to the test and gets no macro, so its key list is built by hand below and
  // passed straight to decodeRecord.
  struct Holder {
    std::optional<Inner> inner;
    std::vector<std::int64_t> list;
  };
  auto fields =
      std::make_tuple(velk::keys::lenient("inner", &Holder::inner), velk::keys::lenient("list", &Holder::list));
  auto read = [&](std::string_view json) {
    // A fresh Holder for each reading keeps the values of one text from being mistaken for the
    // result of the next.
    Holder h;
    inspect(json, [&](const Decoder& d) { velk::detail::decodeRecord(d, h, fields); });
    return h;
  };
  // Both failures lie one level down: the object lacks its name, and the second list element is a
  // string. The list must come back empty and not as [1], so the elements read before the failure
  // are dropped with it.
  auto h = read(R"({"inner":{"id":1},"list":[1,"x"]})");
  EXPECT_FALSE(h.inner);
  EXPECT_TRUE(h.list.empty());
  h = read(R"({"inner":{"id":1,"name":"n"},"list":[1,2]})");
  EXPECT_EQ(h.inner, (Inner{1, "n"}));
  EXPECT_EQ(h.list, (std::vector<std::int64_t>{1, 2}));
}

// ---------------------------------------------------------------------------
// Errors and coding paths

TEST(CodingPaths, FailuresNestedInObjectsArraysAndMaps) {
  const std::string good = R"({"id":1,"name":"n"})";
  // Builds an Outer document from raw JSON fragments, so that a case can break one place and keep
  // the rest good. The fragment in more goes directly behind the opening brace and has to bring
  // its own trailing comma, as the case with "extra" does.
  auto doc = [&](std::string inner, std::string items, std::string byKey, std::string more = "") {
    return "{" + more + R"("inner":)" + inner + R"(,"items":)" + items + R"(,"by_key":)" + byKey + "}";
  };
  struct Case {
    std::string json;
    Kind kind;
    std::string path;
  };
  // Indices in paths count from 0: with a good first item and {"name":"n"} as the second, the
  // missing key is items[1].id. A value that is itself null or of the wrong type is reported at
  // its own place, such as items[0], and at the root that place is the empty path.
  const Case cases[] = {
      {doc(R"({"id":"1","name":"n"})", "[]", "{}"), Kind::typeMismatch, "inner.id"},
      {doc(R"({"id":1})", "[]", "{}"), Kind::keyNotFound, "inner.name"},
      {doc("null", "[]", "{}"), Kind::valueNotFound, "inner"},
      {doc("[]", "[]", "{}"), Kind::typeMismatch, "inner"},
      {doc(good, "[" + good + R"(,{"name":"n"}])", "{}"), Kind::keyNotFound, "items[1].id"},
      {doc(good, "[" + good + R"(,{"id":1.5,"name":"n"}])", "{}"), Kind::dataCorrupted, "items[1].id"},
      {doc(good, "[null]", "{}"), Kind::valueNotFound, "items[0]"},
      {doc(good, "{}", "{}"), Kind::typeMismatch, "items"},
      {doc(good, "[]", R"({"k":{"id":1,"name":false}})"), Kind::typeMismatch, "by_key.k.name"},
      {doc(good, "[]", "[]"), Kind::typeMismatch, "by_key"},
      {doc(good, "[]", "{}", R"("extra":{"id":2},)"), Kind::keyNotFound, "extra.name"},
      {"[]", Kind::typeMismatch, ""},
      {"null", Kind::valueNotFound, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto e = decodeError<Outer>(c.json);
    EXPECT_EQ(e.kind(), c.kind);
    EXPECT_EQ(e.pathString(), c.path);
  }
}

TEST(CodingPaths, CodingPathHoldsKeysAndIndices) {
  // The root is a list, so the path starts with an index: element 0, its "items", the item at
  // index 1 (the {"id":2} without a name), then the missing key. In the text form a key is set off
  // by a dot while an index follows directly.
  auto e = decodeError<std::vector<Outer>>(
      R"([{"inner":{"id":1,"name":"n"},"items":[{"id":1,"name":"a"},{"id":2}],"by_key":{}}])");
  EXPECT_EQ(e.kind(), Kind::keyNotFound);
  const std::vector<velk::CodingKey> expected{velk::CodingKey::index(0), velk::CodingKey::key("items"),
                                              velk::CodingKey::index(1), velk::CodingKey::key("name")};
  EXPECT_EQ(e.codingPath(), expected);
  EXPECT_EQ(e.pathString(), "[0].items[1].name");
  EXPECT_FALSE(e.codingPath()[1].isIndex());
  EXPECT_EQ(e.codingPath()[2].intValue, 1u);
}

TEST(CodingPaths, WhatIsOneLineWithKindPathAndDescription) {
  // "items" and "by_key" are missing as well, but "inner" stands first in the key list and its
  // failure ends the reading, so the error speaks of inner.name.
  auto nested = decodeError<Outer>(R"({"inner":{"id":1}})");
  EXPECT_EQ(nested.debugDescription(), R"(No value associated with key "name".)");
  EXPECT_EQ(std::string(nested.what()), "keyNotFound at inner.name: " + nested.debugDescription());

  // pathString is empty for the root, which would leave a gap in the sentence, so what() writes
  // <root> in its place.
  auto root = decodeError<Inner>("[1]");
  EXPECT_EQ(std::string(root.what()), "typeMismatch at <root>: " + root.debugDescription());

  // Input quoted in a path or a description never breaks the line.
  auto e = decodeError<std::map<std::string, Inner>>("{\"line\\nbreak\":{\"id\":\"x\"}}");
  // The doubled backslash in the C++ text is a JSON escape, so the decoded key holds a real line
  // break. pathString keeps it raw, while what() writes it as a backslash and an n.
  EXPECT_EQ(e.pathString(), "line\nbreak.id");
  EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << e.what();
  EXPECT_NE(std::string(e.what()).find("line\\nbreak.id"), std::string::npos) << e.what();

  // Every control character, DEL among them, is escaped, in the path and in
  // the description alike; other text, UTF-8 included, stays as it is.
  const struct {
    // Used both as key and as description. Some literals in the table are split in two because a
    // hex escape takes in every hex digit that follows, and the letter b is one. The text with a
    // NUL gives its length, since a string built from a bare pointer would stop there.
    std::string text;
    std::string written;
  } escapes[] = {
      {"a\nb", "a\\nb"},
      {"a\rb", "a\\rb"},
      {"a\tb", "a\\tb"},
      {"a\x7f"
       "b",
       "a\\u007fb"},
      {"a\x01"
       "b",
       "a\\u0001b"},
      {std::string("a\0b", 3), "a\\u0000b"},
      {"a\x1f"
       "b",
       "a\\u001fb"},
      {"a~b \xc3\xa9", "a~b \xc3\xa9"},
  };
  for (const auto& c : escapes) {
    SCOPED_TRACE(c.written);
    // The error is built directly and not by decoding, which puts the same text into the path and
    // the description and lets one expected string check both.
    const velk::DecodingError error(Kind::dataCorrupted, {velk::CodingKey::key(c.text)}, c.text);
    EXPECT_EQ(std::string(error.what()), "dataCorrupted at " + c.written + ": " + c.written);
  }
}

TEST(KeyOrder, FirstFailingKeyInKeyListOrder) {
  // Both values are integers where strings are wanted, and "b" comes first in the text. Reading in
  // text order would report "b" for both types.
  const char* json = R"({"b":1,"a":2})";
  EXPECT_EQ(decodeError<AB>(json).pathString(), "a");
  EXPECT_EQ(decodeError<BA>(json).pathString(), "b");
  // A missing key listed first wins over a wrong key listed later, and the
  // other way round.
  EXPECT_EQ(decodeError<AB>(R"({"b":1})").kind(), Kind::keyNotFound);
  // BA looks at "b" first, finds an integer and stops, so the missing "a" is not noticed.
  EXPECT_EQ(decodeError<BA>(R"({"b":1})").kind(), Kind::typeMismatch);
}

TEST(KeyOrder, UnknownKeysIgnoredAndNeverWritten) {
  // "Name":"N" stands last, so a reader that ignored letter case would give "N" as the name. The
  // unknown "extra" holds nested values, which have to be stepped over as a whole to reach the
  // keys behind it.
  auto v = velk::decode<Inner>(R"({"extra":{"deep":[1,{"x":null}]},"name":"n","ID":9,"id":1,"Name":"N"})");
  EXPECT_EQ(v, (Inner{1, "n"}));
  EXPECT_EQ(velk::encode(v), R"({"id":1,"name":"n"})");
  // Keys match exactly, letter case included; an escaped key is the same key.
  EXPECT_EQ(decodeError<Inner>(R"({"ID":1,"name":"n"})").pathString(), "id");
  EXPECT_EQ(velk::decode<Inner>(R"({"\u0069d":1,"name":"n"})").id, 1);
}

// ---------------------------------------------------------------------------
// Reading rules for scalars

TEST(IntegerRule, Edges) {
  using Result = std::variant<std::int64_t, Kind>;
  // A literal counts as an integer when its exact value is whole and lies in the signed 64-bit
  // range, however it is spelled: 100e-2 is 1, and 922337203685477580.7e1 is exactly 2^63 - 1.
  // 1.0000000000000000001 would round to 1.0 as a double, so it is refused only if the digits
  // themselves are examined. 1e19 is whole but greater than about 9.22e18.
  const std::pair<const char*, Result> cases[] = {
      {"1", 1},
      {"1.0", 1},
      {"1e2", 100},
      {"1E2", 100},
      {"100e-2", 1},
      {"-0", 0},
      {"-0.0", 0},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"1.5", Kind::dataCorrupted},
      {"1e-1", Kind::dataCorrupted},
      {"9223372036854775808", Kind::dataCorrupted},
      {"-9223372036854775809", Kind::dataCorrupted},
      {"18446744073709551615", Kind::dataCorrupted},
      {"18446744073709551616", Kind::dataCorrupted},
      // A fraction or an exponent is judged on the literal's exact value,
      // never on the nearby double (2^53 + 1 reads as 2^53, 2^63 - 1 as 2^63).
      {"9007199254740993.0", 9007199254740993},
      {"9007199254740993e0", 9007199254740993},
      {"90071992547409930e-1", 9007199254740993},
      {"9223372036854775807.0", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808.0", std::numeric_limits<std::int64_t>::min()},
      {"922337203685477580.7e1", std::numeric_limits<std::int64_t>::max()},
      {"0.00e5", 0},
      {"1.0000000000000000001", Kind::dataCorrupted},
      {"9007199254740992.5", Kind::dataCorrupted},
      {"9223372036854775807.5", Kind::dataCorrupted},
      {"9223372036854775808.0", Kind::dataCorrupted},
      {"-9223372036854775809.0", Kind::dataCorrupted},
      {"1e99999999999999999999", Kind::dataCorrupted},
      {"1e-99999999999999999999", Kind::dataCorrupted},
      {"1e19", Kind::dataCorrupted},
      {"1234567890123456789012345", Kind::dataCorrupted},
      {"-1234567890123456789012345", Kind::dataCorrupted},
      {"1e400", Kind::dataCorrupted},
      {R"("1")", Kind::typeMismatch},
      {"true", Kind::typeMismatch},
      {"[1]", Kind::typeMismatch},
      {"null", Kind::valueNotFound},
  };
  for (const auto& [json, expected] : cases) {
    SCOPED_TRACE(json);
    if (auto* v = std::get_if<std::int64_t>(&expected)) {
      EXPECT_EQ(velk::decode<std::int64_t>(json), *v);
    } else {
      EXPECT_EQ(decodeError<std::int64_t>(json).kind(), std::get<Kind>(expected));
    }
  }
}

TEST(IntegerRule, TheErrorQuotesTheNumberAsWritten) {
  // The message must repeat the spelling of the text: 9223372036854775808.0 keeps its ".0" and
  // 1.5e0 its exponent. Printing a parsed value could not bring those back.
  const char* cases[] = {"-9223372036854775809",      "9223372036854775808", "9223372036854775808.0", "1.5e0", "1e400",
                         "12345678901234567890123456"};
  for (const char* literal : cases) {
    SCOPED_TRACE(literal);
    // The 0 in front moves the tested number to index 1, so the expected path [1] also shows that
    // the good element before it was passed.
    const auto e = decodeError<std::vector<std::int64_t>>(std::string("[0,") + literal + "]");
    EXPECT_EQ(e.kind(), Kind::dataCorrupted);
    EXPECT_EQ(e.pathString(), "[1]");
    EXPECT_EQ(e.debugDescription(), std::string("Parsed JSON number <") + literal + "> does not fit in Int64.");
  }
}

// Keys read in key-list order from texts that give them in another: the
// literal of a number read after the reader's cursor has passed it is found
// among the literals marked on the way, negative ones included.
struct Three {
  std::int64_t a = 0;
  double b = 0;
  std::int64_t c = 0;
  bool operator==(const Three&) const = default;
};
// Keys are read as a, b, c. The double between the two integers checks that looking for the
// literal of one number does not upset its neighbours of the other type.
VELK_DECODABLE_RECORD(Three, required("a", &Three::a), required("b", &Three::b), required("c", &Three::c))

TEST(IntegerRule, LiteralsBehindTheCursorReadAsWritten) {
  struct Case {
    const char* json;
    std::variant<Three, std::pair<const char*, const char*>> expected;  // the record, or path and description
  };
  // 9007199254740993 is 2^53 + 1, which no double holds; the nearest one ends in 2. A result
  // ending in 2 would mean that the literal was not found and the parsed double was used. The ".0"
  // makes the parser treat these numbers as fractions in the first place, and the mixed signs
  // cover literals that start with a minus.
  const Case cases[] = {
      // "a" walks past "c" and "b"; "c" is found behind the cursor.
      {R"({"c":9007199254740993.0,"b":-2.5,"a":-9007199254740993.0})",
       Three{-9007199254740993, -2.5, 9007199254740993}},
      {R"({"c":-9007199254740993.0,"x":[-1.0,-2,{"y":-3.5}],"b":-2.5,"a":9007199254740993.0})",
       Three{9007199254740993, -2.5, -9007199254740993}},
      // Among several marked literals, each finds its own.
      {R"({"x":-1.0,"c":-9007199254740995.0,"y":9007199254740997.0,"b":1,"a":2.0})", Three{2, 1.0, -9007199254740995}},
      // The error quotes the literal as written.
      {R"({"c":1.50,"a":2.0,"b":0})", std::pair{"c", "Parsed JSON number <1.50> does not fit in Int64."}},
      {R"({"c":-1.50,"x":-7.0,"a":-2.0,"b":0})", std::pair{"c", "Parsed JSON number <-1.50> does not fit in Int64."}},
      // A number no double holds fails in a Double member read after the
      // cursor passed a negative integral double.
      {R"({"a":-1.0,"c":2.0,"b":1e999})", std::pair{"b", "Parsed JSON number <1e999> does not fit in Double."}},
      {R"({"a":-1.0,"b":-1e999,"c":2.0})", std::pair{"b", "Parsed JSON number <-1e999> does not fit in Double."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    if (const auto* record = std::get_if<Three>(&c.expected)) {
      EXPECT_EQ(velk::decode<Three>(c.json), *record);
    } else {
      // The pair is used for failures: first the path, then the full description. Their kind is
      // dataCorrupted in all of these cases, so the table does not carry it.
      const auto& [path, description] = std::get<std::pair<const char*, const char*>>(c.expected);
      const DecodingError e = decodeError<Three>(c.json);
      EXPECT_EQ(e.kind(), Kind::dataCorrupted);
      EXPECT_EQ(e.pathString(), path);
      EXPECT_EQ(e.debugDescription(), description);
    }
  }
}

TEST(IntegerRule, IntegersBeyond64BitsInsideADocument) {
  // Such integers take a detour through the reader; the other values of the
  // document, strings of digits included, are unaffected, and an integer
  // field still fails at its own path.
  const char* json = R"([1,-9223372036854775809,12345678901234567890123456,9223372036854775807])";
  EXPECT_EQ(decodeError<std::vector<std::int64_t>>(json).pathString(), "[1]");
  EXPECT_EQ(velk::decode<std::vector<double>>(json),
            (std::vector<double>{1.0, -9223372036854775809.0, 12345678901234567890123456.0, 9223372036854775807.0}));
  using Strings = std::map<std::string, std::string>;
  // The digit runs here are a key, a string value and part of a string after an escaped quote.
  // They must come back character for character, so the reader has to keep track of where strings
  // begin and end.
  auto strings =
      velk::decode<Strings>(R"({"12345678901234567890123":"a\"12345678901234567890123","n":"-99999999999999999999"})");
  EXPECT_EQ(strings,
            (Strings{{"12345678901234567890123", "a\"12345678901234567890123"}, {"n", "-99999999999999999999"}}));
  // Here a long number stands beside a string of the same digits. The string passes, and the error
  // belongs to "n", whose value is a number where a string is wanted.
  EXPECT_EQ(decodeError<Strings>(R"({"s":"12345678901234567890123","n":12345678901234567890123})").pathString(), "n");
}

TEST(DoubleRule, AnyNumberThatADoubleHolds) {
  // The expected values are C++ literals with the same digits, so both sides are rounded to the
  // nearest double and plain equality is enough. Integers past 64 bits are welcome here, although
  // the integer rule refuses them.
  const std::pair<const char*, double> cases[] = {
      {"0.1", 0.1},
      {"1", 1.0},
      {"-2.5e-3", -2.5e-3},
      {"9223372036854775808", 9223372036854775808.0},
      {"-9223372036854775809", -9223372036854775809.0},
      {"1234567890123456789012345", 1234567890123456789012345.0},
      {"1e19", 1e19},
      {"5e-324", 5e-324},
      {"1.7976931348623157e308", 1.7976931348623157e308},
  };
  for (const auto& [json, expected] : cases) {
    EXPECT_EQ(velk::decode<double>(json), expected) << json;
  }
  // The kind tells two failures apart: 1e400 is a number, but out of range, so it is
  // dataCorrupted; a quoted number is a value of another type.
  const std::pair<const char*, Kind> failures[] = {
      {"1e400", Kind::dataCorrupted}, {"-1e400", Kind::dataCorrupted}, {R"("1.5")", Kind::typeMismatch},
      {"false", Kind::typeMismatch},  {"null", Kind::valueNotFound},
  };
  for (const auto& [json, kind] : failures) EXPECT_EQ(decodeError<double>(json).kind(), kind) << json;
}

// 2^1024 - 2^970: exactly halfway between the largest double and the first
// power of two beyond it, which rounds up (to even) and so overflows.
constexpr const char* kHalfwayPastMax =
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709633028641669"
    "28879109465555478519404026306574886715058206819089020007083836762738548458177115317644757302700698555713669596228"
    "42914819860834936475292719074168444365510704342711559699508093042880177904174497792";

TEST(DoubleRule, TheEdgesOfTheRangeOfDoubles) {
  // A literal beyond the largest double is dataCorrupted wherever a double
  // field reads it; one below the smallest subnormal reads as zero of its
  // sign. Each is read alone and beside an integer beyond 64 bits, which
  // sends the whole document through the reader's rewrite of literals.
  using Result = std::variant<double, Kind>;
  const double max = std::numeric_limits<double>::max();
  // The smallest subnormal, about 4.94e-324. Half of it is the border between rounding up to it
  // and rounding down to zero: 2.4703282292062328e-324 lies just above and gives tiny, while the
  // same digits ending in 7 lie just below and give 0.
  const double tiny = std::numeric_limits<double>::denorm_min();
  // The halfway number has 309 digits and ends in 2. Keeping 308 of them and adding a 1 gives the
  // integer just below it, which rounds down to the largest double instead of overflowing.
  const std::string halfwayBelow = std::string(kHalfwayPastMax).substr(0, 308) + "1";
  // The exponent alone does not decide the range. 0.0000000001e318 is 1e308 and fits, and a zero
  // stays zero behind an exponent of any size. 1.7976931348623158e308 lies above the largest
  // double but closer to it than the halfway point, so it still reads as that double.
  const std::pair<std::string, Result> cases[] = {
      {"1.7976931348623157e308", max},
      {"1.7976931348623158e308", max},
      {halfwayBelow, max},
      {kHalfwayPastMax, Kind::dataCorrupted},
      {"1.7976931348623159e308", Kind::dataCorrupted},
      {"-1.7976931348623159e308", Kind::dataCorrupted},
      {"1e308", 1e308},
      {"0.0000000001e318", 1e308},
      {"1e309", Kind::dataCorrupted},
      {"-1E+309", Kind::dataCorrupted},
      {"1e99999999999999999999", Kind::dataCorrupted},
      {"0e99999999999999999999", 0.0},
      {"0.000e400", 0.0},
      {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
      {"2.2250738585072009e-308", 2.2250738585072009e-308},
      {"4.9406564584124654e-324", tiny},
      {"2.4703282292062328e-324", tiny},
      {"2.4703282292062327e-324", 0.0},
      {"1e-400", 0.0},
      {"-1e-400", -0.0},
      {"1e-99999999999999999999", 0.0},
  };
  for (const auto& [literal, expected] : cases) {
    SCOPED_TRACE(literal);
    const std::string inDocument = "[" + literal + ",123456789012345678901234567890]";
    if (const double* value = std::get_if<double>(&expected)) {
      // The bits are compared because 0.0 == -0.0 holds, and an ordinary comparison would accept
      // the wrong sign for -1e-400.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(velk::decode<double>(literal)), std::bit_cast<std::uint64_t>(*value));
      const auto both = velk::decode<std::vector<double>>(inDocument);
      // ASSERT instead of EXPECT: the next line indexes the vector, which must not happen if it
      // came back short.
      ASSERT_EQ(both.size(), 2u);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(both[0]), std::bit_cast<std::uint64_t>(*value));
    } else {
      EXPECT_EQ(decodeError<double>(literal).kind(), std::get<Kind>(expected));
      const auto e = decodeError<std::vector<double>>(inDocument);
      EXPECT_EQ(e.kind(), std::get<Kind>(expected));
      EXPECT_EQ(e.pathString(), "[0]");
    }
  }
}

TEST(StrictScalars, NumbersAreNeitherBooleansNorStrings) {
  // There is no conversion between types: 0 and 1 are not Booleans, and neither is the word true
  // in quotes. A null has its own kind, valueNotFound, because a value is missing rather than of
  // the wrong type.
  const std::pair<const char*, Kind> boolCases[] = {
      {"1", Kind::typeMismatch},   {"0", Kind::typeMismatch},  {R"("true")", Kind::typeMismatch},
      {"1.0", Kind::typeMismatch}, {"[]", Kind::typeMismatch}, {"null", Kind::valueNotFound},
  };
  for (const auto& [json, kind] : boolCases) EXPECT_EQ(decodeError<bool>(json).kind(), kind) << json;
  EXPECT_TRUE(velk::decode<bool>("true"));
  EXPECT_FALSE(velk::decode<bool>("false"));

  const std::pair<const char*, Kind> stringCases[] = {
      {"1", Kind::typeMismatch},  {"1.5", Kind::typeMismatch},   {"true", Kind::typeMismatch},
      {"{}", Kind::typeMismatch}, {"null", Kind::valueNotFound},
  };
  for (const auto& [json, kind] : stringCases) EXPECT_EQ(decodeError<std::string>(json).kind(), kind) << json;
}

// ---------------------------------------------------------------------------
// Document-level reading rules

TEST(DuplicateKeys, LastOneWinsAndEarlierValuesAreNotRead) {
  // The first "id" is a string and would fail if it were read, so success proves both halves of
  // the rule: the last value counts, and the earlier one is not even looked at.
  EXPECT_EQ(velk::decode<Inner>(R"({"id":"x","name":"a","id":2})"), (Inner{2, "a"}));
  using Map = std::map<std::string, std::int64_t>;
  EXPECT_EQ(velk::decode<Map>(R"({"a":"x","b":1,"a":2})"), (Map{{"a", 2}, {"b", 1}}));
  inspect(R"({"b":1,"a":2,"b":3})", [](const Decoder& d) {
    // A repeated key keeps the place of its first appearance and takes the value of its last:
    // {"b":1,"a":2,"b":3} lists b before a, with b being 3.
    EXPECT_EQ(d.keys(), (std::vector<std::string_view>{"b", "a"}));
    std::vector<std::pair<std::string, std::int64_t>> seen;
    d.forEachMember([&](std::string_view k, const Decoder& v) { seen.emplace_back(k, v.decodeInt()); });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::int64_t>>{{"b", 3}, {"a", 2}}));
    EXPECT_EQ(d.decode<std::int64_t>("b"), 3);
  });
  // Objects too large to scan take an indexed road with the same results.
  std::string json = "{";
  // Writes k0 to k39 with a string at k3 and k30, which would fail in a map of integers. The text
  // added afterwards repeats k30, k3 and k39 with good numbers, so the map must hold 40 entries
  // and not 43.
  for (int i = 0; i < 40; ++i) json += "\"k" + std::to_string(i) + "\":" + (i == 3 || i == 30 ? "\"x\"" : "0") + ",";
  json += R"("k30":30,"k3":3,"k39":39})";
  auto map = velk::decode<Map>(json);
  EXPECT_EQ(map.size(), 40u);
  EXPECT_EQ(map.at("k3"), 3);
  EXPECT_EQ(map.at("k30"), 30);
  EXPECT_EQ(map.at("k39"), 39);
  inspect(json, [](const Decoder& d) {
    auto keys = d.keys();
    ASSERT_EQ(keys.size(), 40u);
    // The repeats at the end come in the order 30, 3, 39, yet the listing has to run from k0 to
    // k39, since first appearances set the order.
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], std::string("k").append(std::to_string(i)));
  });
}

TEST(ReaderRefusals, InvalidUtf8AndLoneSurrogatesAreDataCorruptedAtRoot) {
  const char* cases[] = {
      "\"\xff\"",                     // not a UTF-8 byte
      "\"\xc0\xaf\"",                 // overlong form
      "\"\xe2\x82\"",                 // truncated sequence
      "\"\xed\xa0\x80\"",             // an encoded surrogate
      "{\"\xff\":1}",                 // in a key
      R"("\ud800")",                  // lone high surrogate
      R"("\udc00")",                  // lone low surrogate
      R"("\ud800\u0041")",            // high surrogate without its low half
      R"(["ok","\udfff"])",           // nested
      R"({"id":1,"name":"\ud83d"})",  // inside a record
  };
  for (const char* json : cases) {
    SCOPED_TRACE(json);
    // Decoding as Inner shows that the text is refused before it is mapped to a type. A plain
    // string would otherwise be a typeMismatch, and {"\xff":1} would be a keyNotFound.
    for (auto e : {decodeError<AnyCodableValue>(json), decodeError<Inner>(json)}) {
      EXPECT_EQ(e.kind(), Kind::dataCorrupted);
      EXPECT_TRUE(e.codingPath().empty());
    }
  }
  // The counterpart to the lone halves above: a high and a low surrogate together form one code
  // point, written as four UTF-8 bytes.
  EXPECT_EQ(velk::decode<std::string>(R"("\ud83d\ude00")"), "\xf0\x9f\x98\x80");
}

TEST(ReaderRefusals, NestingPastTheLimitIsDataCorrupted) {
  // Taken from the library, so the depths below move along if the limit is changed.
  constexpr int kLimit = static_cast<int>(velk::kJsonNestingLimit);
  auto arrays = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // Builds depth nested objects: depth - 1 openings around an innermost {}, so objects(3) is
  // {"a":{"a":{}}}. The depth must be at least 1, because a negative count would turn into a huge
  // string length.
  auto objects = [](int depth) {
    std::string s;
    for (int i = 0; i < depth - 1; ++i) s += R"({"a":)";
    return s + "{}" + std::string(depth - 1, '}');
  };
  // The limit's levels read whatever the innermost value; one more never do.
  auto arraysAround = [](int depth, std::string_view inner) {
    return std::string(depth, '[') + std::string(inner) + std::string(depth, ']');
  };
  // The empty text gives empty arrays, and the scalars show that an innermost value does not count
  // as a level. The long integer also tries the limit on a document with a number beyond 64 bits.
  for (const char* inner : {"", "1", "\"s\"", "null", "12345678901234567890123"}) {
    SCOPED_TRACE(inner);
    // kLimit - 1 brackets and the pair written around inner make exactly kLimit levels. The object
    // form on the next line reaches the same depth, since one object counts as much as one array.
    EXPECT_NO_THROW(velk::decode<AnyCodableValue>(arraysAround(kLimit - 1, std::string("[") + inner + "]")));
    EXPECT_NO_THROW(velk::decode<AnyCodableValue>(R"({"a":)" + arraysAround(kLimit - 1, inner) + "}"));
    EXPECT_EQ(decodeError<AnyCodableValue>(arraysAround(kLimit + 1, inner)).kind(), Kind::dataCorrupted);
    EXPECT_EQ(decodeError<AnyCodableValue>(R"({"a":)" + arraysAround(kLimit, inner) + "}").kind(), Kind::dataCorrupted);
  }
  EXPECT_NO_THROW(velk::decode<AnyCodableValue>(arrays(kLimit)));
  EXPECT_NO_THROW(velk::decode<AnyCodableValue>(objects(kLimit)));
  EXPECT_EQ(decodeError<AnyCodableValue>(arrays(kLimit + 1)).kind(), Kind::dataCorrupted);
  EXPECT_EQ(decodeError<AnyCodableValue>(objects(kLimit + 1)).kind(), Kind::dataCorrupted);
  // The deeper reading leaves the next document at the usual limit.
  EXPECT_NO_THROW(velk::decode<AnyCodableValue>(arraysAround(kLimit, "1")));
  EXPECT_EQ(decodeError<AnyCodableValue>(arrays(kLimit + 1)).kind(), Kind::dataCorrupted);
  // An Inner read from these objects would lack its "id". Getting dataCorrupted instead of
  // keyNotFound shows that the refusal comes before any key is looked up.
  EXPECT_EQ(decodeError<Inner>(objects(5 * kLimit)).kind(), Kind::dataCorrupted);
}

TEST(ReaderRefusals, InvalidJsonIsDataCorruptedAtRoot) {
  // Some of these are close to valid. The string with a tab holds the raw character, which JSON
  // wants escaped, and \x41 is an escape that JSON does not have. "{} {}", "1 2" and "[1]x" begin
  // with a complete value and fail because of what follows it.
  const char* cases[] = {
      "",      " ",        "{",     "[1,]",       R"({"a":1,})", "{'a':1}",   "01",       "1.",
      ".5",    "+1",       "NaN",   "-",          "tru",         "{} {}",     "1 2",      "[1]x",
      "\"abc", "\"a\tb\"", "[1 2]", R"({"a" 1})", "{1:2}",       "\"\\x41\"", "Infinity",
  };
  for (const char* json : cases) {
    SCOPED_TRACE(json);
    for (auto e : {decodeError<Inner>(json), decodeError<AnyCodableValue>(json)}) {
      EXPECT_EQ(e.kind(), Kind::dataCorrupted);
      EXPECT_EQ(e.pathString(), "");
    }
  }
  // An empty view without a pointer (as a NULL text column may give).
  EXPECT_EQ(decodeError<Inner>(std::string_view()).kind(), Kind::dataCorrupted);
  // Embedded NUL bytes are not whitespace.
  EXPECT_EQ(decodeError<AnyCodableValue>(std::string_view("{}\0", 3)).kind(), Kind::dataCorrupted);
}

// ---------------------------------------------------------------------------
// Writing

TEST(Writer, EscapesExactly) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", R"("plain")"},
      {"q\"b\\s/", R"("q\"b\\s/")"},
      {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {"\x7f", "\"\x7f\""},
      {"\xc3\xa9\xf0\x9f\x98\x80", "\"\xc3\xa9\xf0\x9f\x98\x80\""},
      {"", R"("")"},
  };
  for (const auto& [text, json] : cases) {
    EXPECT_EQ(velk::encode(text), json);
    EXPECT_EQ(velk::decode<std::string>(json), text);
  }
  // Keys go through the same escaping as values, again with the slash left alone.
  EXPECT_EQ(velk::encode(std::map<std::string, std::int64_t>{{"a\"/\n", 1}}), (R"({"a\"/\n":1})"));
}

// The writer gathers text in a buffer of a few kilobytes and keeps short
// texts on an inline path: texts of every length around those sizes, plain,
// escaped and outside ASCII, as values and as keys, each following many
// others so that they start at every offset of the buffer.
TEST(Writer, TextsOfEveryLengthWriteWhole) {
  const std::size_t lengths[] = {0, 1, 7, 8, 9, 255, 256, 257, 4095, 4096, 4097, 9000};
  // Makes a text of exactly n bytes. Kind 0 is plain letters. Kind 1 adds a quote or a line break
  // at positions 5, 102, 199 and so on, the quote at odd ones. Kind 2 adds a two-byte character at
  // 3, 64, 125 and so on, where both bytes still fit.
  const auto make = [](std::size_t n, int kind) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
      if (kind == 1 && i % 97 == 5) {
        s += (i % 2 ? '"' : '\n');
      } else if (kind == 2 && i % 61 == 3 && i + 2 <= n) {
        s += "\xc3\xa9";
        // The second byte of the character takes up a position as well; without this step the text
        // would grow longer than n.
        ++i;
      } else {
        s += static_cast<char>('a' + i % 26);
      }
    }
    return s;
  };
  for (int kind = 0; kind < 3; ++kind) {
    for (std::size_t n : lengths) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << ", length " << n);
      const std::string text = make(n, kind);
      std::vector<std::string> list;
      std::map<std::string, std::int64_t> map;
      // Filler strings of 0 to 39 characters shift the start of the next text a little further
      // each round, so that different parts of it meet the edge of the buffer. In the map the
      // filler also keeps the 40 keys distinct.
      for (std::size_t shift = 0; shift < 40; ++shift) {
        list.push_back(std::string(shift, 'x'));
        list.push_back(text);
        map[std::string(shift, 'k') + text] = static_cast<std::int64_t>(shift);
      }
      const std::string json = velk::encode(list);
      EXPECT_EQ(velk::decode<std::vector<std::string>>(json), list);
      EXPECT_EQ(velk::decode<decltype(map)>(velk::encode(map)), map);
      // Kinds 0 and 2 hold nothing that needs escaping, so the text must appear in the output
      // unchanged between its quotes. A round trip alone would not notice needless escapes.
      if (kind != 1) {
        EXPECT_NE(json.find("\"" + text + "\""), std::string::npos);
      }
    }
  }
}

// `out` holds exactly the text written so far once the top-level value is
// complete, when a call throws, and when the encoder is gone, however much
// of it was still gathered in the writer's buffer.
TEST(Writer, OutHoldsTheTextAtEveryPointItIsPromised) {
  const std::string longText(5000, 'z');
  {
    // The encoder adds to what the string already holds, so the words in front must survive.
    std::string out = "kept:";
    velk::Encoder e(out);
    e.beginArray();
    e.string(longText);
    e.integer(1);
    EXPECT_THROW(e.number(std::numeric_limits<double>::infinity()), EncodingError);
    // The text ends directly after the 1. The refused number leaves no comma behind, although a
    // comma would have come before it.
    EXPECT_EQ(out, "kept:[\"" + longText + "\",1");
  }
  {
    std::string out;
    velk::Encoder e(out);
    e.beginObject();
    e.key("a");
    e.integer(2);
    e.key("b");
    EXPECT_THROW(e.string("\xff"), EncodingError);
    // The key was accepted earlier and stays, colon included; nothing of the refused string
    // follows it.
    EXPECT_EQ(out, R"({"a":2,"b":)");
  }
  std::string out;
  {
    velk::Encoder e(out);
    e.string("top");
    // Checked while the encoder still exists: a complete top-level value must be readable without
    // waiting for the destructor.
    EXPECT_EQ(out, R"("top")");
  }
  {
    velk::Encoder e(out);
    e.beginArray();
    e.string(longText);
  }
  // The array was left open on purpose. Destroying the encoder hands over the gathered text but
  // adds no closing bracket, and it lands behind "top" because both encoders wrote to the same
  // string.
  EXPECT_EQ(out, "\"top\"[\"" + longText + "\"");
}

// One record type written through two key tables of the same type: each
// writes its own names, escapes included, though the key texts are prepared
// once per table type.
std::string writeThrough(const Inner& value, std::string_view idKey, std::string_view nameKey) {
  // The key names are run-time arguments, so they cannot influence the type of the tuple: calls
  // with different names give tables of one type. Anything remembered per type would therefore be
  // shared between them.
  const auto fields =
      std::make_tuple(velk::keys::required(idKey, &Inner::id), velk::keys::required(nameKey, &Inner::name));
  std::string out;
  velk::Encoder e(out);
  velk::detail::encodeRecord(e, value, fields);
  // The result is formed before e is destroyed, so the text has to be in out by now. It is,
  // because the record is a complete top-level value.
  return out;
}

TEST(Writer, KeyTablesOfOneTypeWriteTheirOwnKeys) {
  const Inner value{7, "n"};
  EXPECT_EQ(writeThrough(value, "id", "name"), R"({"id":7,"name":"n"})");
  EXPECT_EQ(writeThrough(value, "a\"b", "c/d"), R"({"a\"b":7,"c/d":"n"})");
  // Spells "id" in memory of its own, so the address of the key text differs from that of the
  // literal used before while the characters are equal.
  const std::string built = std::string("i") + "d";
  EXPECT_EQ(writeThrough(value, built, "name"), R"({"id":7,"name":"n"})");
  // Encoding through the record's own key list afterwards shows that the hand-made tables left
  // nothing behind that would change its names.
  EXPECT_EQ(velk::encode(value), R"({"id":7,"name":"n"})");
}

TEST(Writer, DebugBuildsRefuseCallsThatWouldWriteMalformedJson) {
#ifdef NDEBUG
  GTEST_SKIP() << "the encoder checks the order of its calls only in builds without NDEBUG";
#else
  using velk::Encoder;
  struct Case {
    const char* name;
    void (*calls)(Encoder&);
  };
  // In each case the calls before the last one are legal, and the last is the one to be refused.
  // The lambdas capture nothing, so they fit the plain function pointer.
  const Case cases[] = {
      {"value where a key belongs", [](Encoder& e) { e.beginObject(), e.integer(1); }},
      {"key after a key", [](Encoder& e) { e.beginObject(), e.key("a"), e.key("b"); }},
      {"object closed after a key", [](Encoder& e) { e.beginObject(), e.key("a"), e.endObject(); }},
      {"object closed as an array", [](Encoder& e) { e.beginObject(), e.endArray(); }},
      {"array closed as an object", [](Encoder& e) { e.beginArray(), e.endObject(); }},
      {"key in an array", [](Encoder& e) { e.beginArray(), e.key("a"); }},
      {"key at the top level", [](Encoder& e) { e.key("a"); }},
      {"prepared key in an array", [](Encoder& e) { e.beginArray(), e.keyText(R"("a":)"); }},
      {"close with nothing open", [](Encoder& e) { e.endArray(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    Encoder e(out);
    EXPECT_THROW(c.calls(e), std::logic_error);
  }
  // The sequence that wrote {1,"a":"b":] stops at its first wrong call.
  std::string out;
  Encoder e(out);
  e.beginObject();
  EXPECT_THROW(e.integer(1), std::logic_error);
  // The refused call leaves no trace: neither the 1 nor a separator appears after the brace.
  EXPECT_EQ(out, "{");

  // Well-formed sequences, nested containers included, pass.
  std::string good;
  Encoder g(good);
  g.beginObject();
  g.key("a");
  g.beginArray();
  g.beginObject();
  g.endObject();
  // Prepared JSON counts as one array element, so the comma in front of it is the encoder's doing.
  // The expected text further down shows it between {} and [1].
  g.raw("[1]");
  g.endArray();
  g.field("b", std::string("x"));
  g.endObject();
  EXPECT_EQ(good, R"({"a":[{},[1]],"b":"x"})");
#endif
}

// An encoder writes one value: whatever follows the complete top-level value
// is refused in every build, the same way, and writes nothing.
TEST(Writer, EveryBuildRefusesASecondTopLevelValue) {
  using velk::Encoder;
  const std::string longText(5000, 'z');  // past the encoder's own buffer
  struct First {
    const char* name;
    // A plain function pointer takes lambdas without captures only, so the long string is built
    // anew in its lambda instead of using longText.
    void (*calls)(Encoder&);
    std::string text;
  };
  const First firsts[] = {
      {"null", [](Encoder& e) { e.null(); }, "null"},
      {"record",
       [](Encoder& e) {
         e.value(velk::ErrorResponse{"x", "y"});
       },
       R"({"error":"x","message":"y"})"},
      {"array", [](Encoder& e) { e.beginArray(), e.integer(1), e.endArray(); }, "[1]"},
      {"long string", [](Encoder& e) { e.string(std::string(5000, 'z')); }, "\"" + longText + "\""},
  };
  struct Later {
    const char* name;
    void (*call)(Encoder&);
  };
  // Besides real values the list holds calls that would add no value of their own: an empty raw
  // text, keys and closings. They get the same refusal, so the check comes before any look at what
  // the call would write.
  const Later laters[] = {
      {"string", [](Encoder& e) { e.string("z"); }},
      {"escaped string", [](Encoder& e) { e.string("a\n\xc3\xa9"); }},
      {"long string", [](Encoder& e) { e.string(std::string(300, 'z')); }},
      {"integer", [](Encoder& e) { e.integer(1); }},
      {"number", [](Encoder& e) { e.number(1.5); }},
      {"Boolean", [](Encoder& e) { e.boolean(true); }},
      {"null", [](Encoder& e) { e.null(); }},
      {"raw", [](Encoder& e) { e.raw("2"); }},
      {"empty raw", [](Encoder& e) { e.raw(""); }},
      {"object", [](Encoder& e) { e.beginObject(); }},
      {"array", [](Encoder& e) { e.beginArray(); }},
      {"record",
       [](Encoder& e) {
         e.value(velk::ErrorResponse{"a", "b"});
       }},
      {"key", [](Encoder& e) { e.key("k"); }},
      {"prepared key", [](Encoder& e) { e.keyText(R"("k":)"); }},
      {"object closed", [](Encoder& e) { e.endObject(); }},
      {"array closed", [](Encoder& e) { e.endArray(); }},
  };
  for (const auto& first : firsts) {
    for (const auto& later : laters) {
      SCOPED_TRACE(std::string(first.name) + ", then " + later.name);
      std::string out;
      {
        Encoder e(out);
        first.calls(e);
        // Caught by hand rather than with EXPECT_THROW, because the message matters too: it must
        // be the same whichever call came second.
        try {
          later.call(e);
          ADD_FAILURE() << "written: " << out;
        } catch (const std::logic_error& error) {
          EXPECT_STREQ(error.what(), "Encoder: a second value at the top level");
        }
        EXPECT_EQ(out, first.text);
        // Refused again, and still nothing written.
        EXPECT_THROW(later.call(e), std::logic_error);
      }
      // Looked at once more after the encoder is gone, since its destructor could still hand over
      // text gathered from the refused calls.
      EXPECT_EQ(out, first.text);
    }
  }
  // The sequence that wrote {"error":"x","message":"y"},"z".
  std::string out;
  Encoder e(out);
  e.value(velk::ErrorResponse{"x", "y"});
  EXPECT_THROW(e.string("z"), std::logic_error);
  EXPECT_EQ(out, R"({"error":"x","message":"y"})");
  // A value refused for what it holds is not written, and the top level is
  // still free for one.
  std::string retried;
  // A string or number that JSON cannot hold is a different refusal from a second value: it throws
  // EncodingError and does not use up the single top-level place.
  Encoder r(retried);
  EXPECT_THROW(r.string("\xff"), EncodingError);
  EXPECT_THROW(r.number(std::numeric_limits<double>::infinity()), EncodingError);
  r.string("ok");
  EXPECT_EQ(retried, R"("ok")");
}

TEST(Writer, RefusesWhatJsonCannotHold) {
  const double nonFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
  // Tried bare, inside a list and through AnyCodableValue, so that no road to the number writer
  // skips the check.
  for (double d : nonFinite) {
    EXPECT_THROW(velk::encode(d), EncodingError);
    EXPECT_THROW(velk::encode(std::vector<double>{1.0, d}), EncodingError);
    EXPECT_THROW(velk::encode(AnyCodableValue::double_(d)), EncodingError);
  }
  // A byte that is not UTF-8, an overlong form, an encoded surrogate and a truncated sequence.
  // They are tried as a value, as a record member and as a map key, because keys are written by
  // calls of their own.
  const std::string badUtf8[] = {"\xff", "a\xc0\xaf", "\xed\xa0\x80", "\xe2\x82"};
  for (const auto& s : badUtf8) {
    EXPECT_THROW(velk::encode(s), EncodingError);
    EXPECT_THROW(velk::encode(Inner{1, s}), EncodingError);
    EXPECT_THROW(velk::encode(std::map<std::string, std::int64_t>{{s, 1}}), EncodingError);
  }
}

TEST(Writer, DoublesInShortestTextThatReadsBack) {
  // The shorter of the plain and the exponent form is taken, and the plain one on a tie: 100000
  // has six characters against five in 1e+05, 10000 has as many as 1e+04, and 123000 is shorter
  // than 1.23e+05. The ".0" is added to a plain whole number afterwards and does not count in that
  // choice.
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},
      {1e300, "1e+300"},
      {5e-324, "5e-324"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {1.0, "1.0"},
      {-2.5, "-2.5"},
      {123456789.0, "123456789.0"},
      {9007199254740992.0, "9007199254740992.0"},
      {1e21, "1e+21"},
      // An integral double whose shortest form has an exponent keeps it, with
      // no ".0": the exponent already reads back as a double.
      {1e20, "1e+20"},
      {1e15, "1e+15"},
      {100000.0, "1e+05"},
      {123000.0, "123000.0"},
      {10000.0, "10000.0"},
      {0.30000000000000004, "0.30000000000000004"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(velk::encode(value), text);
    // Comparing bits holds the text to the exact double, including the sign of -0.0, which ==
    // would overlook.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(velk::decode<double>(text)), std::bit_cast<std::uint64_t>(value)) << text;
  }
  EXPECT_EQ(velk::encode(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Writer, MapMembersInAscendingKeyOrder) {
  // Ascending means by bytes: the empty key first, the capital B before the small a, "a" before
  // its extension "aa", and the two-byte character last because its first byte is above the ASCII
  // range.
  std::map<std::string, std::int64_t> m{{"b", 1}, {"a", 2}, {"B", 3}, {"aa", 4}, {"", 5}, {"\xc3\xa9", 6}};
  EXPECT_EQ(velk::encode(m), "{\"\":5,\"B\":3,\"a\":2,\"aa\":4,\"b\":1,\"\xc3\xa9\":6}");
  // Members given as z, a and y, b come out sorted at both levels, so the order in the source text
  // is not kept by AnyCodableValue.
  EXPECT_EQ(velk::encode(velk::decode<AnyCodableValue>(R"({"z":1,"a":{"y":2,"b":3}})")),
            R"({"a":{"b":3,"y":2},"z":1})");
}

// ---------------------------------------------------------------------------
// Top-level values

enum class Shade { light, darkGrey };
// Ties each enumerator to its JSON text. The unnamed parameter carries no value; its type lets
// overload resolution find the table that belongs to Shade.
constexpr auto velkEnumTable(Shade) {
  return velk::makeEnumTable<Shade>("Shade", {{Shade::light, "light"}, {Shade::darkGrey, "dark_grey"}});
}

struct Tag {
  // Marks a type whose JSON form is the bare string in rawValue. Unlike Shade, which refuses
  // "dark", it accepts text that is on no list.
  static constexpr bool isOpenStringType = true;
  std::string rawValue;
  bool operator==(const Tag&) const = default;
};

TEST(TopLevel, EnumsOpenStringsListsAndOptionals) {
  EXPECT_EQ(velk::decode<Shade>(R"("dark_grey")"), Shade::darkGrey);
  EXPECT_EQ(velk::encode(Shade::darkGrey), R"("dark_grey")");
  EXPECT_EQ(velk::decode<Tag>(R"("anything")"), Tag{"anything"});
  EXPECT_EQ(velk::encode(Tag{"x/y"}), R"("x/y")");
  EXPECT_EQ(decodeError<Tag>("1").kind(), Kind::typeMismatch);
  EXPECT_EQ(velk::decode<std::vector<Shade>>(R"(["light","dark_grey"])"),
            (std::vector<Shade>{Shade::light, Shade::darkGrey}));
  EXPECT_EQ(decodeError<std::vector<Shade>>(R"(["light","dark"])").pathString(), "[1]");
  EXPECT_EQ(decodeError<std::vector<std::int64_t>>(R"({"0":1})").kind(), Kind::typeMismatch);
  EXPECT_EQ(decodeError<std::vector<std::int64_t>>("null").kind(), Kind::valueNotFound);
  using OptList = std::vector<std::optional<std::int64_t>>;
  // In a list a null keeps its position, so two elements are read and two are written. An optional
  // record member, by contrast, may drop out of the text.
  EXPECT_EQ(velk::decode<OptList>("[1,null]"), (OptList{1, std::nullopt}));
  EXPECT_EQ(velk::encode(OptList{1, std::nullopt}), "[1,null]");
  EXPECT_EQ(velk::decode<std::optional<std::int64_t>>("null"), std::nullopt);
  EXPECT_EQ(velk::encode(std::vector<std::vector<std::int64_t>>{{}, {1}}), "[[],[1]]");
  // The variant writes the alternative it holds with nothing around it, so the text does not say
  // which one it was.
  EXPECT_EQ(velk::encode(std::variant<Inner, Shade>{Shade::light}), R"("light")");
}

// A number where a string, a Boolean, an object or an array is wanted is a
// value of another JSON type whatever its size: the error is the one a small
// integer gets, even for a number that no double holds.
TEST(StrictScalars, ANumberOfAnySizeIsATypeMismatchWhereNoNumberIsWanted) {
  // Several of these have no integer or double form. The type mismatch must be found before an
  // attempt to convert them, or a range error would take its place.
  const std::string numbers[] = {
      "1",
      "-1.5",
      "1e400",
      "-1e400",
      "1e-400",
      "18446744073709551615",                // an unsigned 64-bit integer
      "18446744073709551616",                // 2^64
      "-9223372036854775809",                // below the signed 64-bit range
      "123456789012345678901234567890.5e3",  // beyond 64 bits, with a fraction
      std::string(400, '9'),                 // beyond doubles, as digits
  };
  struct Wanted {
    const char* name;
    // Each entry binds one target type to a function of the same signature, which lets types
    // without a common base share the loop below.
    DecodingError (*fail)(const std::string& json);
    const char* expected;  // what the error names as wanted
  };
  // Each reads a list, so that the error stands below the root.
  const Wanted wanted[] = {
      {"string", [](const std::string& j) { return decodeError<std::vector<std::string>>(j); }, "a string"},
      {"Boolean", [](const std::string& j) { return decodeError<std::vector<std::optional<bool>>>(j); }, "a Boolean"},
      {"optional string", [](const std::string& j) { return decodeError<std::vector<std::optional<std::string>>>(j); },
       "a string"},
      {"record", [](const std::string& j) { return decodeError<std::vector<Inner>>(j); }, "an object"},
      {"list", [](const std::string& j) { return decodeError<std::vector<std::vector<std::int64_t>>>(j); }, "an array"},
      {"map", [](const std::string& j) { return decodeError<std::vector<std::map<std::string, std::int64_t>>>(j); },
       "an object"},
      {"enumeration", [](const std::string& j) { return decodeError<std::vector<Shade>>(j); }, "a string"},
      {"open string", [](const std::string& j) { return decodeError<std::vector<Tag>>(j); }, "a string"},
      {"UUID", [](const std::string& j) { return decodeError<std::vector<velk::UUID>>(j); }, "a string"},
      {"untagged union", [](const std::string& j) { return decodeError<std::vector<velk::A2uiChildren>>(j); },
       "an object"},
  };
  for (const auto& w : wanted) {
    for (const auto& number : numbers) {
      // Cuts the number in the trace to 40 characters, as one of them has 400 digits.
      SCOPED_TRACE(std::string(w.name) + " given " + number.substr(0, 40));
      const DecodingError e = w.fail("[" + number + "]");
      EXPECT_EQ(e.kind(), Kind::typeMismatch) << e.what();
      EXPECT_EQ(e.pathString(), "[0]");
      EXPECT_EQ(e.debugDescription(), std::string("Expected ") + w.expected + " but found a number instead.");
    }
  }
}

// The case of an error answer given a number no double holds for its code:
// the same error as for a small number.
TEST(StrictScalars, AnErrorAnswerGivenAHugeNumberForItsCode) {
  // The error for a plain 1 serves as the yardstick, so the test demands equal wording without
  // spelling it out. The last text puts "error" behind "message", which covers the key in the
  // other position.
  const DecodingError small = decodeError<velk::ErrorResponse>(R"({"error":1,"message":"m"})");
  for (const char* json : {R"({"error":1e400,"message":"m"})", R"({"error":-1e400,"message":"m"})",
                           R"({"message":"m","error":123456789012345678901234567890})"}) {
    SCOPED_TRACE(json);
    const DecodingError e = decodeError<velk::ErrorResponse>(json);
    EXPECT_EQ(e.kind(), Kind::typeMismatch);
    EXPECT_EQ(e.pathString(), "error");
    EXPECT_EQ(e.debugDescription(), small.debugDescription());
    EXPECT_EQ(std::string(e.what()), small.what());
  }
}

// ---------------------------------------------------------------------------
// The container API of hand-written codecs

TEST(ContainerApi, ContainsMemberAndKeys) {
  inspect(R"({"z":null,"a":1,"m":{"x":[true]}})", [](const Decoder& d) {
    // A key with a null is present: contains is true and member gives a decoder for it.
    // decodeIfPresent draws the line elsewhere and treats null and missing alike.
    EXPECT_TRUE(d.contains("z"));
    EXPECT_FALSE(d.contains("Z"));
    ASSERT_TRUE(d.member("z"));
    EXPECT_TRUE(d.member("z")->isNull());
    EXPECT_FALSE(d.member("missing"));
    EXPECT_EQ(d.decodeIfPresent<std::int64_t>("z"), std::nullopt);
    EXPECT_EQ(d.decodeIfPresent<std::int64_t>("missing"), std::nullopt);
    EXPECT_EQ(d.decodeIfPresent<std::int64_t>("a"), 1);
    EXPECT_EQ(d.keys(), (std::vector<std::string_view>{"z", "a", "m"}));
    EXPECT_EQ(d.type(), velk::JsonType::object);

    // The decoder of a member remembers where it stands, so errors raised through it begin with
    // "m" although the calls below name just the last key.
    auto m = d.member("m");
    ASSERT_TRUE(m);
    try {
      m->decode<std::int64_t>("y");
      ADD_FAILURE();
    } catch (const DecodingError& e) {
      EXPECT_EQ(e.kind(), Kind::keyNotFound);
      EXPECT_EQ(e.pathString(), "m.y");
    }
    try {
      // "x" is an array. Asking it for a key is an error at its own path and not simply a false.
      m->member("x")->contains("q");
      ADD_FAILURE();
    } catch (const DecodingError& e) {
      EXPECT_EQ(e.kind(), Kind::typeMismatch);
      EXPECT_EQ(e.pathString(), "m.x");
    }
  });
}

TEST(ContainerApi, AsReDecodesTheSameValue) {
  // A tagged union reads its tag, then the whole object again as the case.
  inspect(R"({"type":"inner","id":3,"name":"n"})", [](const Decoder& d) {
    // Reading the tag does not use up the object; the decoder can start again from the beginning
    // for the case type.
    EXPECT_EQ(d.decode<std::string>("type"), "inner");
    EXPECT_EQ(d.as<Inner>(), (Inner{3, "n"}));
    EXPECT_EQ(d.as<Inner>(), (Inner{3, "n"}));
    EXPECT_EQ(d.as<AnyCodableValue>().kind(), AnyCodableValue::Kind::object);
    EXPECT_EQ(d.as<AnyCodableValue::Object>().size(), 3u);
    // A failed attempt must leave the decoder usable too, which the read of "id" after it
    // confirms.
    EXPECT_THROW(d.as<std::vector<std::int64_t>>(), DecodingError);
    EXPECT_EQ(d.decode<std::int64_t>("id"), 3);
  });
}

TEST(ContainerApi, ForEachElementCarriesIndices) {
  inspect(R"({"items":[10,{"id":1},30]})", [](const Decoder& d) {
    auto items = d.member("items");
    ASSERT_TRUE(items);
    EXPECT_EQ(items->arraySize(), 3u);
    std::vector<std::string> paths;
    // The index is part of the decoder passed to the callback. The path is turned into a string at
    // once, so nothing refers to that decoder after the callback returns.
    items->forEachElement([&](const Decoder& e) { paths.push_back(velk::codingPathString(e.codingPath())); });
    EXPECT_EQ(paths, (std::vector<std::string>{"items[0]", "items[1]", "items[2]"}));
    try {
      items->forEachElement([](const Decoder& e) {
        // Elements that are not objects are let through, so the 10 at index 0 does not throw and
        // the failure comes from the object at index 1, which has no name.
        if (e.type() == velk::JsonType::object) e.as<Inner>();
      });
      ADD_FAILURE();
    } catch (const DecodingError& e) {
      EXPECT_EQ(e.pathString(), "items[1].name");
    }
    try {
      items->forEachElement([](const Decoder& e) {
        // The 30 would trigger the custom error, but the exception from index 1 ends the loop
        // before that element is reached.
        if (e.decodeInt() == 30) e.fail(Kind::dataCorrupted, "custom");
      });
      ADD_FAILURE();
    } catch (const DecodingError& e) {
      EXPECT_EQ(e.pathString(), "items[1]");  // decodeInt on the object fails first
      EXPECT_EQ(e.kind(), Kind::typeMismatch);
    }
    // The root is an object, and asking for its array size throws instead of giving 0.
    EXPECT_THROW(d.arraySize(), DecodingError);
  });
}

TEST(ContainerApi, IntegerValueFollowsTheIntegerRule) {
  inspect(R"([1,1.0,1e2,1.5,9223372036854775808,-9223372036854775809,"1",null])", [](const Decoder& d) {
    std::vector<std::optional<std::int64_t>> got;
    // integerValue answers with nullopt where decodeInt would throw, so the loop gets past bad
    // elements. The first three give 1, 1 and 100; the fraction, the two numbers out of range, the
    // string and the null give nothing.
    d.forEachElement([&](const Decoder& e) { got.push_back(e.integerValue()); });
    EXPECT_EQ(got, (std::vector<std::optional<std::int64_t>>{1, 1, 100, std::nullopt, std::nullopt, std::nullopt,
                                                             std::nullopt, std::nullopt}));
  });
}

// A record holding JSON texts in string members (as a mapper's row holds JSON
// columns), decoded while its own document is still being read.
struct Envelope {
  std::string before;
  Inner payload;
  std::vector<Envelope> children;
  std::string after;
};
void velkDecode(const Decoder& d, Envelope& out) {
  // A view into the text of the outer document, kept on purpose across the nested decodes below. A
  // nested reader that took over the outer one's storage would change what it shows.
  std::string_view before = d.member("before")->decodeStringView();
  // The member is a JSON text inside a string, so it is decoded twice: first to plain text, then
  // as a document of its own. The temporary text lives until the end of the statement, which
  // covers the nested decode.
  out.payload = velk::decode<Inner>(d.decode<std::string>("payload"));
  if (auto texts = d.decodeIfPresent<std::vector<std::string>>("children")) {
    // Each child is again a complete document, so this calls back into the same function with one
    // more reader active. The recursion ends at an envelope whose children are missing or empty.
    for (const auto& text : *texts) out.children.push_back(velk::decode<Envelope>(text));
  }
  // A view into this document taken before the nested decodes still reads,
  // and the remaining keys decode.
  out.before = std::string(before);
  out.after = d.decode<std::string>("after");
}

std::string envelopeText(std::string before, const std::string& payload, std::vector<std::string> children = {}) {
  // Children arrive as finished JSON texts and are stored as strings, so each level of nesting
  // escapes their quotes once more. "after" is derived from before: "top" gives "top-after", which
  // lets a test see that a record was read to its end.
  AnyCodableValue::Array texts;
  for (auto& c : children) texts.push_back(AnyCodableValue::string(std::move(c)));
  return velk::encode(AnyCodableValue::object({{"before", AnyCodableValue::string(before)},
                                               {"payload", AnyCodableValue::string(payload)},
                                               {"children", AnyCodableValue::array(std::move(texts))},
                                               {"after", AnyCodableValue::string(before + "-after")}}));
}

TEST(ContainerApi, NestedDecodeInsideADecode) {
  const std::string one = velk::encode(Inner{1, "one"});
  const std::string two = velk::encode(Inner{2, "two"});
  const std::string leaf = envelopeText("leaf", two);

  // A failure inside a nested document is that document's error; the outer
  // reading stops with it and the next decode starts clean.
  auto broken = envelopeText("top", one, {leaf, envelopeText("bad", R"({"id":1})")});
  // The second child's payload has no name. The path is just "name", without a trace of children
  // or their index, because the nested text was decoded from its own root.
  auto e = decodeError<Envelope>(broken);
  EXPECT_EQ(e.kind(), Kind::keyNotFound);
  EXPECT_EQ(e.pathString(), "name");

  // Three readers deep at the far end: top holds leaf and mid, and mid holds a leaf of its own.
  // The checks on "after" matter most, since that key is read when the nested decodes are done.
  auto env = velk::decode<Envelope>(envelopeText("top", one, {leaf, envelopeText("mid", two, {leaf})}));
  EXPECT_EQ(env.before, "top");
  EXPECT_EQ(env.after, "top-after");
  EXPECT_EQ(env.payload, (Inner{1, "one"}));
  ASSERT_EQ(env.children.size(), 2u);
  EXPECT_EQ(env.children[0].before, "leaf");
  EXPECT_EQ(env.children[0].payload, (Inner{2, "two"}));
  EXPECT_EQ(env.children[1].after, "mid-after");
  ASSERT_EQ(env.children[1].children.size(), 1u);
  EXPECT_EQ(env.children[1].children[0].after, "leaf-after");
}

// A record whose decode reads a large JSON text from one of its members: the
// nested document's parser is released afterwards, the outer one stays.
struct BigHolder {
  std::string head;
  std::size_t bigSize = 0;
  std::string tail;
};
void velkDecode(const Decoder& d, BigHolder& out) {
  std::string_view head = d.member("head")->decodeStringView();
  // The member holds a quoted JSON text, so decoding it once more strips the quotes, and the size
  // is that of the inner string. Only the size is kept, to keep the record small.
  out.bigSize = velk::decode<std::string>(d.decode<std::string>("big")).size();
  out.head = std::string(head);
  out.tail = d.decode<std::string>("tail");
}

TEST(ContainerApi, LargeNestedDocumentLeavesTheOuterOneIntact) {
  // 9u << 20 is 9,437,184 characters, encoded here once and wrapped in quotes a second time when
  // the outer document is written.
  const std::string big = velk::encode(std::string(9u << 20, 'x'));
  const std::string json = velk::encode(AnyCodableValue::object({{"head", AnyCodableValue::string("h")},
                                                                 {"big", AnyCodableValue::string(big)},
                                                                 {"tail", AnyCodableValue::string("t")}}));
  // The second round starts after a large nested document has come and gone, so it checks that the
  // thread can decode the same text again.
  for (int round = 0; round < 2; ++round) {
    auto v = velk::decode<BigHolder>(json);
    EXPECT_EQ(v.head, "h");
    EXPECT_EQ(v.bigSize, 9u << 20);
    EXPECT_EQ(v.tail, "t");
  }
}

TEST(Threads, DecodesRunConcurrently) {
  const std::string one = velk::encode(Inner{1, "one"});
  const std::string text = envelopeText("top", one, {envelopeText("leaf", one)});
  std::vector<std::thread> threads;
  // Counted by four threads at once, hence atomic. The threads make no test assertions of their
  // own; the total is judged after they are done.
  std::atomic<int> good{0};
  for (int t = 0; t < 4; ++t) {
    // Captures by reference: text and good must outlive the threads, which the joins below ensure.
    // Each decode opens nested ones, so the threads overlap while several readers are active on
    // each.
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        auto env = velk::decode<Envelope>(text);
        if (env.children.size() == 1 && env.children[0].payload == Inner{1, "one"} && env.after == "top-after") ++good;
      }
    });
  }
  for (auto& th : threads) th.join();
  // Four threads with 200 rounds each make 800; a single wrong result lowers the count.
  EXPECT_EQ(good.load(), 800);
}

}  // namespace
}  // namespace codec_test

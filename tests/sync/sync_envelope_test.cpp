/*
 * Exercises the generic sync containers with a minimal row type, to show that they work for
 * whatever row has decode and encode functions. It checks three things: whether optional lists
 * keep absent apart from empty, which keys each shape demands, and which keys are written back.
 * The mutation shapes look alike but name their keys differently, so much of the table is about
 * one shape refusing the other's text.
 */
#include <gtest/gtest.h>
#include <functional>

#include <velk/sync/sync_envelope.hpp>

namespace velk {
namespace {

struct Row {
  std::string name;
  bool operator==(const Row&) const = default;
};
// Both functions stand beside Row so that the templates can find them by argument-dependent
// lookup; moved to an unrelated namespace, they would not be seen.
void velkDecode(const Decoder& d, Row& out) { out.name = d.decode<std::string>("name"); }
void velkEncode(Encoder& e, const Row& v) {
  e.beginObject();
  e.field("name", v.name);
  e.endObject();
}

TEST(ClientTableState, AbsentAndEmptyListsDiffer) {
  // An unset list writes no key, while a set but empty one writes [].
  EXPECT_EQ(encode(ClientTableState<Row>{}), "{}");
  EXPECT_EQ(encode(ClientTableState<Row>{.localIds = std::vector<ClientLocalId>{},
                                         .upserted = std::vector<Row>{},
                                         .deleted = std::vector<DeletedRow>{}}),
            R"({"local_ids":[],"upserted":[],"deleted":[]})");
  // Null and a missing key both leave the optional unset: deleted is null here and localIds is not
  // mentioned.
  auto decoded = decode<ClientTableState<Row>>(R"({"deleted":null,"upserted":[{"name":"a"}]})");
  EXPECT_FALSE(decoded.localIds);
  EXPECT_FALSE(decoded.deleted);
  ASSERT_TRUE(decoded.upserted);
  EXPECT_EQ(decoded.upserted->at(0).name, "a");
  EXPECT_EQ(encode(ClientLocalIdsState{}), "{}");
}

TEST(SyncEnvelope, RequiredKeysAndShapes) {
  struct Case {
    const char* json;
    bool ok;
    // Hides the decoded type, so that one table can hold cases for several shapes.
    std::function<void(std::string_view)> decodeIt;
  };
  // The lambdas discard the result, as only success or failure counts here.
  auto tso = [](std::string_view j) { decode<TableSyncOutput<Row>>(j); };
  auto deletedRow = [](std::string_view j) { decode<DeletedRow>(j); };
  auto baseTable = [](std::string_view j) { decode<BaseTable>(j); };
  auto localIds = [](std::string_view j) { decode<ClientLocalIdsMutation>(j); };
  // An empty deleted_at passes because the key is present.
  const Case cases[] = {
      {R"({"upserted":[]})", false, tso},
      {R"({"upserted":[],"deleted":[]})", true, tso},
      {R"({"id":"abc"})", false, deletedRow},
      {R"({"id":"abc","deleted_at":"","created_at":"x"})", true, deletedRow},
      {R"({"id":"abc","updated_at":"t"})", false, baseTable},
      {R"({"id":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","updated_at":"t"})", true, baseTable},
      {R"({"local_ids":[]})", false, localIds},
      {R"({"localIDs":[]})", true, localIds},
      // A decoder of one mutation shape fails on the deleted rows of the other.
      {R"({"upserted":[],"deleted":[{"id":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","updated_at":"t"}]})", false, tso},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    if (c.ok) {
      EXPECT_NO_THROW(c.decodeIt(c.json));
    } else {
      EXPECT_THROW(c.decodeIt(c.json), DecodingError);
    }
  }
  // The reverse clash: an entry that carries deleted_at is refused by a shape whose deleted rows
  // are of the older kind.
  auto older = R"({"upserted":[],"deleted":[{"id":"x","deleted_at":"t"}]})";
  EXPECT_THROW(decode<ClientLocalIdsUpsertMutation>(older), DecodingError);
}

TEST(SyncEnvelope, WritesOnlyItsKeys) {
  // The extra created_at is accepted on input and lost on output.
  auto row = decode<DeletedRow>(R"({"id":"abc","deleted_at":"2024","created_at":"x"})");
  EXPECT_EQ(encode(row), R"({"id":"abc","deleted_at":"2024"})");
  auto base = decode<BaseTable>(R"({"id":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","updated_at":"t"})");
  // A UUID is read in lower case but written in upper case, so the text does not round-trip byte
  // for byte.
  EXPECT_EQ(encode(base), R"({"id":"3F2504E0-4F89-11D3-9A0C-0305E82C3301","updated_at":"t"})");
  EXPECT_EQ(encode(ClientLocalIdsMutation{{{"a", "b"}}}), R"({"localIDs":[{"id":"a","updated_at":"b"}]})");
}

}  // namespace
}  // namespace velk

/*
 * Checks how the V2 and V4 thread rows and the two status enums are read from and written to JSON.
 * V2 ignores the status keys as unknown, whereas V4 requires both and accepts exact raw values
 * only. UUIDs may arrive in lower case but are written in upper case, so inputs use the constants
 * as they stand and expected texts pass them through upper(). The last tests put V4 rows in the
 * sync envelope and check the enums on their own.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include <velk/sync/sync_envelope.hpp>
#include <velk/sync/threads_v2.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectDecodeError;

// These fail the build, not a test run, if either row stops meeting the concept.
static_assert(BaseTableProtocol<ThreadsTableV2>);
static_assert(BaseTableProtocol<ThreadsTableV4>);

// Each id contains letters, so the change to upper case shows in the output, and the three differ,
// so a mix-up of row, project and image ids shows too.
const char* const kA = "aaaaaaaa-0000-4000-8000-000000000001";
const char* const kB = "bbbbbbbb-0000-4000-8000-000000000002";
const char* const kC = "cccccccc-0000-4000-8000-000000000003";

// The result of parse is dereferenced unchecked, so pass only text that is known to be a valid
// UUID.
UUID uuid(const char* text) { return *UUID::parse(text); }
std::string upper(std::string s) {
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF, and plain char may be signed.
  for (auto& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

TEST(ThreadsTableV2Row, InitialiserTakesTheKeyOrder) {
  // Aggregate order: id, name, projectId, imageId, featureId, createdAt, updatedAt.
  ThreadsTableV2 row{uuid(kA), "name", uuid(kB), uuid(kC), "feature", "created", "updated"};
  // An assertion rather than an expectation, since the next lines dereference both optionals and
  // the test must stop if either is empty.
  ASSERT_TRUE(row.projectId && row.imageId);
  EXPECT_EQ(*row.projectId, uuid(kB));
  EXPECT_EQ(*row.imageId, uuid(kC));
  EXPECT_EQ(row.featureId, "feature");
  EXPECT_EQ(row.updatedAt, "updated");
  EXPECT_EQ(encode(row), R"({"id":")" + upper(kA) + R"(","name":"name","project_id":")" + upper(kB) +
                             R"(","image_id":")" + upper(kC) +
                             R"(","feature_id":"feature","created_at":"created","updated_at":"updated"})");
}

TEST(ThreadsTableV2Row, OptionalsAbsentOrNullAndUnknownKeysIgnored) {
  const std::string written = R"({"id":")" + upper(kA) + R"(","feature_id":"f","created_at":"c","updated_at":"u"})";
  const std::string tail = R"("feature_id":"f","created_at":"c","updated_at":"u"})";
  // Three spellings of the same row: optionals missing, optionals null, and extra status keys. All
  // must decode to equal content and so encode to the one text in written, with no nulls and no
  // status keys.
  for (const std::string& json : {
           R"({"id":")" + std::string(kA) + "\"," + tail,
           R"({"id":")" + std::string(kA) + R"(","name":null,"image_id":null,"project_id":null,)" + tail,
           R"({"id":")" + std::string(kA) + R"(","agent_status":"read","thread_status":"done",)" + tail,
       }) {
    SCOPED_TRACE(json);
    auto row = decode<ThreadsTableV2>(json);
    EXPECT_FALSE(row.name);
    EXPECT_FALSE(row.imageId);
    EXPECT_FALSE(row.projectId);
    EXPECT_EQ(encode(row), written);
  }
}

TEST(ThreadsTableV2Row, UuidFields) {
  // Starts with a comma and closes the object, so a case only has to supply the id and the field
  // under test before it.
  const std::string tail = R"(,"feature_id":"f","created_at":"c","updated_at":"u"})";
  auto row = decode<ThreadsTableV2>(R"({"id":")" + std::string(kA) + R"(","project_id":")" + kB + "\"" + tail);
  ASSERT_TRUE(row.projectId);
  EXPECT_EQ(encode(row), R"({"id":")" + upper(kA) + R"(","project_id":")" + upper(kB) + "\"" + tail);
  using K = DecodingError::Kind;
  // Being optional does not make a UUID field lenient: an empty string is not read as absent but
  // fails as dataCorrupted, just like "x" below.
  expectDecodeError<ThreadsTableV2>(R"({"id":")" + std::string(kA) + R"(","project_id":"")" + tail, K::dataCorrupted,
                                    "project_id");
  expectDecodeError<ThreadsTableV2>(R"({"id":")" + std::string(kA) + R"(","image_id":"x")" + tail, K::dataCorrupted,
                                    "image_id");
  // Spells out its own ending because the shared tail already holds a valid feature_id.
  expectDecodeError<ThreadsTableV2>(
      R"({"id":")" + std::string(kA) + R"(","feature_id":12,"created_at":"c","updated_at":"u"})", K::typeMismatch,
      "feature_id");
  expectDecodeError<ThreadsTableV2>(R"({"id":")" + std::string(kA) + R"(","name":3)" + tail, K::typeMismatch, "name");
}

TEST(ThreadsTableV4Row, InitialiserFollowsTheFieldTable) {
  // The order differs from V2: the fourth value is featureId here but imageId there, and imageId
  // now follows the two times. Initialisers can't be carried over from one row type to the other
  // unchanged.
  ThreadsTableV4 row{uuid(kA),
                     "n",
                     uuid(kB),
                     "feature",
                     "created",
                     "updated",
                     uuid(kC),
                     ThreadAgentStatus::awaiting,
                     ThreadStatus::progress};
  EXPECT_EQ(encode(row), R"({"id":")" + upper(kA) + R"(","name":"n","project_id":")" + upper(kB) +
                             R"(","feature_id":"feature","created_at":"created","updated_at":"updated","image_id":")" +
                             upper(kC) + R"(","agent_status":"awaiting","thread_status":"progress"})");
}

TEST(ThreadsTableV4Row, StatusesRoundTripAndAreRequired) {
  // Left without its closing brace, which each tail below supplies. The id is already in upper
  // case so that the encoded row can equal the input text.
  const std::string head = R"({"id":")" + upper(kA) + R"(","feature_id":"f","created_at":"c","updated_at":"u")";
  const std::string json = head + R"(,"agent_status":"awaiting","thread_status":"progress"})";
  auto row = decode<ThreadsTableV4>(json);
  EXPECT_EQ(row.agentStatus, ThreadAgentStatus::awaiting);
  EXPECT_EQ(row.threadStatus, ThreadStatus::progress);
  EXPECT_EQ(encode(row), json);

  using K = DecodingError::Kind;
  struct Case {
    std::string tail;
    K kind;
    const char* path;
  };
  // Matching is by exact case, so "Working" and "WORKING" both fail. Each input spoils one status
  // and keeps the other valid, which leaves no doubt about the path expected.
  const Case cases[] = {
      {R"(,"thread_status":"done"})", K::keyNotFound, "agent_status"},
      {R"(,"agent_status":"read","thread_status":null})", K::valueNotFound, "thread_status"},
      {R"(,"agent_status":"Working","thread_status":"done"})", K::dataCorrupted, "agent_status"},
      {R"(,"agent_status":"WORKING","thread_status":"done"})", K::dataCorrupted, "agent_status"},
      {R"(,"agent_status":"read","thread_status":"Done"})", K::dataCorrupted, "thread_status"},
      {R"(,"agent_status":"read","thread_status":1})", K::typeMismatch, "thread_status"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tail);
    expectDecodeError<ThreadsTableV4>(head + c.tail, c.kind, c.path);
  }
}

TEST(ThreadsTableV4Row, RidesInTheSyncEnvelope) {
  const std::string row =
      R"({"id":")" + std::string(kA) +
      R"(","feature_id":"f","created_at":"c","updated_at":"u","agent_status":"read","thread_status":"todo"})";
  // The deleted entry has the id "x", which is no UUID, and still decodes.
  auto out = decode<TableSyncOutput<ThreadsTableV4>>(R"({"upserted":[)" + row +
                                                     R"(],"deleted":[{"id":"x","deleted_at":"t"}]})");
  ASSERT_EQ(out.upserted.size(), 1u);
  EXPECT_EQ(out.upserted[0].threadStatus, ThreadStatus::todo);
  const std::string bad =
      R"({"id":")" + std::string(kA) +
      R"(","feature_id":"f","created_at":"c","updated_at":"u","agent_status":"read","thread_status":"later"})";
  // The valid row comes first so that the error must carry index 1. One unknown status fails the
  // whole envelope rather than dropping its row.
  expectDecodeError<TableSyncOutput<ThreadsTableV4>>(R"({"upserted":[)" + row + "," + bad + R"(],"deleted":[]})",
                                                     DecodingError::Kind::dataCorrupted, "upserted[1].thread_status");
}

TEST(ThreadStatusEnums, RawValuesAndOrder) {
  // Pins both the set of cases and their order, so adding or moving one needs a change here. The
  // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(allCases<ThreadAgentStatus>(), (std::array{ThreadAgentStatus::working, ThreadAgentStatus::unread,
                                                       ThreadAgentStatus::awaiting, ThreadAgentStatus::read}));
  EXPECT_EQ(allCases<ThreadStatus>(), (std::array{ThreadStatus::todo, ThreadStatus::progress, ThreadStatus::done}));
  for (auto s : allCases<ThreadAgentStatus>()) EXPECT_EQ(fromRawValue<ThreadAgentStatus>(rawValue(s)), s);
  for (auto s : allCases<ThreadStatus>()) EXPECT_EQ(fromRawValue<ThreadStatus>(rawValue(s)), s);
  // An unknown raw value gives an empty result here, whereas decoding the same text in a row
  // raises an error.
  EXPECT_FALSE(fromRawValue<ThreadStatus>("Todo"));
  EXPECT_FALSE(fromRawValue<ThreadAgentStatus>(""));
  EXPECT_EQ(encode(ThreadAgentStatus::unread), R"("unread")");
  EXPECT_EQ(decode<ThreadStatus>(R"("done")"), ThreadStatus::done);
  std::unordered_set<ThreadStatus> set{ThreadStatus::todo, ThreadStatus::todo, ThreadStatus::done};
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace velk

/*
 * Tests the thread file row and the request and answer bodies that sync it. A table of JSON cases
 * fixes what is accepted, and further tests build a request through its fields, compare rows, go
 * past the published limits and read an answer. The full row and the upsert input differ in
 * strictness: the row needs every key and a UUID, the input needs only an id of any text, though
 * whatever else it carries is still checked. The envelope is a template over its payload, so
 * requests and answers share the same "tables" and "thread_files" nesting.
 */
#include <gtest/gtest.h>

#include <velk/sync/thread_files.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// Holds members without braces, so that cases can swap one value or nest the row in a larger body.
const std::string kFile =
    R"("id":"@u","thread_id":"abc","file_id":"f","organization_id":"o","user_id":"u","version":3,)"
    R"("created_by":"agent","is_active":true,"created_at":"c","updated_at":"u")";
// Differs from kFile only in the upper-case id. The thread id stays "abc", since it is plain text
// and is not normalised.
const std::string kFileOut =
    R"("id":"@U","thread_id":"abc","file_id":"f","organization_id":"o","user_id":"u","version":3,)"
    R"("created_by":"agent","is_active":true,"created_at":"c","updated_at":"u")";

// Changes the first match only, so the searched text must first occur at the intended key: "3,"
// hits the version and "true" hits is_active.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // Without a match, find gives npos and replace throws std::out_of_range, so a case cannot pass
  // on text that was left unaltered.
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Each case built from kFile alters a single value, so the expected path can point at that value
// alone.
TEST(ThreadFiles, DecodingTable) {
  const auto file = roundTrip<ThreadFile>();
  const auto upsert = roundTrip<ThreadFilesSyncUpsertInput>();
  const auto deleted = roundTrip<ThreadFilesSyncDeletedInput>();
  const auto table = roundTrip<ThreadFilesSyncTableInput>();
  const auto envelope = roundTrip<ThreadFilesSyncEnvelope<ThreadFilesSyncTableInput>>();
  const std::string emptyTable = R"({"local_ids":[],"upserted":[],"deleted":[]})";
  // The version is judged by its value and not its notation: 3.0 is whole and is written back as
  // 3, 3.5 is dataCorrupted, and "3" in quotes is a typeMismatch. Booleans accept neither 1 nor 0
  // as a substitute. This table's key is local_ids, so the localIDs spelling used by other sync
  // bodies counts as missing.
  runCases({
      ok("a whole file; the thread id is any text", file, "{" + kFile + "}", "{" + kFileOut + "}"),
      fails("the row id must be a UUID", file, "{" + replaced(kFile, "\"@u\"", "\"abc\"") + "}", Kind::dataCorrupted,
            "id"),
      fails("every key is required", file, "{" + replaced(kFile, R"("file_id":"f",)", "") + "}", Kind::keyNotFound,
            "file_id"),
      fails("creators are agent or user", file, "{" + replaced(kFile, "\"agent\"", "\"system\"") + "}",
            Kind::dataCorrupted, "created_by"),
      fails("creators match by case", file, "{" + replaced(kFile, "\"agent\"", "\"AGENT\"") + "}", Kind::dataCorrupted,
            "created_by"),
      fails("a version in a string", file, "{" + replaced(kFile, "3,", "\"3\",") + "}", Kind::typeMismatch, "version"),
      ok("an integral version written as 3.0", file, "{" + replaced(kFile, "3,", "3.0,") + "}", "{" + kFileOut + "}"),
      fails("a fractional version", file, "{" + replaced(kFile, "3,", "3.5,") + "}", Kind::dataCorrupted, "version"),
      fails("is_active 1 is no Boolean", file, "{" + replaced(kFile, "true", "1") + "}", Kind::typeMismatch,
            "is_active"),
      ok("an upsert input with its id alone", upsert, R"({"id":"f1","thread_id":null})", R"({"id":"f1"})"),
      fails("an upsert input needs its id", upsert, R"({"thread_id":"t"})", Kind::keyNotFound, "id"),
      fails("an upsert input checks its creator", upsert, R"({"id":"f1","created_by":"system"})", Kind::dataCorrupted,
            "created_by"),
      fails("an upsert input is strict on Booleans", upsert, R"({"id":"f1","is_active":1})", Kind::typeMismatch,
            "is_active"),
      fails("an upsert input is strict on integers", upsert, R"({"id":"f1","version":"3"})", Kind::typeMismatch,
            "version"),
      ok("a deletion without a time", deleted, R"({"id":"d1"})", R"({"id":"d1"})"),
      ok("a deletion with a time", deleted, R"({"id":"d1","deleted_at":"t"})", R"({"id":"d1","deleted_at":"t"})"),
      ok("an empty table input", table, emptyTable, emptyTable),
      fails("deleted is required", table, R"({"local_ids":[],"upserted":[]})", Kind::keyNotFound, "deleted"),
      fails("deleted may not be null", table, R"({"local_ids":[],"upserted":[],"deleted":null})", Kind::valueNotFound,
            "deleted"),
      fails("localIDs is not local_ids here", table, R"({"localIDs":[],"upserted":[],"deleted":[]})", Kind::keyNotFound,
            "local_ids"),
      ok("an envelope", envelope, R"({"tables":{"thread_files":)" + emptyTable + "}}",
         R"({"tables":{"thread_files":)" + emptyTable + "}}"),
      fails("an envelope without the table", envelope, R"({"tables":{}})", Kind::keyNotFound, "tables.thread_files"),
      fails("one bad element fails the envelope", envelope,
            R"({"tables":{"thread_files":{"local_ids":[{"id":"x"}],"upserted":[],"deleted":[]}}})", Kind::keyNotFound,
            "tables.thread_files.local_ids[0].updated_at"),
  });
}

// Builds a request in steps and shows that only fields that were set reach the JSON.
TEST(ThreadFiles, RequestIsFilledThroughItsFields) {
  ThreadFilesSyncTableInput input{};
  EXPECT_EQ(encode(input), R"({"local_ids":[],"upserted":[],"deleted":[]})");
  input.localIds.push_back({"f0", "t0"});
  ThreadFilesSyncUpsertInput upsert{.id = "f1"};
  EXPECT_EQ(encode(upsert), R"({"id":"f1"})");
  // Setting two of the optional fields adds exactly those two keys, in the encoder's order:
  // version, then created_by.
  upsert.version = 2;
  upsert.createdBy = ThreadFileCreatedBy::user;
  // Lists store copies, so the upsert has to be complete before it is pushed; later changes to the
  // local variable would not reach the request. The same holds for the deletion below.
  input.upserted.push_back(upsert);
  ThreadFilesSyncDeletedInput gone{.id = "f2"};
  gone.deletedAt = "t2";
  input.deleted.push_back(gone);
  // The inner braces build the tables object and the outer ones the envelope; the input is copied
  // in, so it must be filled by now.
  ThreadFilesSyncEnvelope<ThreadFilesSyncTableInput> envelope{{input}};
  EXPECT_EQ(encode(envelope), R"({"tables":{"thread_files":{"local_ids":[{"id":"f0","updated_at":"t0"}],)"
                              R"("upserted":[{"id":"f1","version":2,"created_by":"user"}],)"
                              R"("deleted":[{"id":"f2","deleted_at":"t2"}]}}})");
  EXPECT_EQ((decode<ThreadFilesSyncEnvelope<ThreadFilesSyncTableInput>>(encode(envelope))), envelope);
}

TEST(ThreadFiles, EqualityCoversEveryField) {
  // A direct decode does not go through the case table, so withUuids has to put real ids in place
  // of the "@u" marks first.
  const auto a = decode<ThreadFile>(withUuids("{" + kFile + "}"));
  auto b = a;
  EXPECT_EQ(a, b);
  b.version = 4;
  EXPECT_NE(a, b);
  static_assert(BaseTableProtocol<ThreadFile>);
  // The hash follows the raw string "agent", not the enum's number.
  EXPECT_EQ(std::hash<ThreadFileCreatedBy>{}(ThreadFileCreatedBy::agent), std::hash<std::string_view>{}("agent"));
}

// The limits are constants for callers to consult. Neither encoding nor decoding counts entries,
// so a caller that must stay within them has to split its lists itself.
TEST(ThreadFiles, LimitsArePublishedNotEnforced) {
  static_assert(ThreadFilesSyncLimits::maxLocalIds == 10000 && ThreadFilesSyncLimits::maxUpserted == 500 &&
                ThreadFilesSyncLimits::maxDeleted == 500);
  static_assert(!std::is_default_constructible_v<ThreadFilesSyncLimits>);
  ThreadFilesSyncTableInput input{};
  // One entry over each limit, 10001 ids and 501 upserts, must still pass through JSON unchanged.
  input.localIds.assign(ThreadFilesSyncLimits::maxLocalIds + 1, ClientLocalId{"id", "t"});
  input.upserted.assign(ThreadFilesSyncLimits::maxUpserted + 1, ThreadFilesSyncUpsertInput{.id = "f"});
  EXPECT_EQ(decode<ThreadFilesSyncTableInput>(encode(input)), input);
}

// Uses the envelope with a full row payload instead of the table input. The answer has no
// local_ids key, and its rows are decoded with every key required.
TEST(ThreadFiles, AnswerPayloadIsTheHostsChoice) {
  auto answer = decode<ThreadFilesSyncEnvelope<TableSyncOutput<ThreadFile>>>(
      withUuids(R"({"tables":{"thread_files":{"upserted":[{)" + kFile + R"(}],"deleted":[]}}})"));
  // Stops the test on a wrong count, because the next line indexes element 0 and would read past
  // the end of an empty list.
  ASSERT_EQ(answer.tables.threadFiles.upserted.size(), 1u);
  EXPECT_EQ(answer.tables.threadFiles.upserted[0].createdBy, ThreadFileCreatedBy::agent);
}

}  // namespace
}  // namespace velk

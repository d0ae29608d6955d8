/*
 * Checks the JSON form of the threads sync request and response in both directions: the exact text
 * written, the values read back, and the kind and path of each decoding error. Expected texts are
 * compared as whole strings, so key order and the leaving out of absent optionals are part of what
 * is tested. Two small helpers build threads and requests; the tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <velk/sync/threads_sync.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectDecodeError;

// Sets just the two strings that a minimal thread needs. The other fields keep their defaults,
// which the tests rely on: is_open must come out as false and no optional key may appear.
ThreadsSyncThread thread(std::string id) {
  ThreadsSyncThread t;
  t.id = std::move(id);
  t.createdAt = std::string("c");
  return t;
}

// Leaves the query absent and the other two lists empty, so requests built here differ in their
// upserted list alone.
ThreadsSyncRequestV2 pushing(std::vector<ThreadsSyncThread> upserted) {
  ThreadsSyncRequestV2 request;
  request.tables.kivVelkCoreThreads.upserted = std::move(upserted);
  return request;
}

TEST(ThreadsSyncV2, RequestEncoding) {
  EXPECT_EQ(encode(ThreadsSyncRequestV2{}),
            R"({"tables":{"kiv_velk_core_threads":{"local_ids":[],"upserted":[],"deleted":[]}}})");
  // An empty query is still a query: it is written as "query":"", while the default request above
  // leaves the key out.
  EXPECT_EQ(encode(ThreadsSyncRequestV2{"", {}}),
            R"({"query":"","tables":{"kiv_velk_core_threads":{"local_ids":[],"upserted":[],"deleted":[]}}})");
  // The braces follow the aggregate order: query, then the one table with its local ids, upserted
  // threads and deleted rows. Each string in the thread differs from its neighbours, so two
  // swapped fields would change the text.
  ThreadsSyncRequestV2 full{
      "q", {{{{"l1", "u1"}}, {ThreadsSyncThread{"t", "n", "p", "c", "f", "u", true, "i"}}, {{"d", "at"}}}}};
  EXPECT_EQ(encode(full),
            R"({"query":"q","tables":{"kiv_velk_core_threads":{"local_ids":[{"id":"l1","updated_at":"u1"}],)"
            R"("upserted":[{"id":"t","name":"n","project_id":"p","created_at":"c","feature_id":"f","updated_at":"u",)"
            R"("is_open":true,"image_id":"i"}],"deleted":[{"id":"d","deleted_at":"at"}]}}})");
  // Reading the text back catches a key that is written but not read, which the comparison above
  // can't show.
  EXPECT_EQ(decode<ThreadsSyncRequestV2>(encode(full)), full);
}

TEST(ThreadsSyncV2, MinimalThreadWritesOnlyItsRequiredKeys) {
  EXPECT_EQ(encode(thread("t")), R"({"id":"t","created_at":"c","is_open":false})");
  // An explicit null for an optional must leave the same value as a missing key, and the null is
  // not written back.
  auto t = decode<ThreadsSyncThread>(
      R"({"id":"t","created_at":"c","is_open":false,"updated_at":null,"feature_id":null,"name":null})");
  EXPECT_EQ(t, thread("t"));
  EXPECT_EQ(encode(t), R"({"id":"t","created_at":"c","is_open":false})");
}

TEST(ThreadsSyncV2, AnswerCarriesTextAsReceived) {
  // Neither "yesterday" nor "2024-13-45" is a valid date. Both must pass through as plain strings,
  // so a decoder that parsed or normalised times would fail here. The keys already stand in output
  // order, which lets the last check compare against this same text.
  const std::string json =
      R"({"has_more":true,"tables":{"kiv_velk_core_threads":{"upserted":[{"id":"thread-1","project_id":"p 1",)"
      R"("created_at":"yesterday","is_open":true}],"deleted":[{"id":"42","deleted_at":"2024-13-45"}]}}})";
  auto answer = decode<ThreadsSyncResponseV2>(json);
  EXPECT_TRUE(answer.hasMore);
  EXPECT_EQ(answer.tables.kivVelkCoreThreads.upserted.at(0).projectId, "p 1");
  EXPECT_EQ(answer.tables.kivVelkCoreThreads.deleted.at(0), (ThreadsSyncDeletedRow{"42", "2024-13-45"}));
  EXPECT_EQ(encode(answer), json);
}

TEST(ThreadsSyncV2, DecodingFailures) {
  using K = DecodingError::Kind;
  // One input with the single error it must raise. A missing key gives keyNotFound, a null gives
  // valueNotFound and a wrong JSON type gives typeMismatch; the path joins keys with dots and
  // counts list items from zero.
  struct Case {
    const char* json;
    K kind;
    const char* path;
  };
  // No value is coerced: the number 0 is not taken as false for has_more, nor the string "true" as
  // true for is_open.
  const Case answers[] = {
      {R"({"tables":{"kiv_velk_core_threads":{"upserted":[],"deleted":[]}}})", K::keyNotFound, "has_more"},
      {R"({"has_more":null,"tables":{"kiv_velk_core_threads":{"upserted":[],"deleted":[]}}})", K::valueNotFound,
       "has_more"},
      {R"({"has_more":0,"tables":{"kiv_velk_core_threads":{"upserted":[],"deleted":[]}}})", K::typeMismatch,
       "has_more"},
      {R"({"has_more":false,"tables":{"kiv_velk_core_threads":{"upserted":[]}}})", K::keyNotFound,
       "tables.kiv_velk_core_threads.deleted"},
      {R"({"has_more":false,"tables":{}})", K::keyNotFound, "tables.kiv_velk_core_threads"},
      {R"({"has_more":false,"tables":{"kiv_velk_core_threads":{"upserted":{},"deleted":[]}}})", K::typeMismatch,
       "tables.kiv_velk_core_threads.upserted"},
      {R"({"has_more":false,"tables":{"kiv_velk_core_threads":{"upserted":[],"deleted":[{"id":"d"}]}}})",
       K::keyNotFound, "tables.kiv_velk_core_threads.deleted[0].deleted_at"},
      {R"({"has_more":false,"tables":{"kiv_velk_core_threads":{"upserted":[{"id":"t","created_at":"c",)"
       R"("is_open":"true"}],"deleted":[]}}})",
       K::typeMismatch, "tables.kiv_velk_core_threads.upserted[0].is_open"},
      {R"({"has_more":false,"tables":{"kiv_velk_core_threads":{"upserted":[{"id":"t","is_open":true}],)"
       R"("deleted":[]}}})",
       K::keyNotFound, "tables.kiv_velk_core_threads.upserted[0].created_at"},
  };
  for (const auto& c : answers) {
    // All inputs run through the same check, so the trace is what tells which one failed.
    SCOPED_TRACE(c.json);
    expectDecodeError<ThreadsSyncResponseV2>(c.json, c.kind, c.path);
  }
  const Case requests[] = {
      // Unlike the shared client table state, the three lists are required.
      {R"({"tables":{"kiv_velk_core_threads":{"upserted":[],"deleted":[]}}})", K::keyNotFound,
       "tables.kiv_velk_core_threads.local_ids"},
      {R"({"tables":{"kiv_velk_core_threads":{"local_ids":[{"id":"a"}],"upserted":[],"deleted":[]}}})", K::keyNotFound,
       "tables.kiv_velk_core_threads.local_ids[0].updated_at"},
      {R"({"query":1,"tables":{"kiv_velk_core_threads":{"local_ids":[],"upserted":[],"deleted":[]}}})", K::typeMismatch,
       "query"},
      {R"({"query":"q"})", K::keyNotFound, "tables"},
  };
  // The query may be missing, as in the first two inputs, whose errors name the table instead, but
  // a query of the wrong type still fails.
  for (const auto& c : requests) {
    SCOPED_TRACE(c.json);
    expectDecodeError<ThreadsSyncRequestV2>(c.json, c.kind, c.path);
  }
}

TEST(ThreadsSyncV2, EqualityKeepsListOrderAndAbsence) {
  auto ab = pushing({thread("a"), thread("b")});
  auto ba = pushing({thread("b"), thread("a")});
  EXPECT_NE(ab, ba);
  EXPECT_EQ(ab, decode<ThreadsSyncRequestV2>(encode(ab)));
  ThreadsSyncRequestV2 emptyQuery = ab;
  // Assigning an empty string makes the optional present, so this request no longer equals one
  // whose query was never set.
  emptyQuery.query = "";
  EXPECT_NE(ab, emptyQuery);
  auto named = thread("a");
  named.name = "";
  EXPECT_NE(named, thread("a"));
}

}  // namespace
}  // namespace velk

/*
 * Checks the JSON form of goals and of the requests and answers that sync them. goal() builds a
 * row as it may arrive and goalWritten() the same row as it must be written; the cases compare the
 * two through roundTrip and runCases. Goal rows are read leniently, with unlisted words turned
 * into unknown, while an upsert refuses a status outside the client's own list. Lists in requests
 * and answers are required, and one bad row fails the whole.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <velk/agent/goals.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// Checked at compile time: if Goal stops meeting this concept, the test file no longer builds.
static_assert(BaseTableProtocol<Goal>);

// A goal object with the given "status" and optional-member text.
std::string goal(const std::string& status, const std::string& optionals = "") {
  // The optional text is spliced in before another key, so it must end with a comma unless it is
  // empty. For example, "paused_cause":3, with its final comma keeps the object valid. The status
  // is raw JSON, which lets a case pass null or 1.
  return withUuids(R"({"id":"@u","thread_id":"t","objective":"o","max_runs":5,"status":)" + status +
                   R"(,"is_active":true,"runs_used":1,)" + optionals +
                   R"("active_duration_ms":900,"created_at":"c","updated_at":"u"})");
}

// Unlike goal(), this text has the paused_cause and last_judge_reason keys in all cases, with null
// for no value, and the id in the "@U" form where goal() has "@u".
std::string goalWritten(const std::string& status, const std::string& pausedCause, const std::string& reason) {
  return withUuids(R"({"id":"@U","thread_id":"t","objective":"o","max_runs":5,"status":)" + status +
                   R"(,"is_active":true,"runs_used":1,"paused_cause":)" + pausedCause + R"(,"last_judge_reason":)" +
                   reason + R"(,"active_duration_ms":900,"created_at":"c","updated_at":"u"})");
}

// A missing cause or reason is accepted and written as null, whereas a goal evaluation requires
// both keys.
TEST(Goal, FallbacksAndNullWriting) {
  const auto row = roundTrip<Goal>();
  // The fallback covers only strings: "archived" and "Active" become unknown, but null, a number
  // or a missing key is an error. An unknown status is written as "unknown", an unknown cause as
  // null, even when the input said "unknown" itself. The input with max_runs as text has no status
  // either, so the error at max_runs shows that it is read first.
  runCases({
      ok("no cause and no reason write two nulls", row, goal(R"("active")"),
         goalWritten(R"("active")", "null", "null")),
      ok("an unlisted status reads and writes as unknown", row, goal(R"("archived")"),
         goalWritten(R"("unknown")", "null", "null")),
      ok("a capitalised status is unlisted", row, goal(R"("Active")"), goalWritten(R"("unknown")", "null", "null")),
      ok("a named cause and a reason", row,
         goal(R"("paused")", R"("paused_cause":"judge_failed","last_judge_reason":"r",)"),
         goalWritten(R"("paused")", R"("judge_failed")", R"("r")")),
      ok("an unlisted cause writes null", row, goal(R"("paused")", R"("paused_cause":"tired",)"),
         goalWritten(R"("paused")", "null", "null")),
      ok("the cause \"unknown\" writes null", row, goal(R"("waiting_user")", R"("paused_cause":"unknown",)"),
         goalWritten(R"("waiting_user")", "null", "null")),
      fails("no status", row, withUuids(R"({"id":"@u","thread_id":"t","objective":"o","max_runs":5,"is_active":true})"),
            Kind::keyNotFound, "status"),
      fails("a null status", row, goal("null"), Kind::valueNotFound, "status"),
      fails("a status that is no string", row, goal("1"), Kind::typeMismatch, "status"),
      fails("a cause that is a number", row, goal(R"("paused")", R"("paused_cause":3,)"), Kind::typeMismatch,
            "paused_cause"),
      fails("max_runs as text", row, withUuids(R"({"id":"@u","thread_id":"t","objective":"o","max_runs":"5"})"),
            Kind::typeMismatch, "max_runs"),
      fails("is_active as a number", row,
            withUuids(R"({"id":"@u","thread_id":"t","objective":"o","max_runs":5,"status":"done","is_active":1})"),
            Kind::typeMismatch, "is_active"),
      fails("an id that is no UUID", row, R"({"id":"g1"})", Kind::dataCorrupted, "id"),
  });
  const Goal unlisted = decode<Goal>(goal(R"("x")", R"("paused_cause":"x",)"));
  EXPECT_EQ(unlisted.status, GoalStatus::unknown);
  EXPECT_EQ(unlisted.pausedCause, GoalPausedCause::unknown);
  // Written as null, the unknown cause reads back as no cause.
  EXPECT_EQ(decode<Goal>(encode(unlisted)).pausedCause, std::nullopt);
  // The status keeps its unknown value through a round trip, because it is written as a word and
  // not as null.
  EXPECT_EQ(decode<Goal>(encode(unlisted)).status, GoalStatus::unknown);
}

// Direct construction is strict where decoding a goal is lenient: "Active" gives an empty optional
// here and unknown there.
TEST(Goal, EnumerationsConstructExactly) {
  EXPECT_EQ(fromRawValue<GoalStatus>("unknown"), GoalStatus::unknown);
  EXPECT_EQ(fromRawValue<GoalStatus>("Active"), std::nullopt);
  EXPECT_EQ(rawValue(GoalStatus::waitingUser), "waiting_user");
  EXPECT_EQ(fromRawValue<GoalPausedCause>("unknown"), GoalPausedCause::unknown);
  EXPECT_EQ(fromRawValue<GoalPausedCause>("tired"), std::nullopt);
  EXPECT_EQ(rawValue(GoalPausedCause::unknown), "unknown");
  // The raw value and the encoded value of this one cause differ: rawValue gives "unknown", encode
  // gives null. Code that needs the word must not take it from the JSON.
  EXPECT_EQ(encode(GoalPausedCause::unknown), "null");
  EXPECT_EQ(encode(GoalPausedCause::budget), R"("budget")");
  EXPECT_EQ(encode(GoalStatus::unknown), R"("unknown")");
  // The client's list leaves out "done", so a status that is valid in a goal can be invalid in an
  // upsert.
  EXPECT_EQ(fromRawValue<GoalClientStatus>("done"), std::nullopt);
  // The hash must equal that of the raw text, not that of the underlying number.
  EXPECT_EQ(std::hash<GoalPausedCause>{}(GoalPausedCause::unknown), std::hash<std::string_view>{}("unknown"));
}

TEST(Goal, EqualityAndInitialiserOrder) {
  const auto id = *UUID::parse(kUuidLower);
  // Values are given by position, so the order of the members is part of what is tested. Swapping
  // two members of the same type would still compile, and the comparison with the full text below
  // would catch it.
  const Goal a{id, "t", "o", 5, GoalStatus::paused, true, 2, GoalPausedCause::budget, "r", 900, "c", "u"};
  EXPECT_EQ(encode(a), withUuids(R"({"id":"@U","thread_id":"t","objective":"o","max_runs":5,"status":"paused",)"
                                 R"("is_active":true,"runs_used":2,"paused_cause":"budget","last_judge_reason":"r",)"
                                 R"("active_duration_ms":900,"created_at":"c","updated_at":"u"})"));
  Goal b = a;
  EXPECT_EQ(a, b);
  b.activeDurationMs = 901;
  EXPECT_NE(a, b);
  // The id is plain text here, so "g" is enough, while a Goal needs a UUID.
  const GoalsSyncUpsertInput u1{"g", "t", "o", 5,   GoalClientStatus::cleared, false, 3, GoalPausedCause::user,
                                "r", 7,   "c", "u1"};
  EXPECT_EQ(encode(u1), R"({"id":"g","thread_id":"t","objective":"o","max_runs":5,"status":"cleared",)"
                        R"("is_active":false,"runs_used":3,"paused_cause":"user","last_judge_reason":"r",)"
                        R"("active_duration_ms":7,"created_at":"c","updated_at":"u1"})");
  GoalsSyncUpsertInput u2 = u1;
  u2.updatedAt = "u2";
  EXPECT_NE(u1, u2);
  // Null and absent mean the same for the status of an upsert: the result equals an object in
  // which only the id was set.
  EXPECT_EQ(decode<GoalsSyncUpsertInput>(R"({"id":"g","status":null})"), GoalsSyncUpsertInput{.id = "g"});
  EXPECT_EQ(encode(GoalsSyncUpsertInput{.id = "g"}), R"({"id":"g"})");
}

// In an upsert a key left out and a key written as null are different outputs, so members that are
// not set must not appear.
TEST(GoalsSync, RequestsWriteEveryListAndUpsertsOnlyWhatTheySet) {
  const auto upsert = roundTrip<GoalsSyncUpsertInput>();
  const auto request = roundTrip<GoalsSyncRequest>();
  // The cause shows the difference: "tired" is read as unknown, which counts as set, so the key is
  // written with null; an empty cause drops the key. Statuses have no such fallback, so "done"
  // fails. In the last case the first upsert is valid and the second is not, which gives the path
  // upserted[1].
  runCases({
      ok("an upsert with only an id", upsert, R"({"id":"g","status":null,"objective":null})", R"({"id":"g"})"),
      ok("a present unknown cause writes null", upsert, R"({"id":"g","paused_cause":"tired"})",
         R"({"id":"g","paused_cause":null})"),
      fails("a back-end-only status", upsert, R"({"id":"g","status":"done"})", Kind::dataCorrupted, "status"),
      fails("no id", upsert, R"({"status":"active"})", Kind::keyNotFound, "id"),
      fails("runs given as text", upsert, R"({"id":"g","runs_used":"1"})", Kind::typeMismatch, "runs_used"),
      ok("a request with nothing to send", request,
         R"({"thread_id":"t","tables":{"goals":{"local_ids":[],"upserted":[],"deleted":[]}}})",
         R"({"thread_id":"t","tables":{"goals":{"local_ids":[],"upserted":[],"deleted":[]}}})"),
      ok("a request with rows", request,
         R"({"thread_id":"t","tables":{"goals":{"local_ids":[{"id":"g1","updated_at":"u"}],)"
         R"("upserted":[{"id":"g2","status":"paused"}],"deleted":[{"id":"g3"}]}}})",
         R"({"thread_id":"t","tables":{"goals":{"local_ids":[{"id":"g1","updated_at":"u"}],)"
         R"("upserted":[{"id":"g2","status":"paused"}],"deleted":[{"id":"g3"}]}}})"),
      fails("a request without deletions", request,
            R"({"thread_id":"t","tables":{"goals":{"local_ids":[],"upserted":[]}}})", Kind::keyNotFound,
            "tables.goals.deleted"),
      fails("a bad upsert fails the request", request,
            R"({"thread_id":"t","tables":{"goals":{"local_ids":[],"upserted":[{"id":"a"},{"id":"b",)"
            R"("status":"waiting_user"}],"deleted":[]}}})",
            Kind::dataCorrupted, "tables.goals.upserted[1].status"),
  });
  // The unknown cause, written as null, reads back as none.
  EXPECT_EQ(decode<GoalsSyncUpsertInput>(R"({"id":"g","paused_cause":null})").pausedCause, std::nullopt);
  // The nested braces stand for the tables, the goals table and its three lists; the empty lists
  // must still be written as [].
  const GoalsSyncRequest empty{"t", {{{}, {}, {}}}};
  EXPECT_EQ(encode(empty), R"({"thread_id":"t","tables":{"goals":{"local_ids":[],"upserted":[],"deleted":[]}}})");
}

// Deleted rows differ by direction: a request sends just an id, while an answer must also give
// deleted_at.
TEST(GoalsSync, AnswersFailWholeOnAnyMissingList) {
  const auto answer = roundTrip<GoalsSyncResponse>();
  const std::string goalRow = goal(R"("someday")");
  // The row with status "someday" is accepted and written as unknown, so it also serves as the
  // good first row in the last case, where the null status of the second row fails the answer at
  // upserted[1]. The null has_more is reported although the goals table is missing too, so
  // has_more is read before the tables.
  runCases({
      ok("more waiting, nothing in this answer", answer,
         R"({"has_more":true,"tables":{"goals":{"upserted":[],"deleted":[]}}})",
         R"({"has_more":true,"tables":{"goals":{"upserted":[],"deleted":[]}}})"),
      ok("an unlisted status in a goal is no failure", answer,
         R"({"has_more":false,"tables":{"goals":{"upserted":[)" + goalRow +
             R"(],"deleted":[{"id":"g","deleted_at":"d"}]}}})",
         R"({"has_more":false,"tables":{"goals":{"upserted":[)" + goalWritten(R"("unknown")", "null", "null") +
             R"(],"deleted":[{"id":"g","deleted_at":"d"}]}}})"),
      fails("no deleted list", answer, R"({"has_more":false,"tables":{"goals":{"upserted":[]}}})", Kind::keyNotFound,
            "tables.goals.deleted"),
      fails("a null has_more", answer, R"({"has_more":null,"tables":{}})", Kind::valueNotFound, "has_more"),
      fails("no goals table", answer, R"({"has_more":false,"tables":{}})", Kind::keyNotFound, "tables.goals"),
      fails("a deleted row without its time", answer,
            R"({"has_more":false,"tables":{"goals":{"upserted":[],"deleted":[{"id":"g"}]}}})", Kind::keyNotFound,
            "tables.goals.deleted[0].deleted_at"),
      fails("a bad goal fails the answer", answer,
            R"({"has_more":false,"tables":{"goals":{"upserted":[)" + goalRow + "," + goal("null") +
                R"(],"deleted":[]}}})",
            Kind::valueNotFound, "tables.goals.upserted[1].status"),
  });
}

}  // namespace
}  // namespace velk

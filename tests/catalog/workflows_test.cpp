/*
 * Checks how workflows, their steps and the sync request and response around them are read from
 * and written to JSON. Two constant texts, a bare workflow and a step, act as templates: tests
 * copy them, erase or replace one piece, and decode the result. The constants themselves are never
 * changed, so the tests do not depend on each other. The expected outcomes cover which absent
 * values become null, which are left out, and which fault is reported first.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/catalog/workflows.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// A workflow with every optional absent: eleven nulls, no "web_search", no
// "key".
const std::string kBareWorkflow =
    R"({"id":"w1","workflow_type":"user_generated","title":null,"description":"Daily digest",)"
    R"("schedule_repeat":null,"schedule_time":null,"schedule_minute":null,"schedule_weekday":null,)"
    R"("schedule_day_of_month":null,"new_thread_per_run":true,"creation_thread_id":null,)"
    R"("feature_engine_id":null,"thinking_effort":null,"instructions":null,"status":"pending",)"
    R"("last_run_at":null,"created_at":"c","updated_at":"u"})";

// The bare workflow with the JSON member `member` put in front of "status".
std::string withMember(const std::string& member) {
  std::string text = kBareWorkflow;
  // Text that already has this key ends up with it twice, and the failure cases rely on the later
  // value being the one read. With "schedule_minute":"5" added, the earlier null is overridden and
  // the text value fails.
  return text.insert(text.find(R"("status")"), member + ",");
}

// Spelled in the encoder's member order, so it can be compared directly with encoded output.
const std::string kStep =
    R"({"id":"s1","workflow_id":"w1","step_key":"fetch","display_order":1,"title":null,"description":"d",)"
    R"("created_at":"c","updated_at":"u"})";

TEST(KivoraMastraWorkflow, AbsentOptionalsAreNullExceptWebSearchAndKey) {
  const auto bare = decode<KivoraMastraWorkflow>(kBareWorkflow);
  EXPECT_EQ(encode(bare), kBareWorkflow);
  // Decoding into the generic value keeps null members, so the count covers the eleven nulls and
  // the seven values of the bare workflow.
  EXPECT_EQ(std::get<AnyCodableValue::Object>(decode<AnyCodableValue>(encode(bare)).value).size(), 18u);

  // A missing title reads as absent and is written as null.
  std::string noTitle = kBareWorkflow;
  // 13 is the length of "title":null, with its quotes and comma. The comma has to go as well, or
  // the rest would not be valid JSON.
  noTitle.erase(noTitle.find(R"("title":null,)"), 13);
  EXPECT_EQ(decode<KivoraMastraWorkflow>(noTitle), bare);

  // "web_search": null is absent and left out; false is present.
  EXPECT_EQ(decode<KivoraMastraWorkflow>(withMember(R"("web_search":null)")), bare);
  const auto noWebSearch = decode<KivoraMastraWorkflow>(withMember(R"("web_search":false)"));
  // Compares the optional with false, so an absent value would fail here too.
  EXPECT_EQ(noWebSearch.webSearch, false);
  EXPECT_NE(noWebSearch, bare);
  // The encoder puts web_search at its own place, before "instructions", and not where withMember
  // inserted it. The check therefore searches for the member instead of comparing whole texts.
  EXPECT_NE(encode(noWebSearch).find(R"("web_search":false)"), std::string::npos);

  // Schedule values are carried unchecked.
  const std::string full =
      R"({"id":"w1","workflow_type":"system_public","title":"T","description":"D","schedule_repeat":"weekly",)"
      R"("schedule_time":"25:99","schedule_minute":75,"schedule_weekday":null,"schedule_day_of_month":-3,)"
      R"("new_thread_per_run":false,"creation_thread_id":"t","feature_engine_id":"e","thinking_effort":"x",)"
      R"("web_search":true,"instructions":"i","status":"ready","last_run_at":"l","created_at":"c",)"
      R"("updated_at":"u","key":"digest"})";
  // Time 25:99, minute 75 and day -3 survive, as does a weekly repeat without a weekday. Code that
  // uses these values must check their ranges and combinations itself.
  expectRoundTrip<KivoraMastraWorkflow>(full);
  EXPECT_EQ(decode<KivoraMastraWorkflow>(full).scheduleMinute, 75);
}

TEST(KivoraMastraWorkflow, Failures) {
  std::string noNewThread = kBareWorkflow;
  // 26 is the length of the member with its comma, which has to match the text being searched for.
  noNewThread.erase(noNewThread.find(R"("new_thread_per_run":true,)"), 26);
  // Values outside an enumeration and fractional integers count as corrupted data, while a wrong
  // JSON type is a type mismatch. The replace calls change the first match in the copy, so they
  // depend on "true", "pending" and ":1," first appearing at the member under test.
  expectFailures({
      {"no new_thread_per_run", testing::decoding<KivoraMastraWorkflow>(noNewThread), Kind::keyNotFound,
       "new_thread_per_run"},
      {"an unknown repeat rule", testing::decoding<KivoraMastraWorkflow>(withMember(R"("schedule_repeat":"yearly")")),
       Kind::dataCorrupted, "schedule_repeat"},
      {"a capitalised weekday", testing::decoding<KivoraMastraWorkflow>(withMember(R"("schedule_weekday":"Monday")")),
       Kind::dataCorrupted, "schedule_weekday"},
      {"a minute as text", testing::decoding<KivoraMastraWorkflow>(withMember(R"("schedule_minute":"5")")),
       Kind::typeMismatch, "schedule_minute"},
      {"a fractional minute", testing::decoding<KivoraMastraWorkflow>(withMember(R"("schedule_minute":1.5)")),
       Kind::dataCorrupted, "schedule_minute"},
      {"new_thread_per_run as a number",
       testing::decoding<KivoraMastraWorkflow>(std::string(kBareWorkflow).replace(kBareWorkflow.find("true"), 4, "1")),
       Kind::typeMismatch, "new_thread_per_run"},
      {"a status outside its enumeration",
       testing::decoding<KivoraMastraWorkflow>(
           std::string(kBareWorkflow).replace(kBareWorkflow.find("pending"), 7, "running")),
       Kind::dataCorrupted, "status"},
      {"a step with a fractional display order",
       testing::decoding<KivoraMastraWorkflowStep>(std::string(kStep).replace(kStep.find(":1,"), 3, ":1.5,")),
       Kind::dataCorrupted, "display_order"},
      {"a step without its key", testing::decoding<KivoraMastraWorkflowStep>(R"({"id":"s1","workflow_id":"w1"})"),
       Kind::keyNotFound, "step_key"},
  });
}

TEST(KivoraMastraWorkflowStep, AbsentTitleIsNull) {
  expectRoundTrip<KivoraMastraWorkflowStep>(kStep);
  std::string noTitle = kStep;
  noTitle.erase(noTitle.find(R"("title":null,)"), 13);
  // The missing title is written back as null in its usual place, which makes the output equal to
  // the full step text.
  EXPECT_EQ(encode(decode<KivoraMastraWorkflowStep>(noTitle)), kStep);
}

TEST(KivoraMastraWorkflowsSync, AbsentAndEmptyListsDiffer) {
  const KivoraMastraWorkflowsRequest bare{};
  EXPECT_EQ(encode(bare), R"({"tables":{"workflows":{},"workflow_steps":{}}})");
  // Nulls at both levels, the request's own filters and the lists of a table, read as absent and
  // so give the default request.
  const auto nulls = decode<KivoraMastraWorkflowsRequest>(
      R"({"query":null,"workflow_type":null,"tables":{"workflows":{"local_ids":null,"upserted":null,)"
      R"("deleted":null},"workflow_steps":{}}})");
  EXPECT_EQ(nulls, bare);

  KivoraMastraWorkflowsRequest emptyIds = bare;
  // emplace makes the list present without adding an element, the one difference from the bare
  // request.
  emptyIds.tables.workflows.localIds.emplace();
  EXPECT_EQ(encode(emptyIds), R"({"tables":{"workflows":{"local_ids":[]},"workflow_steps":{}}})");
  EXPECT_EQ(decode<KivoraMastraWorkflowsRequest>(encode(emptyIds)), emptyIds);
  EXPECT_NE(emptyIds, bare);

  // Mixes present and absent lists: the steps table has only upserts, and its other two lists must
  // stay out of the output.
  expectRoundTrip<KivoraMastraWorkflowsRequest>(
      R"({"query":"digest","workflow_type":"system_public","tables":{"workflows":{"local_ids":[{"id":"w0",)"
      R"("updated_at":"t"}],"upserted":[)" +
      kBareWorkflow + R"(],"deleted":[{"id":"w9","deleted_at":"t"}]},"workflow_steps":{"upserted":[)" + kStep + "]}}}");

  const std::string empty = R"({"has_more":false,"tables":{"workflows":{"upserted":[],"deleted":[]},)"
                            R"("workflow_steps":{"upserted":[],"deleted":[]}}})";
  expectRoundTrip<KivoraMastraWorkflowsResponse>(empty);
  // A default response equals one with has_more false and four empty lists. Unlike in the request,
  // these members are required when decoding.
  EXPECT_EQ(decode<KivoraMastraWorkflowsResponse>(empty), KivoraMastraWorkflowsResponse{});
}

// When a text has two faults, the first in the type's key order is reported, whatever the order in
// the text. In {"tables":1} the missing has_more hides the wrong type of tables.
TEST(KivoraMastraWorkflowsSync, FailuresInKeyListOrder) {
  expectFailures({
      // "query" is read before "tables", and "has_more" before "tables".
      {"a bad query before missing tables", testing::decoding<KivoraMastraWorkflowsRequest>(R"({"query":1})"),
       Kind::typeMismatch, "query"},
      {"a bad workflow type before missing tables",
       testing::decoding<KivoraMastraWorkflowsRequest>(R"({"workflow_type":"shared"})"), Kind::dataCorrupted,
       "workflow_type"},
      {"no tables", testing::decoding<KivoraMastraWorkflowsRequest>(R"({"query":"q"})"), Kind::keyNotFound, "tables"},
      {"no step table", testing::decoding<KivoraMastraWorkflowsRequest>(R"({"tables":{"workflows":{}}})"),
       Kind::keyNotFound, "tables.workflow_steps"},
      {"local ids as an object",
       testing::decoding<KivoraMastraWorkflowsRequest>(
           R"({"tables":{"workflows":{"local_ids":{}},"workflow_steps":{}}})"),
       Kind::typeMismatch, "tables.workflows.local_ids"},
      {"a client deletion without its time",
       testing::decoding<KivoraMastraWorkflowsRequest>(
           R"({"tables":{"workflows":{"deleted":[{"id":"w"}]},"workflow_steps":{}}})"),
       Kind::keyNotFound, "tables.workflows.deleted[0].deleted_at"},
      {"has_more missing before bad tables", testing::decoding<KivoraMastraWorkflowsResponse>(R"({"tables":1})"),
       Kind::keyNotFound, "has_more"},
      {"has_more as text", testing::decoding<KivoraMastraWorkflowsResponse>(R"({"has_more":"no","tables":{}})"),
       Kind::typeMismatch, "has_more"},
      {"an output without deletions",
       testing::decoding<KivoraMastraWorkflowsResponse>(
           R"({"has_more":true,"tables":{"workflows":{"upserted":[]},"workflow_steps":{"upserted":[],)"
           R"("deleted":[]}}})"),
       Kind::keyNotFound, "tables.workflows.deleted"},
      {"one bad workflow fails the answer",
       testing::decoding<KivoraMastraWorkflowsResponse>(
           R"({"has_more":true,"tables":{"workflows":{"upserted":[)" +
           std::string(kBareWorkflow).replace(kBareWorkflow.find("pending"), 7, "done") +
           R"(],"deleted":[]},"workflow_steps":{"upserted":[],"deleted":[]}}})"),
       Kind::dataCorrupted, "tables.workflows.upserted[0].status"},
  });
  // Checks the first and last day by text, and the check after the loop confirms that the case
  // list starts with Sunday.
  for (auto [day, text] : {std::pair{KivoraMastraWorkflowWeekday::sunday, "sunday"},
                           std::pair{KivoraMastraWorkflowWeekday::saturday, "saturday"}}) {
    EXPECT_EQ(fromRawValue<KivoraMastraWorkflowWeekday>(text), day);
  }
  EXPECT_EQ(allCases<KivoraMastraWorkflowWeekday>().front(), KivoraMastraWorkflowWeekday::sunday);
  // A new repeat rule has to be counted here as well.
  EXPECT_EQ(allCases<KivoraMastraWorkflowScheduleRepeat>().size(), 5u);
}

}  // namespace
}  // namespace velk

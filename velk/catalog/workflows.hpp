#pragma once

// Workflows: the rows of the "workflows" and "workflow_steps" tables with
// their enumerations, and the sync exchange that carries them both ways.
// Every record has equality (the generic ones where their row type has it);
// enumerations hash by raw value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/catalog/catalog_tables.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

// --- rows --------------------------------------------------------------------

enum class KivoraMastraWorkflowType { systemPublic, userGenerated };
constexpr auto velkEnumTable(KivoraMastraWorkflowType) {
  return detail::providerKindTable<KivoraMastraWorkflowType>("KivoraMastraWorkflowType");
}

enum class KivoraMastraWorkflowStatus { pending, ready };
constexpr auto velkEnumTable(KivoraMastraWorkflowStatus) {
  using enum KivoraMastraWorkflowStatus;
  return makeEnumTable<KivoraMastraWorkflowStatus>("KivoraMastraWorkflowStatus",
                                                   {{pending, "pending"}, {ready, "ready"}});
}

enum class KivoraMastraWorkflowScheduleRepeat { hourly, daily, weekdays, weekly, monthly };
constexpr auto velkEnumTable(KivoraMastraWorkflowScheduleRepeat) {
  using enum KivoraMastraWorkflowScheduleRepeat;
  return makeEnumTable<KivoraMastraWorkflowScheduleRepeat>(
      "KivoraMastraWorkflowScheduleRepeat",
      {{hourly, "hourly"}, {daily, "daily"}, {weekdays, "weekdays"}, {weekly, "weekly"}, {monthly, "monthly"}});
}

// A day of the week, Sunday first.
enum class KivoraMastraWorkflowWeekday { sunday, monday, tuesday, wednesday, thursday, friday, saturday };
constexpr auto velkEnumTable(KivoraMastraWorkflowWeekday) {
  using enum KivoraMastraWorkflowWeekday;
  return makeEnumTable<KivoraMastraWorkflowWeekday>("KivoraMastraWorkflowWeekday", {{sunday, "sunday"},
                                                                                    {monday, "monday"},
                                                                                    {tuesday, "tuesday"},
                                                                                    {wednesday, "wednesday"},
                                                                                    {thursday, "thursday"},
                                                                                    {friday, "friday"},
                                                                                    {saturday, "saturday"}});
}

// One workflow. Absent optionals are written as null, except "web_search"
// and "key", which are left out. Schedule values are carried unchecked, but
// an optional enumeration that holds an unknown text still fails.
struct KivoraMastraWorkflow {
  std::string id;
  KivoraMastraWorkflowType workflowType = KivoraMastraWorkflowType::systemPublic;
  std::optional<std::string> title;
  std::string description;
  std::optional<KivoraMastraWorkflowScheduleRepeat> scheduleRepeat;
  std::optional<std::string> scheduleTime;
  std::optional<std::int64_t> scheduleMinute;
  std::optional<KivoraMastraWorkflowWeekday> scheduleWeekday;
  std::optional<std::int64_t> scheduleDayOfMonth;
  bool newThreadPerRun = false;
  std::optional<std::string> creationThreadId;
  std::optional<std::string> featureEngineId;
  std::optional<std::string> thinkingEffort;
  std::optional<bool> webSearch;
  std::optional<std::string> instructions;
  KivoraMastraWorkflowStatus status = KivoraMastraWorkflowStatus::pending;
  std::optional<std::string> lastRunAt;
  std::string createdAt;
  std::string updatedAt;
  std::optional<std::string> key;
  bool operator==(const KivoraMastraWorkflow&) const = default;
};
VELK_CODABLE(KivoraMastraWorkflow);

// One step of a workflow; an absent title is written as null.
struct KivoraMastraWorkflowStep {
  std::string id;
  std::string workflowId;
  std::string stepKey;
  std::int64_t displayOrder = 0;
  std::optional<std::string> title;
  std::string description;
  std::string createdAt;
  std::string updatedAt;
  bool operator==(const KivoraMastraWorkflowStep&) const = default;
};
VELK_CODABLE(KivoraMastraWorkflowStep);

// --- sync exchange -----------------------------------------------------------

namespace detail {
struct KivoraMastraWorkflowLocalIdTag;
struct KivoraMastraWorkflowDeletedRowTag;
}  // namespace detail

// A row the client holds ("id", "updated_at").
using KivoraMastraWorkflowLocalId = LocalIdRecord<detail::KivoraMastraWorkflowLocalIdTag>;

// A deleted row ("id", "deleted_at"), in either table and either direction.
using KivoraMastraWorkflowDeletedRow = DeletedRowRecord<detail::KivoraMastraWorkflowDeletedRowTag>;

// The client's side of one table: each list may be left out.
template <class Row>
using KivoraMastraWorkflowsTableState =
    OptionalSyncTableState<KivoraMastraWorkflowLocalId, Row, KivoraMastraWorkflowDeletedRow>;

// The back end's side of one table: both lists required.
template <class Row>
using KivoraMastraWorkflowsTableOutput = SyncTableChanges<Row, KivoraMastraWorkflowDeletedRow>;

// The two tables, "workflows" and "workflow_steps", on either side of the
// exchange.
template <class Workflows, class Steps>
struct KivoraMastraWorkflowsTables {
  Workflows workflows;
  Steps workflowSteps;
  bool operator==(const KivoraMastraWorkflowsTables&) const = default;
};

template <class Workflows, class Steps>
auto velkFieldsOf(std::type_identity<KivoraMastraWorkflowsTables<Workflows, Steps>>) {
  using R = KivoraMastraWorkflowsTables<Workflows, Steps>;
  using namespace keys;
  return std::make_tuple(required("workflows", &R::workflows), required("workflow_steps", &R::workflowSteps));
}

using KivoraMastraWorkflowsRequestTables =
    KivoraMastraWorkflowsTables<KivoraMastraWorkflowsTableState<KivoraMastraWorkflow>,
                                KivoraMastraWorkflowsTableState<KivoraMastraWorkflowStep>>;
using KivoraMastraWorkflowsResponseTables =
    KivoraMastraWorkflowsTables<KivoraMastraWorkflowsTableOutput<KivoraMastraWorkflow>,
                                KivoraMastraWorkflowsTableOutput<KivoraMastraWorkflowStep>>;

// The request. Its members are declared in its initialiser's order (the
// tables first); its keys are read and written "query", "workflow_type",
// "tables", which decides which failure is reported first.
struct KivoraMastraWorkflowsRequest {
  KivoraMastraWorkflowsRequestTables tables;
  std::optional<std::string> query;
  std::optional<KivoraMastraWorkflowType> workflowType;
  bool operator==(const KivoraMastraWorkflowsRequest&) const = default;
};
VELK_CODABLE(KivoraMastraWorkflowsRequest);

// The answer, declared tables first; its keys are read and written
// "has_more", "tables".
struct KivoraMastraWorkflowsResponse {
  KivoraMastraWorkflowsResponseTables tables;
  bool hasMore = false;
  bool operator==(const KivoraMastraWorkflowsResponse&) const = default;
};
VELK_CODABLE(KivoraMastraWorkflowsResponse);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::KivoraMastraWorkflowType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::KivoraMastraWorkflowStatus);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::KivoraMastraWorkflowScheduleRepeat);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::KivoraMastraWorkflowWeekday);

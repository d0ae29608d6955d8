/*
 * Checks the JSON codec of widget state rows, their transition rows and the project role. The
 * widget state row needs most care, because its initialiser takes the creation time first while
 * its JSON puts the update time first, and both are plain strings that could be swapped unnoticed.
 * Later tests place rows inside the two table containers to show how an error in one row gets its
 * path and fails the container.
 */
#include <gtest/gtest.h>

#include <velk/sync/conversation_rows.hpp>
#include <velk/sync/sync_envelope.hpp>
#include <velk/sync/widget_states_v2.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectDecodeError;

static_assert(BaseTableProtocol<WidgetStatesTableV2>);
static_assert(BaseTableProtocol<WidgetStateTransitionsTableV2>);

// The same UUID twice: inputs use the lower-case form and expected outputs the upper-case one.
const char* const kId = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
const char* const kIdUpper = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";

// Valid text only, as the parse result is dereferenced without a check.
UUID uuid(const char* text) { return *UUID::parse(text); }

TEST(WidgetStatesTableV2Row, InitialiserTakesCreationTimeBeforeUpdateTime) {
  // Aggregate order: id, widgetKey, stateKey, createdAt, updatedAt.
  WidgetStatesTableV2 row{uuid(kId), "widget", "state", "created", "updated"};
  EXPECT_EQ(row.createdAt, "created");
  EXPECT_EQ(row.updatedAt, "updated");
  // Here updated_at precedes created_at, the reverse of the initialiser above. Reordering either
  // the members or the keys to make them agree would break callers or this text.
  EXPECT_EQ(encode(row),
            std::string(R"({"id":")") + kIdUpper +
                R"(","widget_key":"widget","state_key":"state","updated_at":"updated","created_at":"created"})");
}

TEST(WidgetStatesTableV2Row, TimesStayUnderTheirOwnKeysWhateverTheInputOrder) {
  const std::string expected =
      std::string(R"({"id":")") + kIdUpper + R"(","widget_key":"w","state_key":"s","updated_at":"U","created_at":"C"})";
  for (const std::string& json : {
           // This input lists the keys in exactly the reverse of the output order. Values must be
           // found by key, not by position, and the output order must not depend on the input.
           std::string(R"({"created_at":"C","updated_at":"U","state_key":"s","widget_key":"w","id":")") + kId + "\"}",
           std::string(R"({"id":")") + kId + R"(","updated_at":"U","created_at":"C","widget_key":"w","state_key":"s"})",
       }) {
    SCOPED_TRACE(json);
    auto row = decode<WidgetStatesTableV2>(json);
    EXPECT_EQ(row.updatedAt, "U");
    EXPECT_EQ(row.createdAt, "C");
    EXPECT_EQ(encode(row), expected);
  }
}

TEST(WidgetStatesTableV2Row, DecodingFailures) {
  using K = DecodingError::Kind;
  // A bare key and value without braces, so each case can open the object and continue after it.
  const std::string id = std::string(R"("id":")") + kId + "\"";
  // Holds the text as std::string, not a pointer, because most inputs are joined at run time and
  // must outlive that expression.
  struct Case {
    std::string json;
    K kind;
    const char* path;
  };
  // Each input has exactly one fault, so the expected error does not depend on the order in which
  // keys are checked. The last two drop one time each, showing that neither stands in for the
  // other.
  const Case cases[] = {
      {"{" + id + R"(,"state_key":"s","updated_at":"u","created_at":"c"})", K::keyNotFound, "widget_key"},
      {"{" + id + R"(,"widget_key":"w","state_key":null,"updated_at":"u","created_at":"c"})", K::valueNotFound,
       "state_key"},
      {"{" + id + R"(,"widget_key":1,"state_key":"s","updated_at":"u","created_at":"c"})", K::typeMismatch,
       "widget_key"},
      {R"({"id":"not-a-uuid","widget_key":"w","state_key":"s","updated_at":"u","created_at":"c"})", K::dataCorrupted,
       "id"},
      {"{" + id + R"(,"widget_key":"w","state_key":"s","updated_at":"u"})", K::keyNotFound, "created_at"},
      {"{" + id + R"(,"widget_key":"w","state_key":"s","created_at":"c"})", K::keyNotFound, "updated_at"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    expectDecodeError<WidgetStatesTableV2>(c.json, c.kind, c.path);
  }
}

TEST(WidgetStateTransitionsTableV2Row, InitialiserFollowsTheFieldTable) {
  // Unlike the widget state row, this one has the creation time first in both the initialiser and
  // the JSON.
  WidgetStateTransitionsTableV2 row{uuid(kId), "from", "act", "to", "created", "updated"};
  EXPECT_EQ(encode(row), std::string(R"({"id":")") + kIdUpper +
                             R"(","current_state_key":"from","action_key":"act","next_state_key":"to",)"
                             R"("created_at":"created","updated_at":"updated"})");
}

TEST(WidgetStateTransitionsTableV2Row, CurrentStateMayBeMissingOrNull) {
  const std::string tail = R"("action_key":"a","next_state_key":"n","created_at":"c","updated_at":"u"})";
  const std::string written = std::string(R"({"id":")") + kIdUpper + "\"," + tail;
  // A missing key and a null both leave currentStateKey empty, and both encode without the key.
  for (const std::string& json : {std::string(R"({"id":")") + kId + "\"," + tail,
                                  std::string(R"({"id":")") + kId + R"(","current_state_key":null,)" + tail}) {
    SCOPED_TRACE(json);
    auto row = decode<WidgetStateTransitionsTableV2>(json);
    EXPECT_FALSE(row.currentStateKey);
    EXPECT_EQ(encode(row), written);
  }
  expectDecodeError<WidgetStateTransitionsTableV2>(
      std::string(R"({"id":")") + kId + R"(","current_state_key":7,)" + tail, DecodingError::Kind::typeMismatch,
      "current_state_key");
  // This text lacks current_state_key as well, yet the error names next_state_key, since the first
  // is optional and the second is not.
  expectDecodeError<WidgetStateTransitionsTableV2>(
      std::string(R"({"id":")") + kId + R"(","action_key":"a","created_at":"c","updated_at":"u"})",
      DecodingError::Kind::keyNotFound, "next_state_key");
}

TEST(WidgetStatesTableV2Row, OneBadRowFailsTheTableThatHoldsIt) {
  const std::string good =
      std::string(R"({"id":")") + kId + R"(","widget_key":"w","state_key":"s","updated_at":"u","created_at":"c"})";
  const std::string bad = R"({"id":"x","widget_key":"w","state_key":"s","updated_at":"u","created_at":"c"})";
  // With a valid row in front, the bad id is reported at index 1; in the next check it stands
  // alone and is reported at index 0. Neither container returns the rows that did decode.
  expectDecodeError<TableSyncOutput<WidgetStatesTableV2>>(R"({"upserted":[)" + good + "," + bad + R"(],"deleted":[]})",
                                                          DecodingError::Kind::dataCorrupted, "upserted[1].id");
  expectDecodeError<ClientTableState<WidgetStatesTableV2>>(R"({"upserted":[)" + bad + "]}",
                                                           DecodingError::Kind::dataCorrupted, "upserted[0].id");
  // Only the upserted list is given, and that is enough for this container. The list is itself
  // optional, hence the assertion before it is dereferenced.
  auto state = decode<ClientTableState<WidgetStatesTableV2>>(R"({"upserted":[)" + good + "]}");
  ASSERT_TRUE(state.upserted);
  EXPECT_EQ(state.upserted->at(0).stateKey, "s");
}

TEST(ProjectRoleCodec, OnlyTheUpperCaseRawValuesDecode) {
  EXPECT_EQ(decode<ProjectRole>(R"("OWNER")"), ProjectRole::owner);
  EXPECT_EQ(encode(ProjectRole::editor), R"("EDITOR")");
  // Matching neither folds case nor trims, so "VIEWER " with its trailing space fails, and an
  // empty string has no fallback role. The expected path is empty because the role is the whole
  // document, with no key above it.
  for (const char* text : {R"("owner")", R"("Owner")", R"("VIEWER ")", R"("")"}) {
    SCOPED_TRACE(text);
    expectDecodeError<ProjectRole>(text, DecodingError::Kind::dataCorrupted, "");
  }
  expectDecodeError<ProjectRole>("{}", DecodingError::Kind::typeMismatch, "");
  // The role is required, so a project-user row with an unknown role fails as a whole.
  const std::string user = std::string(R"({"id":")") + kId + R"(","user_id":")" + kId + R"(","project_id":")" + kId +
                           R"(","role":"Admin","created_at":"c"})";
  expectDecodeError<ProjectUsersTable>(user, DecodingError::Kind::dataCorrupted, "role");
}

}  // namespace
}  // namespace velk

// The scan-code SQL texts: their exact form, and what they yield on real
// data in the SQLite test host.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <velk/core/key_list.hpp>
#include <velk/features/scan_code/scan_code_local_queries.hpp>
#include <velk/features/scan_code/scan_code_query_row.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"
#include "support/text_copies.hpp"

namespace velk {
namespace {

using testing::TestDatabase;
using Value = AnyCodableValue;
using Object = AnyCodableValue::Object;
using Array = AnyCodableValue::Array;

// The result text, line for line as written out by hand in the fixture.
const std::string& resultText() {
  static const std::string text = testing::readFixture("scan_code/result_query.sql");
  return text;
}

std::string previewText() {
  std::string text = resultText();
  const std::string filter = "WHERE ws.state_key = 'code_result'";
  text.replace(text.find(filter), filter.size(), "WHERE ws.state_key = 'preview_scanner'");
  return text;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n')) {
    lines.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  lines.push_back(text);
  return lines;
}

TEST(ScanCodeQueryTexts, TwoTextsThatDifferOnlyInTheirStateFilter) {
  EXPECT_EQ(testing::textCopyDifference(StoreScannedCodeQuery::sql(), "scan_code/result_query.sql"), "");
  EXPECT_EQ(testing::textCopyDifference(ExportCodeQuery::sql(), "scan_code/result_query.sql"), "");
  EXPECT_EQ(InitiateScanCodeQuery::sql(), previewText());
  EXPECT_EQ(ScanNewCodeQuery::sql(), previewText());
  EXPECT_EQ(detail::buildScanCodeQuerySQL(ScanCodeWidgetState::previewScanner), previewText());
  EXPECT_EQ(&ExportCodeQuery::sql(), &StoreScannedCodeQuery::sql());

  const auto result = linesOf(resultText());
  const auto preview = linesOf(InitiateScanCodeQuery::sql());
  ASSERT_EQ(result.size(), preview.size());
  const auto filter = std::find(result.begin(), result.end(), "    WHERE ws.state_key = 'code_result'");
  ASSERT_NE(filter, result.end());
  const auto filterLine = static_cast<std::size_t>(filter - result.begin());
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (i == filterLine) continue;
    EXPECT_EQ(result[i], preview[i]) << "line " << i + 1;
  }
  EXPECT_EQ(preview[filterLine], "    WHERE ws.state_key = 'preview_scanner'");
  // The short code joined by the record's own link.
  auto hasLine = [&result](std::string_view line) {
    return std::find(result.begin(), result.end(), line) != result.end();
  };
  EXPECT_TRUE(hasLine("    SELECT DISTINCT su.id, su.short_code"));
  EXPECT_TRUE(hasLine("LEFT JOIN short_url_data sud ON sud.id = qrd.shortened_url_id"));
  EXPECT_EQ(result.back(), "LEFT JOIN widget_state wst ON true;");

  // The message id is the one value that reaches the text.
  const std::string& text = resultText();
  EXPECT_EQ(text.find("?2"), std::string::npos);
  std::size_t uses = 0;
  for (auto at = text.find("?1"); at != std::string::npos; at = text.find("?1", at + 1)) ++uses;
  EXPECT_EQ(uses, 3u);
}

// --- on data ---------------------------------------------------------------------

class ScanCodeQueryData : public ::testing::Test {
 protected:
  void SetUp() override {
    db.loadFixture("scan_code/widget.sql");
    db.loadFixture("scan_code/messages.sql");
  }

  Object columns(const std::string& sql, std::string_view messageId) {
    return std::get<Object>(decode<Value>(db.queryJsonRow(sql, messageId)).value);
  }
  static Array jsonColumn(const Object& row, const char* name) {
    return std::get<Array>(decode<Value>(std::get<std::string>(row.at(name).value)).value);
  }
  static std::vector<std::string> ids(const Array& nodes) {
    std::vector<std::string> out;
    for (const Value& node : nodes) out.push_back(std::get<std::string>(std::get<Object>(node.value).at("id").value));
    return out;
  }

  TestDatabase db;
};

TEST_F(ScanCodeQueryData, AMessageWithoutAStoredCodeGivesOneRowWithItsColumnsNull) {
  const Object row = columns(InitiateScanCodeQuery::sql(), "sc-msg-preview");
  // One column per key of the row record (the object lists them by name).
  std::set<std::string_view> names, keys;
  for (const auto& [name, value] : row) names.insert(name);
  for (std::string_view key : keyListOf<ScanCodeQueryRow>()) keys.insert(key);
  EXPECT_EQ(names, keys);
  for (const char* name :
       {"qr_code_message_id", "generation_status", "thumbnail_file_id", "short_url_id", "short_url", "file_id"}) {
    EXPECT_EQ(row.at(name), Value::null()) << name;
  }
  EXPECT_EQ(row.at("widget_state_key"), Value::string("preview_scanner"));
  EXPECT_EQ(row.at("parameters_json"), Value::string("[]"));

  // Options by depth, then field order, those without one last; the
  // inactive link of "scanned_items" is not offered.
  EXPECT_EQ(ids(jsonColumn(row, "param_tree_json")),
            (std::vector<std::string>{"sc-p-items", "sc-p-ctype", "sc-p-enc", "sc-p-ctype-qr", "sc-p-enc-ean",
                                      "sc-p-ctype-barcode", "sc-p-enc-none"}));
  const Array actions = jsonColumn(row, "widget_actions_json");
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(std::get<Object>(actions.at(0).value).at("action_key"), Value::string("store_scanned_code"));
}

TEST_F(ScanCodeQueryData, EmptyListsAndActionsWithoutParameters) {
  // Reveal without active links: its links are null, read as absent.
  db.exec("UPDATE kiv_velk_core_action_parameters SET is_active = 0 WHERE feature_action_id = 'sc-fa-reveal'");
  const ScanCodeQueryRow result = db.queryRow<ScanCodeQueryRow>(StoreScannedCodeQuery::sql(), "sc-msg-result");
  const auto raw = decode<std::vector<ScanCodeRawWidgetAction>>(*result.widgetActionsJson);
  ASSERT_EQ(raw.size(), 3u);
  for (const auto& action : raw) {
    EXPECT_EQ(action.paramLinks.has_value(), action.actionKey != "reveal_code_content") << action.actionKey;
  }

  // A state that offers nothing: both JSON lists are "[]".
  db.exec("DELETE FROM kiv_velk_core_widget_state_transitions WHERE current_state_key = 'code_result'");
  const Object bare = columns(ExportCodeQuery::sql(), "sc-msg-result");
  EXPECT_EQ(bare.at("widget_actions_json"), Value::string("[]"));
  EXPECT_EQ(bare.at("param_tree_json"), Value::string("[]"));

  // A widget without the filter's state row: the state is NULL and the row
  // does not decode.
  db.exec("DELETE FROM kiv_velk_core_widget_states WHERE state_key = 'code_result'");
  EXPECT_EQ(columns(ExportCodeQuery::sql(), "sc-msg-result").at("widget_state_key"), Value::null());
  EXPECT_THROW(db.queryRow<ScanCodeQueryRow>(ExportCodeQuery::sql(), "sc-msg-result"), DecodingError);
}

TEST_F(ScanCodeQueryData, ACycleInTheParentIdsEndsAndAForestIsUnchanged) {
  for (const char* message : {"sc-msg-preview", "sc-msg-result"}) {
    const std::string& sql =
        std::string_view(message) == "sc-msg-preview" ? InitiateScanCodeQuery::sql() : StoreScannedCodeQuery::sql();
    EXPECT_EQ(db.queryJsonRow(sql, message), db.queryJsonRow(testing::withoutDepthBound(sql), message)) << message;
  }
  const std::vector<std::string> forest =
      ids(jsonColumn(columns(InitiateScanCodeQuery::sql(), "sc-msg-preview"), "param_tree_json"));

  // A self-parented top-level node, and a two-node cycle through another
  // (the encoding's first option is also its parent): the query ends at its
  // depth bound, the cycles' rows repeating one depth deeper each round, and
  // no other row joins.
  db.exec("UPDATE kiv_velk_core_parameters SET parent_id = 'sc-p-items' WHERE id = 'sc-p-items'");
  db.exec("UPDATE kiv_velk_core_parameters SET parent_id = 'sc-p-enc-ean' WHERE id = 'sc-p-enc'");
  const std::vector<std::string> cyclic =
      ids(jsonColumn(columns(InitiateScanCodeQuery::sql(), "sc-msg-preview"), "param_tree_json"));
  ASSERT_GT(cyclic.size(), forest.size());
  EXPECT_EQ(std::set<std::string>(cyclic.begin(), cyclic.end()), std::set<std::string>(forest.begin(), forest.end()));
}

}  // namespace
}  // namespace velk

// The parameter tree of every feature family's local query on stored data
// that is not a plain forest of short ids: each family runs the same checks
// on its own fixture, with parameters of the test's own linked to the first
// action its widget offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <velk/velk.hpp>

#include "support/param_tree_testing.hpp"
#include "support/sqlite_host.hpp"
#include "support/thread_cpu_time.hpp"

namespace velk {
namespace {

using testing::TestDatabase;

// One feature family: its fixtures, one query text with the message it is
// run for, and that text's mapper, which answers from the database.
struct Family {
  const char* name;
  std::vector<const char*> fixtures;
  const std::string& (*sql)();
  const char* messageId;
  std::function<void(TestDatabase&, const std::string&, const char*)> answer;
};

// A failing case names its family rather than printing its bytes.
void PrintTo(const Family& f, std::ostream* os) { *os << f.name << " for " << f.messageId; }

template <class Row, class Response, Response (*Mapper)(const Row&)>
std::function<void(TestDatabase&, const std::string&, const char*)> answers() {
  return [](TestDatabase& db, const std::string& sql, const char* messageId) {
    (void)encode(Mapper(db.queryRow<Row>(sql, messageId)));
  };
}

const std::string& writerKeyboardSettingUpdate() {
  static const std::string text = WriterKeyboardSettingUpdateQuery::sql();
  return text;
}
const std::string& linkShortenerInitiate() {
  return getLinkShortenerSQLQueryAndMapper(LinkShortenerWidgetState::linkShortenerNoContent,
                                           LinkShortenerActionKey::linkShortenerInitiate)
      .query;
}

const std::vector<Family>& families() {
  static const std::vector<Family> all{
      {"qr",
       {"qr/widget.sql", "qr/messages.sql"},
       &UpdateQrContentQuery::sql,
       "msg-content",
       answers<QrCodeQueryRow, decltype(mapToUpdateQRContentResponse(std::declval<const QrCodeQueryRow&>())),
               mapToUpdateQRContentResponse>()},
      {"prompt_bar",
       {"prompt_bar/widget.sql", "prompt_bar/messages.sql"},
       &PromptBarStopQuery::sql,
       "msg-ai",
       answers<PromptBarQueryRow, decltype(mapToPromptBarStopResponse(std::declval<const PromptBarQueryRow&>())),
               mapToPromptBarStopResponse>()},
      {"homework_helper",
       {"homework_helper/widget.sql", "homework_helper/messages.sql"},
       &HomeworkHelperSelectStyleQuery::sql,
       "hh-msg-content",
       answers<HomeworkHelperQueryRow,
               decltype(mapToHomeworkHelperSelectStyleResponse(std::declval<const HomeworkHelperQueryRow&>())),
               mapToHomeworkHelperSelectStyleResponse>()},
      {"ai_writer",
       {"ai_writer/widget.sql", "ai_writer/messages.sql"},
       &UpdateModelQuery::sql,
       "msg-editing",
       answers<AiWriterQueryRow, decltype(mapToUpdateModelResponse(std::declval<const AiWriterQueryRow&>())),
               mapToUpdateModelResponse>()},
      {"transcribe",
       {"transcribe/widget.sql", "transcribe/messages.sql"},
       &ExportTextTranscribeQuery::sql,
       "msg-result",
       answers<TranscribeQueryRow, decltype(mapToExportTextResponse(std::declval<const TranscribeQueryRow&>())),
               mapToExportTextResponse>()},
      {"writer_keyboard",
       {"writer_keyboard/widget.sql", "writer_keyboard/messages.sql"},
       &writerKeyboardSettingUpdate,
       "msg-settings",
       answers<WriterKeyboardQueryRow,
               decltype(mapToWriterKeyboardSettingUpdateResponse(std::declval<const WriterKeyboardQueryRow&>())),
               mapToWriterKeyboardSettingUpdateResponse>()},
      {"speech_compose",
       {"speech_compose/widget.sql", "speech_compose/messages.sql"},
       &SpeechComposeListenQuery::sql,
       "msg-sc-listen",
       answers<SpeechComposeQueryRow,
               decltype(mapToSpeechComposeListenResponse(std::declval<const SpeechComposeQueryRow&>())),
               mapToSpeechComposeListenResponse>()},
      {"link_shortener",
       {"link_shortener/widget.sql", "link_shortener/messages.sql"},
       &linkShortenerInitiate,
       "msg-new",
       answers<LinkShortenerQueryRow,
               decltype(mapToLinkShortenerInitiateResponse(std::declval<const LinkShortenerQueryRow&>())),
               mapToLinkShortenerInitiateResponse>()},
      {"qr_analytics",
       {"qr_analytics/widget.sql", "qr_analytics/messages.sql"},
       &GetFilterValuesQuery::sql,
       "msg-preview",
       answers<AnalyticsQueryRow, decltype(mapToGetFilterValuesResponse(std::declval<const AnalyticsQueryRow&>())),
               mapToGetFilterValuesResponse>()},
      {"scan_code",
       {"scan_code/widget.sql", "scan_code/messages.sql"},
       &InitiateScanCodeQuery::sql,
       "sc-msg-preview",
       answers<ScanCodeQueryRow, decltype(mapToInitiateScanCodeResponse(std::declval<const ScanCodeQueryRow&>())),
               mapToInitiateScanCodeResponse>()},
  };
  return all;
}

// A family's database, with the id of the first action its text offers.
struct Road {
  explicit Road(const Family& f) : family(f) {
    for (const char* fixture : f.fixtures) db.loadFixture(fixture);
    const auto actions = decode<AnyCodableValue>(column("widget_actions_json"));
    const auto& list = std::get<AnyCodableValue::Array>(actions.value);
    if (list.empty()) throw std::logic_error("the fixture's widget offers no action");
    actionId =
        std::get<std::string>(std::get<AnyCodableValue::Object>(list.front().value).at("feature_action_id").value);
  }

  std::string column(const char* name) {
    const auto row = decode<AnyCodableValue::Object>(db.queryJsonRow(family.sql(), family.messageId));
    return std::get<std::string>(row.at(name).value);
  }

  std::vector<FlatParamNode> treeRows() { return decode<std::vector<FlatParamNode>>(column("param_tree_json")); }

  // Parameter rows of the test's own: (id or NULL, parent id or NULL).
  void insert(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string sql = "INSERT INTO kiv_velk_core_parameters (id, key, type, parent_id) VALUES ";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto quoted = [](const std::string& t) { return t == "NULL" ? t : "'" + t + "'"; };
      sql += (i ? ", (" : "(") + quoted(rows[i].first) + ", 'test_key', 'string', " + quoted(rows[i].second) + ")";
    }
    db.exec(sql + ";");
  }

  void link(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
      db.exec(
          "INSERT INTO kiv_velk_core_action_parameters (id, feature_action_id, parameter_id, is_required, "
          "is_active) VALUES ('link-" +
          id + "', '" + actionId + "', '" + id + "', 0, 1);");
    }
  }

  // The trees the shared builder makes of the text's rows for the ids.
  std::vector<ParameterNode> trees(const std::vector<std::string>& ids) {
    std::vector<ActionParamLink> links;
    for (const std::string& id : ids) links.push_back(ActionParamLink{id, false});
    return buildQrParameterTree(treeRows(), links);
  }

  const Family& family;
  TestDatabase db;
  std::string actionId;
};

using testing::nodeCount;

class ParamTreeRows : public ::testing::TestWithParam<Family> {};

TEST_P(ParamTreeRows, IdsWithSlashesAndANullIdGiveThePlainRecursionsRows) {
  Road road(GetParam());
  // The test schema declares the id NOT NULL; a host's table declared
  // TEXT PRIMARY KEY alone lets SQLite store a NULL id, which the texts
  // must bear too.
  road.db.exec(
      "ALTER TABLE kiv_velk_core_parameters RENAME TO declared_parameters;"
      "CREATE TABLE kiv_velk_core_parameters AS SELECT * FROM declared_parameters;");
  road.insert({{"fmt/pdf", "NULL"}, {"pdf", "fmt/pdf"}, {"NULL", "fmt/pdf"}, {"pdf/x", "pdf"}});
  road.link({"fmt/pdf"});
  const std::string& sql = GetParam().sql();
  EXPECT_EQ(road.db.queryJsonRow(sql, GetParam().messageId),
            road.db.queryJsonRow(testing::withoutDepthBound(sql), GetParam().messageId));
  const auto tree = decode<AnyCodableValue>(road.column("param_tree_json"));
  int below = 0;
  for (const auto& node : std::get<AnyCodableValue::Array>(tree.value)) {
    const auto& columns = std::get<AnyCodableValue::Object>(node.value);
    const auto& parent = columns.at("parent_id");
    if (parent.kind() == AnyCodableValue::Kind::string) {
      const auto& p = std::get<std::string>(parent.value);
      below += p == "fmt/pdf" || p == "pdf";
    }
  }
  EXPECT_EQ(below, 3);  // "pdf", the NULL id and "pdf/x"
}

TEST_P(ParamTreeRows, ALinkedDescendantIsOfferedOnce) {
  Road road(GetParam());
  road.insert({{"t-root", "NULL"}, {"t-child", "t-root"}, {"t-leaf", "t-child"}});
  road.link({"t-root", "t-child"});
  // The query lists the child once per linked row above it or itself; the
  // builder takes the stored row once.
  const auto trees = road.trees({"t-root", "t-child"});
  ASSERT_EQ(trees.size(), 2u);
  EXPECT_EQ(nodeCount(trees), 5u);  // root(child(leaf)) and child(leaf)
  for (const auto& top : trees) {
    ASSERT_TRUE(top.values);
    EXPECT_EQ(top.values->size(), 1u);
  }
  EXPECT_NO_THROW(GetParam().answer(road.db, GetParam().sql(), GetParam().messageId));
}

TEST_P(ParamTreeRows, AChainOfTwelveLinkedRowsAnswersAtOnce) {
  Road road(GetParam());
  std::vector<std::pair<std::string, std::string>> rows;
  std::vector<std::string> ids;
  for (int i = 0; i < 12; ++i) {
    ids.push_back("chain-" + std::to_string(i));
    rows.emplace_back(ids.back(), i == 0 ? "NULL" : ids[static_cast<std::size_t>(i) - 1]);
  }
  road.insert(rows);
  road.link(ids);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NO_THROW(GetParam().answer(road.db, GetParam().sql(), GetParam().messageId));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(nodeCount(road.trees(ids)), 12u * 13u / 2u);
}

TEST_P(ParamTreeRows, SelfParentedAndTwoNodeCyclesEnd) {
  Road road(GetParam());
  road.insert({{"c-self", "c-self"}, {"c-a", "c-b"}, {"c-b", "c-a"}});
  road.link({"c-self", "c-a"});
  const auto rows = road.treeRows();
  const auto parameters = static_cast<std::int64_t>(
      road.db.queryJsonRows("SELECT id FROM kiv_velk_core_parameters WHERE ?1 = ?1", "").size());
  std::int64_t deepest = 0;
  for (const auto& row : rows) deepest = std::max(deepest, row.depth);
  // The cycles run to the bound and no further.
  EXPECT_EQ(deepest, parameters);
  const auto trees = road.trees({"c-self", "c-a"});
  EXPECT_EQ(nodeCount(trees), 3u);  // c-self, and c-a(c-b)
  EXPECT_NO_THROW(GetParam().answer(road.db, GetParam().sql(), GetParam().messageId));
}

// A road whose parameters form one chain of `depth` rows below a linked top.
struct ChainRoad {
  ChainRoad(const Family& family, int depth) : family(family), road(family), depth(depth) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = 0; i < depth; ++i)
      rows.emplace_back("d" + std::to_string(i), i == 0 ? "NULL" : "d" + std::to_string(i - 1));
    road.insert(rows);
    road.link({"d0"});
  }

  // One run of the text, timed in the thread's CPU time.
  std::chrono::duration<double> run() {
    const auto start = velk::testing::threadCpuTime();
    const std::string row = road.db.queryJsonRow(family.sql(), family.messageId);
    const std::chrono::duration<double> took = velk::testing::threadCpuTime() - start;
    EXPECT_NE(row.find("d" + std::to_string(depth - 1)), std::string::npos);
    return took;
  }

  const Family& family;
  Road road;
  int depth;
};

TEST_P(ParamTreeRows, ADeepChainsQueryGrowsLinearly) {
  // The two chains run in turns and each keeps its quickest of five runs, so
  // a load on the machine weighs on both alike.
  ChainRoad shallowRoad(GetParam(), 2000);
  ChainRoad deepRoad(GetParam(), 8000);
  std::chrono::duration<double> shallow = std::chrono::hours(1);
  std::chrono::duration<double> deep = std::chrono::hours(1);
  for (int turn = 0; turn < 5; ++turn) {
    shallow = std::min(shallow, shallowRoad.run());
    deep = std::min(deep, deepRoad.run());
  }
  // Four times the rows: about four times the time when linear, sixteen
  // when the cost grows with the square of the depth.
  EXPECT_LT(deep.count(), 12 * shallow.count()) << shallow.count() << " s against " << deep.count() << " s";
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, ParamTreeRows, ::testing::ValuesIn(families()),
                         [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velk

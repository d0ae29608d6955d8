// The prompt bar and AI chat local road end to end on a real SQLite
// database: fixture rows → the action's SQL text → result row → mapper →
// response, compared with the response the back end would send.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include <velk/features/prompt_bar/prompt_bar_local_queries.hpp>
#include <velk/features/prompt_bar/prompt_bar_mappers.hpp>
#include <velk/features/prompt_bar/prompt_bar_user_text.hpp>
#include <velk/features/qr/param_nodes.hpp>

#include "support/json_testing.hpp"
#include "support/sqlite_host.hpp"

namespace velk {
namespace {

using testing::expectSameJson;
using testing::TestDatabase;

// --- the back end's responses, from hand-written pieces ---------------------

std::string project(std::string_view messageId, std::string_view widgetKey, std::string_view minute,
                    std::string_view content) {
  // The argument minute lands in the hour place of the message's times: "10" gives
  // 2026-03-05T10:00:00Z for created_at and 2026-03-05T10:01:00Z for updated_at. content is
  // spliced in as finished JSON, while messageId and widgetKey are put between quotes without
  // escaping, so they must not contain quotes or backslashes.
  return R"({"id":"proj-pb","created_at":"2026-03-01T08:00:00Z","updated_at":"2026-03-02T08:00:00Z",)"
         R"("thread":{"id":"thread-pb","created_at":"2026-03-03T09:00:00Z","updated_at":"2026-03-04T09:00:00Z",)"
         R"("messages":[{"id":")" +
         std::string(messageId) + R"(","widget_key":")" + std::string(widgetKey) + R"(","created_at":"2026-03-05T)" +
         std::string(minute) + R"(:00:00Z","updated_at":"2026-03-05T)" + std::string(minute) +
         R"(:01:00Z","content":)" + std::string(content) + "}]}}";
}

// The second source has a title and nothing else: its missing icon, description and link are
// expected as absent keys, not as null.
const std::string kAiContent =
    R"({"timeline":{"content_text":"Here is the answer.","audio_file_id":"audio-1","sources":[)"
    R"({"title":"Handbook","icon":"icon-book","description":"Chapter two","link":"https://example.com/handbook"},)"
    R"({"title":"Notes"}]}})";
const std::string kImageContent = R"({"timeline":{"image_file_id":"image-2","video_file_id":"video-2"}})";
const std::string kEmptyContent = R"({"timeline":{}})";
// These options belong to the message's timeline. The widget of the same message can offer other
// values, as the user_message_ai_options case expects.
const std::string kOptionsContent =
    R"({"timeline":{"content_text":"Which tone?","options":[{"label":"Warm","value":"warm"},)"
    R"({"label":"Plain","value":"plain"}]}})";

// A string parameter as the typed widget writes it back (no value: no key)
// and as the untyped widget carries it (no value: null).
std::string userParameters(bool untyped) {
  // noValue carries its own leading comma, so it can follow the last member of an object or be
  // empty without breaking the JSON.
  const std::string noValue = untyped ? R"(,"value":null)" : "";
  return R"({"prompt_bar_user_prompt":{"key":"prompt_bar_user_prompt","type":"string","display_name":"Prompt",)"
         R"("required":true)" +
         noValue +
         R"(},"prompt_bar_attached_file_ids":{"key":"prompt_bar_attached_file_ids","type":"string",)"
         R"("display_name":"","required":false)" +
         noValue + "}}";
}

std::string aiAgent(bool untyped = false) {
  return R"({"feature_key":"ai_agent","parameters":)" + userParameters(untyped) + "}";
}
const std::string kChatNoParameters = R"({"feature_key":"ai_chat_standard","parameters":{}})";
const std::string kStop = R"({"feature_key":"prompt_bar","parameters":{}})";

// An empty icon leaves the key out altogether: the pdf format gets "icon":"icon-pdf", while the
// text format ends after "required":false.
std::string format(std::string_view key, std::string_view value, std::string_view name, std::string_view icon = {}) {
  std::string out = R"({"key":")" + std::string(key) + R"(","type":"option","value":")" + std::string(value) +
                    R"(","display_name":")" + std::string(name) + R"(","required":false)";
  if (!icon.empty()) out += R"(,"icon":")" + std::string(icon) + R"(")";
  return out + "}";
}
// values is the inside of a JSON list: format objects joined by commas, without the brackets,
// which are added here.
std::string exportAction(const std::string& values) {
  return R"({"feature_key":"ai_chat_standard","parameters":{"ai_chat_export_format":{"display_name":"Format",)"
         R"("required":true,"values":[)" +
         values + "]}}}";
}
const std::string kTextFormats =
    format("format_text", "text", "Text") + "," + format("format_pdf", "pdf", "PDF", "icon-pdf");
const std::string kImageFormats = format("format_png", "png", "PNG") + "," + format("format_jpg", "jpg", "JPG");

// The second suggestion keeps its icon key with an empty string, unlike a format without an icon,
// where the key is dropped.
const std::string kFollowUps = R"({"prompt_bar_followup":{"feature_key":"prompt_bar","parameters":{"suggestions":[)"
                               R"({"attached_action_key":"ai_agent","label":"Tell me more","icon":"icon-more"},)"
                               R"({"attached_action_key":"ai_chat_export","label":"Export it","icon":""}]}}})";

// The export formats are the one part that differs between the answer with text and the answer
// with an image. The function reads kChatNoParameters and kStop, and constants in one source file
// are initialised from top to bottom, so a constant built through it must stay below those two.
std::string aiMessageCore(const std::string& formats) {
  return R"({"ai_agent":)" + aiAgent() + R"(,"ai_chat_play":)" + kChatNoParameters + R"(,"ai_chat_export":)" +
         exportAction(formats) + R"(,"ai_chat_copy":)" + kChatNoParameters + R"(,"prompt_bar_stop":)" + kStop + "}";
}

// actions is finished JSON, an object that holds core and, where the widget has them, follow_up.
std::string widget(std::string_view state, std::string_view messageId, const std::string& actions) {
  return R"({"state":")" + std::string(state) + R"(","message_id":")" + std::string(messageId) + R"(","actions":)" +
         actions + "}";
}

// The AI-message widget of the answer msg-ai and of the image answer.
const std::string kAiWidget =
    widget("prompt_bar_ai_message", "msg-ai",
           R"({"core":)" + aiMessageCore(kTextFormats) + R"(,"follow_up":)" + kFollowUps + "}");
// The image answer has no follow-up suggestions, so the follow_up key is expected to be missing
// and not to be an empty object.
const std::string kImageWidget =
    widget("prompt_bar_ai_message", "msg-image", R"({"core":)" + aiMessageCore(kImageFormats) + "}");
const std::string kUserWidget =
    widget("prompt_bar_user_message", "msg-user", R"({"core":{"ai_agent":)" + aiAgent() + "}}");

// The engine parameter as the untyped select-option widget carries it, with an empty display name
// for steady. The update_model case expects "Steady" instead and therefore spells out its own
// list.
const std::string kEngineParameter =
    R"({"values":[{"engine_key":"steady","display_name":""},)"
    R"({"engine_key":"swift","display_name":"Swift","file_id":"icon-swift"}],"display_name":"Model"})";

// Inside this function project means the parameter, a finished JSON text, and hides the function
// of the same name. widgets is a JSON object as well, "{}" when the answer has no widgets.
std::string response(std::string_view key, std::string_view featureKey, const std::string& project,
                     const std::string& widgets) {
  return R"({"action_performed":{"key":")" + std::string(key) + R"(","feature_key":")" + std::string(featureKey) +
         R"("},"project":)" + project + R"(,"widgets":)" + widgets + "}";
}

// --- fixture ---------------------------------------------------------------

class PromptBarLocalRoad : public ::testing::Test {
 protected:
  // GoogleTest constructs a new fixture object for each test, so each one starts with its own
  // TestDatabase and loads both files again. The tests further down rely on this when they update
  // or delete rows.
  void SetUp() override {
    db.loadFixture("prompt_bar/widget.sql");
    db.loadFixture("prompt_bar/messages.sql");
  }

  // The message id is bound as the parameter of the text. Decoding into PromptBarQueryRow is part
  // of the call, so a row that breaks the record's rules throws here, before a mapper sees it.
  PromptBarQueryRow row(const std::string& sql, std::string_view messageId) {
    return db.queryRow<PromptBarQueryRow>(sql, messageId);
  }

  TestDatabase db;
};

// A mapper as the tests call it: the row in, the response JSON out, after
// checking that the host reads the JSON back as the same response record.
using Answer = std::function<std::string(const PromptBarQueryRow&)>;

// The mapper is a template argument, so each instantiation is a plain function from row to JSON
// text. Mappers with different response types thereby fit the one Answer type and can stand in the
// same table of cases.
template <auto Mapper>
std::string answer(const PromptBarQueryRow& row) {
  const auto response = Mapper(row);
  std::string json = encode(response);
  // response is declared const, so its type must lose the const before it can name the record to
  // decode; decay_t does that.
  EXPECT_EQ(decode<std::decay_t<decltype(response)>>(json), response);
  return json;
}

// One road through the code: the text to run, the mapper for its row, the message to ask for and
// the JSON to expect. sql is a function pointer, called when the case runs and not when the table
// is built. name becomes part of the test's name, so it must be unique and not empty.
struct RoadCase {
  const char* name;
  const std::string& (*sql)();
  Answer mapper;
  const char* messageId;
  std::string expected;
};

// GoogleTest finds this function by argument type, so it must stay in the namespace of RoadCase.
// Without it a failing case would be printed as raw bytes in place of its name.
void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

// Keeps the parameter out of the base fixture, so that the TEST_F tests below run once each, while
// the TEST_P test runs once per RoadCase.
class PromptBarLocalRoadCase : public PromptBarLocalRoad, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(PromptBarLocalRoadCase, AnswersLikeTheBackEnd) {
  const RoadCase& c = GetParam();
  // The expected answers are assembled from pieces, the untyped widgets' free
  // JSON values among them, so member order is not what these checks see; the
  // records' key order is checked where they are coded.
  expectSameJson(c.mapper(row(c.sql(), c.messageId)), c.expected, testing::JsonOrder::unordered);
}

// Shared by the cases that answer for msg-ai with the full timeline. The update_model case builds
// its own project, because its content holds the chosen engine key instead of a timeline.
const std::string kAiProject = project("msg-ai", "prompt_bar", "10", kAiContent);

// The last argument names each test after its case, as in
// Mappers/PromptBarLocalRoadCase.AnswersLikeTheBackEnd/export_text. For msg-options the timeline
// and the widget hold different options: "Warm" has the value "warm" in the content but "w" in the
// select-option action, so a mapper that mixed up the two sources would fail. The select-option
// cases leave out the action taken, which is why msg-options shows only the stop action there and
// both actions in the user-message case.
INSTANTIATE_TEST_SUITE_P(
    Mappers, PromptBarLocalRoadCase,
    ::testing::Values(
        // Text content offers text and pdf; the stored follow-ups become
        // "prompt_bar_followup"; the stored user-message action is "ai_agent".
        RoadCase{"export_text", AiChatExportQuery::sql, answer<mapToAiChatExportResponse>, "msg-ai",
                 response("ai_chat_export", "ai_chat_standard", kAiProject, R"({"prompt_bar":)" + kAiWidget + "}")},
        // An image (the video notwithstanding) offers png and jpg only.
        RoadCase{"export_image", AiChatExportQuery::sql, answer<mapToAiChatExportResponse>, "msg-image",
                 response("ai_chat_export", "ai_chat_standard", project("msg-image", "prompt_bar", "11", kImageContent),
                          R"({"prompt_bar":)" + kImageWidget + "}")},
        RoadCase{"play", AiChatPlayQuery::sql, answer<mapToAiChatPlayResponse>, "msg-ai",
                 response("ai_chat_play", "ai_chat_standard", kAiProject, R"({"prompt_bar":)" + kAiWidget + "}")},
        // No widget key: the states are found by the widget id, and the
        // message is the prompt bar's.
        RoadCase{
            "initiate", AiChatInitiateQuery::sql, answer<mapToAiChatInitiateResponse>, "msg-user",
            response("ai_chat_initiate", "ai_chat_standard", project("msg-user", "prompt_bar", "12", kEmptyContent),
                     R"({"prompt_bar":)" + kUserWidget + "}")},
        // Untyped: every action of the state but the one taken, the string
        // parameters' missing values written as null.
        RoadCase{"select_option_ai_message", PromptBarSelectOptionQuery::sql,
                 answer<mapToPromptBarSelectOptionResponse>, "msg-ai",
                 response("prompt_bar_select_option", "prompt_bar", kAiProject,
                          R"({"prompt_bar":)" +
                              widget("prompt_bar_ai_message", "msg-ai",
                                     R"({"core":{"ai_agent":)" + aiAgent(true) + R"(,"ai_chat_play":)" +
                                         kChatNoParameters + R"(,"ai_chat_export":)" + exportAction(kTextFormats) +
                                         R"(,"ai_chat_copy":)" + kChatNoParameters + R"(,"prompt_bar_stop":)" + kStop +
                                         R"(,"prompt_bar_update_model":{"feature_key":"prompt_bar","parameters":)"
                                         R"({"engine_key":)" +
                                         kEngineParameter + R"(}}},"follow_up":)" + kFollowUps + "}") +
                              "}")},
        RoadCase{"select_option_ai_options", PromptBarSelectOptionQuery::sql,
                 answer<mapToPromptBarSelectOptionResponse>, "msg-options",
                 response("prompt_bar_select_option", "prompt_bar",
                          project("msg-options", "prompt_bar", "13", kOptionsContent),
                          R"({"prompt_bar":)" +
                              widget("prompt_bar_ai_options", "msg-options",
                                     R"({"core":{"prompt_bar_stop":)" + kStop + "}}") +
                              "}")},
        RoadCase{"stop_user_message", PromptBarStopQuery::sql, answer<mapToPromptBarStopResponse>, "msg-user",
                 response("prompt_bar_stop", "prompt_bar", project("msg-user", "prompt_bar", "12", kEmptyContent),
                          R"({"prompt_bar":)" + kUserWidget + "}")},
        // The AI-message widget keeps the stop action its set requires.
        RoadCase{"stop_ai_message", PromptBarStopQuery::sql, answer<mapToPromptBarStopResponse>, "msg-ai",
                 response("prompt_bar_stop", "prompt_bar", kAiProject, R"({"prompt_bar":)" + kAiWidget + "}")},
        // The engine chosen for the message, the global active engines by
        // name, and the stored engine parameter's display name.
        RoadCase{"update_model", PromptBarUpdateModelQuery::sql, answer<mapToPromptBarUpdateModelResponse>, "msg-ai",
                 response("prompt_bar_update_model", "prompt_bar",
                          project("msg-ai", "prompt_bar", "10", R"({"engine_key":"swift"})"),
                          R"({"prompt_bar":{"state":"prompt_bar_wild_card_feature_state","message_id":"msg-ai",)"
                          R"("actions":{"core":{"prompt_bar_update_model":{"feature_key":"prompt_bar",)"
                          R"("parameters":{"engine_key":{"values":[{"engine_key":"steady","display_name":"Steady"},)"
                          R"({"engine_key":"swift","display_name":"Swift","file_id":"icon-swift"}],)"
                          R"("display_name":"Model"}}}}}}})")},
        RoadCase{"user_message_ai_message", PromptBarUserMessageQuery::sql, answer<mapToPromptBarUserMessageResponse>,
                 "msg-ai",
                 response("prompt_bar_user_message", "prompt_bar", kAiProject, R"({"prompt_bar":)" + kAiWidget + "}")},
        RoadCase{"user_message_ai_options", PromptBarUserMessageQuery::sql, answer<mapToPromptBarUserMessageResponse>,
                 "msg-options",
                 response("prompt_bar_user_message", "prompt_bar",
                          project("msg-options", "prompt_bar", "13", kOptionsContent),
                          R"({"prompt_bar":)" +
                              widget("prompt_bar_ai_options", "msg-options",
                                     R"({"core":{"prompt_bar_select_option":{"feature_key":"prompt_bar",)"
                                     R"("parameters":{"title":"Pick a tone","options":[{"label":"Warm","value":"w"},)"
                                     R"({"label":"plain","value":"plain"}]}},"prompt_bar_stop":)" +
                                         kStop + "}}") +
                              "}")}),
    [](const ::testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

// --- failures on real rows --------------------------------------------------

TEST_F(PromptBarLocalRoad, AMessageWithoutAnAiMessageIsRefused) {
  // The raw JSON row is decoded here, so the refusal is seen to come from the record and not from
  // a mapper. The kind is valueNotFound because the text still selects the column, with null in
  // it.
  testing::expectDecodeError<PromptBarQueryRow>(db.queryJsonRow(PromptBarStopQuery::sql(), "msg-no-ai"),
                                                DecodingError::Kind::valueNotFound, "agent_ai_message_id");
}

// One row type feeds all the mappers, so a row can be handed to a mapper that does not accept its
// state. The stop text filters by the message's own state key, and thus two rows are enough to
// provoke all five errors.
TEST_F(PromptBarLocalRoad, MapperFailuresOnStoredRows) {
  const PromptBarQueryRow user = row(PromptBarStopQuery::sql(), "msg-user");
  const PromptBarQueryRow options = row(PromptBarStopQuery::sql(), "msg-options");
  // description is the complete text of the error, including the state expected and the state
  // found, so rewording a message in the mappers means changing it here too.
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* description;
  } cases[] = {
      {"export in the user-message state", [&] { mapToAiChatExportResponse(user); },
       "PromptBarMapper: unexpectedWidgetState (Expected prompt_bar_ai_message, got prompt_bar_user_message)"},
      {"initiate in the AI-options state", [&] { mapToAiChatInitiateResponse(options); },
       "PromptBarMapper: unexpectedWidgetState (Expected prompt_bar_user_message, got prompt_bar_ai_options)"},
      {"stop in the AI-options state", [&] { mapToPromptBarStopResponse(options); },
       "PromptBarMapper: unexpectedWidgetState (prompt_bar_stop expected user_message or ai_message, got "
       "prompt_bar_ai_options)"},
      {"user message in the user-message state", [&] { mapToPromptBarUserMessageResponse(user); },
       "PromptBarMapper: unexpectedWidgetState (prompt_bar_user_message expected ai_message or ai_options, got "
       "prompt_bar_user_message)"},
      {"update model without the action", [&] { mapToPromptBarUpdateModelResponse(options); },
       "PromptBarMapper: missingRequiredField (prompt_bar_update_model action not found in widget_actions)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A call that returns is reported as a failure, and the loop goes on to the next case. An
    // exception of another type is not caught here and ends the whole test as failed.
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const PromptBarMapperError& e) {
      EXPECT_STREQ(e.what(), c.description);
    }
  }
}

TEST_F(PromptBarLocalRoad, AWidgetWithoutCoreActionsFailsEveryMapperThatNeedsThem) {
  // Both statements are needed to leave no core action. The update turns each stored widget action
  // into a follow-up, but ai_chat_copy has no row in that table and counts as CORE by default, so
  // its transition must go as well.
  db.exec("UPDATE kiv_velk_core_widget_actions SET action_type = 'FOLLOW_UP'");
  db.exec("DELETE FROM kiv_velk_core_widget_state_transitions WHERE action_key = 'ai_chat_copy'");
  // These rows are read after the changes above, each with a text whose fixed state filter matches
  // its message.
  const PromptBarQueryRow ai = row(AiChatExportQuery::sql(), "msg-ai");
  const PromptBarQueryRow user = row(AiChatInitiateQuery::sql(), "msg-user");
  // Builds the full error text for an action key, such as "PromptBarMapper: missingRequiredField
  // (ai_chat_play requires core widget actions but none were found)".
  auto detail = [](std::string_view key) {
    return "PromptBarMapper: missingRequiredField (" + std::string(key) +
           " requires core widget actions but none were found)";
  };
  // The last case shows the order of checks in the user-message mapper. In the test above the
  // user-message state gives unexpectedWidgetState; here the same state without core actions gives
  // missingRequiredField, so the core actions are checked before the state.
  struct Case {
    std::function<void()> call;
    std::string description;
  } cases[] = {
      {[&] { mapToAiChatExportResponse(ai); }, detail("ai_chat_export")},
      {[&] { mapToAiChatPlayResponse(ai); }, detail("ai_chat_play")},
      {[&] { mapToAiChatInitiateResponse(user); }, detail("ai_chat_initiate")},
      {[&] { mapToPromptBarStopResponse(ai); }, detail("prompt_bar_stop")},
      {[&] { mapToPromptBarUserMessageResponse(user); }, detail("prompt_bar_user_message")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const PromptBarMapperError& e) {
      EXPECT_EQ(e.what(), c.description);
    }
  }
  // Select option needs none: the follow-up actions stand alone.
  const auto selected = mapToPromptBarSelectOptionResponse(ai);
  const std::string& widgetJson = encode(selected.widgets.at("prompt_bar"));
  // The key is searched with its quotes, so other text that contains the letters does not match.
  // It must be missing altogether; an empty core object would fail too.
  EXPECT_EQ(widgetJson.find("\"core\""), std::string::npos) << widgetJson;
}

// --- the user's own message -------------------------------------------------

TEST_F(PromptBarLocalRoad, TheUserTextRoadAnswersWithoutWidgets) {
  // Files by time, then id; the message keeps its empty widget key.
  const auto prompt = db.queryRow<PromptBarUserTextRow>(PromptBarUserTextQuery::sql(), "msg-prompt");
  // file-c comes first although its id sorts last, so ordering by id alone would fail this check.
  expectSameJson(encode(mapToPromptBarUserTextResponse(prompt)),
                 response("prompt_bar_user_message", "prompt_bar",
                          project("msg-prompt", "", "15",
                                  R"({"timeline":{"user_prompt":"Summarise this","attached_action_key":)"
                                  R"("ai_chat_export","attached_action_text":"Export","attached_action_parameter":)"
                                  R"("pdf","attached_file_ids":["file-c","file-a","file-b"]}})"),
                          "{}"),
                 testing::JsonOrder::unordered);
  // Without an agent user message the body is empty, whatever the state.
  const auto answer = db.queryRow<PromptBarUserTextRow>(PromptBarUserTextQuery::sql(), "msg-ai");
  // No attached files give an empty JSON list, not null, and the response then leaves the key out
  // of the timeline.
  EXPECT_EQ(answer.attachedFileIdsJson, "[]");
  expectSameJson(
      encode(mapToPromptBarUserTextResponse(answer)),
      response("prompt_bar_user_message", "prompt_bar", project("msg-ai", "prompt_bar", "10", kEmptyContent), "{}"),
      testing::JsonOrder::unordered);
}

// --- what the texts compute -------------------------------------------------

TEST_F(PromptBarLocalRoad, TheTextsComputeTheColumnsTheMappersRead) {
  // The message with the least data shows the defaults: lists come as the text "[]" and not as
  // null, and a message with an empty timeline counts as text. enginesJson is absent because the
  // stop text does not select that column. widgetKey is empty here, while the responses for the
  // same message say "prompt_bar", so that value is filled in after the row is read.
  const PromptBarQueryRow user = row(PromptBarStopQuery::sql(), "msg-user");
  EXPECT_EQ(user.widgetKey, "");
  EXPECT_EQ(user.sourcesJson, "[]");
  EXPECT_EQ(user.optionsJson, "[]");
  EXPECT_EQ(user.followupsJson, "[]");
  EXPECT_EQ(user.parametersJson, "[]");
  EXPECT_EQ(user.contentType, ExportContentType::text);
  EXPECT_EQ(user.enginesJson, std::nullopt);

  // An action without parameter links has null links; ai_chat_copy, with no
  // widget-actions row, is a core action.
  const PromptBarQueryRow ai = row(PromptBarUpdateModelQuery::sql(), "msg-ai");
  // Decoding into the generic value keeps keys and nulls as the text wrote them, which a typed
  // record could hide. std::get throws if a value has another JSON type, and that fails the test.
  const auto actions = decode<AnyCodableValue>(*ai.widgetActionsJson);
  // Without this counter the loop would pass even if neither action was in the list. Each of the
  // two keys must turn up exactly once for the sum to be 2.
  int seen = 0;
  for (const AnyCodableValue& action : std::get<AnyCodableValue::Array>(actions.value)) {
    const auto& members = std::get<AnyCodableValue::Object>(action.value);
    const auto& key = std::get<std::string>(members.at("action_key").value);
    if (key == "ai_chat_play") {
      EXPECT_EQ(members.at("param_links"), AnyCodableValue::null());
      ++seen;
    }
    if (key == "ai_chat_copy") {
      EXPECT_EQ(members.at("action_type"), AnyCodableValue::string("CORE"));
      ++seen;
    }
  }
  EXPECT_EQ(seen, 2);
  // The column keeps "file_id":null for an engine without an icon, whereas the update_model
  // response drops the key.
  expectSameJson(*ai.enginesJson, R"([{"engine_key":"steady","display_name":"Steady","file_id":null},)"
                                  R"({"engine_key":"swift","display_name":"Swift","file_id":"icon-swift"}])");
  // The engine chosen for the message arrives as an ordinary parameter; the update_model response
  // shows it as "engine_key":"swift" in the content.
  expectSameJson(*ai.parametersJson, R"([{"key":"engine_key","value":"swift"}])");

  // No state row matches the filter: no state, no actions.
  db.exec("DELETE FROM kiv_velk_core_widget_states WHERE state_key = 'prompt_bar_ai_message'");
  // The text ends in a LEFT JOIN on true, so the message still gives a row when no widget state is
  // found. widget_actions_json is then a string that holds an empty list, and not null.
  const auto json = decode<AnyCodableValue>(db.queryJsonRow(PromptBarStopQuery::sql(), "msg-ai"));
  const auto& columns = std::get<AnyCodableValue::Object>(json.value);
  EXPECT_EQ(columns.at("widget_state_key"), AnyCodableValue::null());
  EXPECT_EQ(columns.at("widget_actions_json"), AnyCodableValue::string("[]"));
}

// The recursive step ends on parameter rows whose parents form a cycle, and
// a forest keeps its rows.
TEST_F(PromptBarLocalRoad, TheParameterTreeEndsOnACycle) {
  // Taken before the parents are changed, as the measure for the rows a proper tree gives. The
  // search for format_pdf makes sure that the option which later joins the cycle is in it.
  const std::string before = *row(PromptBarStopQuery::sql(), "msg-ai").paramTreeJson;
  EXPECT_NE(before.find("format_pdf"), std::string::npos);
  // On a forest the text gives the same row with and without its depth bound, so the bound drops
  // nothing. This must run before the updates below: with a cycle, the unbounded text would keep
  // producing deeper rows without end.
  EXPECT_EQ(db.queryJsonRow(PromptBarStopQuery::sql(), "msg-ai"),
            db.queryJsonRow(testing::withoutDepthBound(PromptBarStopQuery::sql()), "msg-ai"));
  // The first update makes a parameter its own parent, a cycle of one row. The second makes the
  // format parameter a child of its own pdf option, a cycle of two.
  db.exec("UPDATE kiv_velk_core_parameters SET parent_id = 'p-prompt' WHERE id = 'p-prompt'");
  db.exec("UPDATE kiv_velk_core_parameters SET parent_id = 'p-f-pdf' WHERE id = 'p-format'");
  // The query ends at its depth bound: the self-parented root and the
  // two-node cycle repeat, one depth deeper each round, no other row joins.
  const auto nodes = decode<std::vector<FlatParamNode>>(*row(PromptBarStopQuery::sql(), "msg-ai").paramTreeJson);
  const auto forest = decode<std::vector<FlatParamNode>>(before);
  // Rows on a cycle appear many times, once per depth, so ids are gathered in a set before they
  // are compared. Equal sets mean that the cycle neither loses a parameter nor brings in another.
  std::set<std::string> ids;
  std::int64_t deepest = 0;
  for (const auto& node : nodes) {
    ids.insert(node.id);
    deepest = std::max(deepest, node.depth);
  }
  std::set<std::string> forestIds;
  for (const auto& node : forest) forestIds.insert(node.id);
  EXPECT_EQ(ids, forestIds);
  // Shows that the rows really did repeat. Going round the two-row cycle from p-format gives
  // p-format at depth 0, p-f-pdf at 1, p-format again at 2 and p-f-pdf again at 3, so a depth
  // above 2 means a second round.
  EXPECT_GT(deepest, 2);
}

}  // namespace
}  // namespace velk

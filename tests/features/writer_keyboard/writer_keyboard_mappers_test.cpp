/*
 * Feeds hand-made query rows to the writer keyboard mappers, without a database, and checks which
 * error they throw and what response they build. Small helpers write the param tree as JSON text,
 * and row() puts it into an otherwise complete row. The first test runs a table of bad rows, many
 * with several faults at once, so that the reported error reveals the order of a mapper's steps.
 * The second maps good rows and looks at the widget, the message content and the defaults used
 * when columns are absent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <velk/features/writer_keyboard/writer_keyboard_mappers.hpp>

namespace velk {
namespace {

using State = WriterKeyboardWidgetState;
using ErrorKind = WriterKeyboardMapperError::Kind;

// One parameter node as the query writes it.
std::string node(const char* id, const char* key, std::optional<const char*> value,
                 std::optional<const char*> parent = std::nullopt) {
  // An absent value becomes a bare null, a present one is put in quotes. Nothing is escaped, so
  // arguments must not hold quotes or backslashes.
  auto text = [](std::optional<const char*> v) { return v ? "\"" + std::string(*v) + "\"" : std::string("null"); };
  // node("r1", "proofread", "proofread", "r") gives
  // {"id":"r1","key":"proofread","type":"string","value":"proofread","parent_id":"r","depth":1}.
  // The depth is 1 for any parent, so only roots and their direct children can be described
  // correctly.
  return std::string(R"({"id":")") + id + R"(","key":")" + key + R"(","type":"string","value":)" + text(value) +
         R"(,"parent_id":)" + text(parent) + R"(,"depth":)" + (parent ? "1" : "0") + "}";
}

// The text is longer than its opening bracket once a node has been added, which is when a comma is
// due. No nodes give "[]", a valid empty tree.
std::string tree(std::initializer_list<std::string> nodes) {
  std::string out = "[";
  for (const auto& n : nodes) out += (out.size() > 1 ? "," : "") + n;
  return out + "]";
}

const std::string kAssets =
    tree({node("a", "add_keyboard_video_file_id", "f1"), node("s", "select_keyboard_video_file_id", "f2"),
          node("i", "allow_full_access_image_file_id", "f3")});
// Both nodes are roots with a value, so they supply the default language and layout when the row
// has no stored parameters. There is no regeneration node, which is why the same tree also serves
// as a failing one for initiate.
const std::string kSettingsTree =
    tree({node("l", "writer_keyboard_language", "en"), node("k", "writer_keyboard_layout", "qwerty")});
// The regeneration node itself has no value; what counts is its child, since a node without
// children leaves the list of types empty and the mapping fails.
const std::string kComposeTree =
    tree({node("l", "writer_keyboard_language", "en"), node("k", "writer_keyboard_layout", "qwerty"),
          node("r", "writer_keyboard_regen_type", std::nullopt), node("r1", "proofread", "proofread", "r")});

// An argument left out leaves its column null, which is not the same as "[]" or an empty text.
// Mind the order of the last two: parameters come before languages, so a case that spoils only the
// languages has to pass std::nullopt first.
WriterKeyboardQueryRow row(std::optional<State> state, std::optional<std::string> tree,
                           std::optional<std::string> parameters = std::nullopt,
                           std::optional<std::string> languages = std::nullopt) {
  WriterKeyboardQueryRow r;
  r.projectId = "p";
  r.projectCreatedAt = "pc";
  r.projectUpdatedAt = "pu";
  r.threadId = "t";
  r.threadCreatedAt = "tc";
  r.threadUpdatedAt = "tu";
  r.messageId = "m";
  r.messageCreatedAt = "mc";
  r.messageUpdatedAt = "mu";
  r.widgetKey = "writer_keyboard";
  r.widgetStateKey = state;
  r.paramTreeJson = std::move(tree);
  r.parametersJson = std::move(parameters);
  r.languagesJson = std::move(languages);
  return r;
}

WriterKeyboardQueryRow withKey(WriterKeyboardQueryRow r, std::string key) {
  r.widgetKey = std::move(key);
  return r;
}

using Mapper = std::function<void(const WriterKeyboardQueryRow&)>;
// The wrappers drop the response, so mappers with different response types fit into one table. A
// case can therefore be judged only by the exception it throws.
const Mapper onboarding = [](const auto& r) { mapToWriterKeyboardOnboardingResponse(r); };
const Mapper load = [](const auto& r) { mapToWriterKeyboardLoadSettingsResponse(r); };
const Mapper update = [](const auto& r) { mapToWriterKeyboardSettingUpdateResponse(r); };
const Mapper initiate = [](const auto& r) { mapToWriterKeyboardInitiateResponse(r); };
const Mapper regenerate = [](const auto& r) { mapToWriterKeyboardTextRegenerateResponse(r); };

TEST(WriterKeyboardMappers, FailInTheOrderOfTheirSteps) {
  const State O = State::writerKeyboardOnboarding, S = State::writerKeyboardSettings, C = State::writerKeyboardCompose;
  struct Case {
    const char* what;
    Mapper mapper;
    WriterKeyboardQueryRow row;
    ErrorKind kind;
    const char* text;
  };
  // The wording names both sources of the value: a stored message parameter, and failing that a
  // default in the tree. These cases provide neither.
  const char* languageText =
      "language (no message_parameter for writer_keyboard_language and no default in param_tree)";
  const char* layoutText =
      "keyboard_layout (no message_parameter for writer_keyboard_layout and no default in param_tree)";
  const char* regenText =
      "text_regeneration_type.values is empty (no children for writer_keyboard_regen_type in param_tree_json)";
  const char* assetText = "One or more required onboarding asset file IDs are missing or empty";
  // A row with two faults shows which check runs first. The state comes before the widget key, so
  // a compose row with the key "qr" fails settings on its state. Settings parse the tree, then the
  // languages, then the parameters: with "[1]" in all three the tree is reported, and with a good
  // tree the languages are. Onboarding checks its assets before it parses the languages.
  // Regenerate parses the parameters before it looks for types, so "nope" is reported although the
  // tree is empty too.
  const Case cases[] = {
      {"compose row to onboarding", onboarding, row(C, kAssets), ErrorKind::unexpectedWidgetState,
       "Expected writer_keyboard_onboarding, got writer_keyboard_compose"},
      {"no state to initiate", initiate, row(std::nullopt, kComposeTree), ErrorKind::unexpectedWidgetState,
       "Expected writer_keyboard_compose, got nil"},
      {"onboarding row to settings", load, row(O, kSettingsTree), ErrorKind::unexpectedWidgetState,
       "Expected writer_keyboard_settings, got writer_keyboard_onboarding"},
      {"widget key case", update, withKey(row(S, kSettingsTree), "Writer_keyboard"), ErrorKind::unexpectedWidgetKey,
       "Expected writer_keyboard, got Writer_keyboard"},
      {"state before widget key", update, withKey(row(C, kSettingsTree), "qr"), ErrorKind::unexpectedWidgetState,
       "Expected writer_keyboard_settings, got writer_keyboard_compose"},
      {"onboarding without a tree", onboarding, row(O, std::nullopt), ErrorKind::missingParamTree,
       "param_tree_json is missing or null"},
      {"onboarding with an empty tree text", onboarding, row(O, ""), ErrorKind::jsonParseError,
       "Failed to parse param_tree_json"},
      {"only the first node with a key counts", onboarding,
       row(O, tree({node("a", "add_keyboard_video_file_id", "f1"),
                    node("s", "select_keyboard_video_file_id", std::nullopt),
                    node("s2", "select_keyboard_video_file_id", "f2"),
                    node("i", "allow_full_access_image_file_id", "f3")})),
       ErrorKind::missingRequiredAssetIds, assetText},
      {"a missing asset", onboarding, row(O, "[]"), ErrorKind::missingRequiredAssetIds, assetText},
      {"asset check before languages", onboarding, row(O, "[]", std::nullopt, "oops"),
       ErrorKind::missingRequiredAssetIds, assetText},
      {"onboarding languages", onboarding, row(O, kAssets, std::nullopt, "{}"), ErrorKind::jsonParseError,
       "Failed to parse languages_json"},
      {"settings tree first", load, row(S, "[1]", "[1]", "[1]"), ErrorKind::jsonParseError,
       "Failed to parse param_tree_json"},
      {"settings languages before parameters", load, row(S, kSettingsTree, "[1]", "[1]"), ErrorKind::jsonParseError,
       "Failed to parse languages_json"},
      {"settings parameters", update, row(S, kSettingsTree, R"([{"key":"x","value":true}])"), ErrorKind::jsonParseError,
       "Failed to parse parameters_json"},
      {"no language and no layout", load, row(S, "[]"), ErrorKind::missingRequiredAssetIds, languageText},
      {"no layout", load, row(S, tree({node("l", "writer_keyboard_language", "en")})),
       ErrorKind::missingRequiredAssetIds, layoutText},
      {"a language below a node is no default", load,
       row(S, tree({node("g", "group", std::nullopt), node("l", "writer_keyboard_language", "en", "g"),
                    node("k", "writer_keyboard_layout", "qwerty")})),
       ErrorKind::missingRequiredAssetIds, languageText},
      {"initiate language before regeneration types", initiate, row(C, "[]"), ErrorKind::missingRequiredAssetIds,
       languageText},
      {"initiate without regeneration types", initiate, row(C, kSettingsTree), ErrorKind::missingRequiredAssetIds,
       regenText},
      {"initiate parameters", initiate, row(C, kComposeTree, "{}"), ErrorKind::jsonParseError,
       "Failed to parse parameters_json"},
      {"regenerate without types, though its content reads", regenerate,
       row(C, tree({node("r", "writer_keyboard_regen_type", std::nullopt)}),
           R"([{"key":"writer_keyboard_regen_mode","value":"reply"}])"),
       ErrorKind::missingRequiredAssetIds, regenText},
      {"regenerate parameters before types", regenerate, row(C, "[]", "nope"), ErrorKind::jsonParseError,
       "Failed to parse parameters_json"},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // The onboarding check covers each of its three asset ids, whether its
  // node holds the empty text or is not there.
  const char* assetKeys[] = {"add_keyboard_video_file_id", "select_keyboard_video_file_id",
                             "allow_full_access_image_file_id"};
  for (const char* empty : assetKeys) {
    std::string withEmpty = "[";
    std::string without = "[";
    for (const char* key : assetKeys) {
      // The key doubles as the id, which keeps the ids distinct. Comparing the pointers is enough,
      // because key and empty are both taken from assetKeys.
      const std::string n = node(key, key, key == empty ? "" : "f");
      withEmpty += (withEmpty.size() > 1 ? "," : "") + n;
      // The comma depends on what has been written, not on the position in the list: when the
      // first key is the one left out, the second must still follow the bracket directly.
      if (key != empty) without += (without.size() > 1 ? "," : "") + n;
    }
    all.push_back({empty, onboarding, row(O, withEmpty + "]"), ErrorKind::missingRequiredAssetIds, assetText});
    all.push_back({empty, onboarding, row(O, without + "]"), ErrorKind::missingRequiredAssetIds, assetText});
  }
  for (const auto& c : all) {
    SCOPED_TRACE(c.what);
    try {
      c.mapper(c.row);
      // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases still
      // run.
      ADD_FAILURE() << "mapped";
    } catch (const WriterKeyboardMapperError& e) {
      EXPECT_EQ(e.kind(), c.kind);
      EXPECT_EQ(e.detail(), c.text);
      // The text is the whole description.
      EXPECT_STREQ(e.what(), c.text);
    }
  }
}

TEST(WriterKeyboardMappers, BuildOneKeyboardWidgetWithItsOneAction) {
  auto answer = mapToWriterKeyboardOnboardingResponse(row(State::writerKeyboardOnboarding, kAssets));
  // Stops the test here if the count is wrong, before the lookup by key below.
  ASSERT_EQ(answer.widgets.size(), 1u);
  const auto& widget = answer.widgets.at("writer_keyboard");
  EXPECT_EQ(widget.state, "writer_keyboard_onboarding");
  EXPECT_EQ(widget.messageId, std::nullopt);
  EXPECT_EQ(widget.actions.followUp, std::nullopt);
  EXPECT_EQ(widget.actions.core->writerKeyboardLoadSettings.featureKey, "writer_keyboard");
  // Without languages the language choice is empty; the labels are the defaults.
  EXPECT_TRUE(widget.actions.core->writerKeyboardLoadSettings.parameters.language.values.empty());
  EXPECT_EQ(widget.actions.core->writerKeyboardLoadSettings.parameters.language.displayName, "Language");
  const auto& message = answer.project.thread->messages.at(0);
  EXPECT_EQ(message.widgetKey, "writer_keyboard");
  EXPECT_EQ(message.content.allowFullAccessImageFileId, "f3");
  EXPECT_EQ(answer.actionPerformed, (ActionPerformed{"writer_keyboard_onboarding", "writer_keyboard"}));

  // Assets count at any depth.
  auto nested = mapToWriterKeyboardOnboardingResponse(
      row(State::writerKeyboardOnboarding,
          tree({node("g", "assets", std::nullopt), node("a", "add_keyboard_video_file_id", "f1", "g"),
                node("s", "select_keyboard_video_file_id", "f2", "g"),
                node("i", "allow_full_access_image_file_id", "f3", "g")})));
  // The asset sits at depth 1 under a group node and is still found, unlike the default language,
  // which the failing cases accept only from a root.
  EXPECT_EQ(nested.project.thread->messages.at(0).content.addKeyboardVideoFileId, "f1");

  // A regeneration without stored values is a rewrite with no texts; the
  // widget actions column is never read.
  auto bare = row(State::writerKeyboardCompose, kComposeTree);
  // Text that would not parse: if the mapper read this column, the call below could not succeed.
  bare.widgetActionsJson = "not json";
  auto regenerated = mapToWriterKeyboardTextRegenerateResponse(bare);
  const auto& content = regenerated.project.thread->messages.at(0).content;
  // The only type in the tree is proofread, and the result is still rewrite, so the fallback does
  // not come from the tree's list of types.
  EXPECT_EQ(content.textRegenerationType, WriterKeyboardTextRegenerationType::rewrite);
  EXPECT_TRUE(content.regeneratedTextOptions.empty());
  EXPECT_EQ(regenerated.widgets.at("writer_keyboard").state, "writer_keyboard_compose");
}

}  // namespace
}  // namespace velk

/*
 * Checks the builders that turn flat parameter rows and stored values into keyboard settings,
 * widget parameters and regeneration content. Rows form a tree through parent ids: a row without a
 * parent is a root, found by its key, and its direct children become options. Settings are
 * layered, with stored values over the roots' values over fixed defaults. Results are compared as
 * whole values, so the order of fields in the expected braces matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/features/writer_keyboard/writer_keyboard_builders.hpp>

namespace velk {
namespace {

using Map = std::map<std::string, std::string>;

// Trailing arguments left out stay nullopt, so a call with two or three arguments makes a root
// without order or label. The type is the same for each row, so switches are told apart by key and
// read from their text.
FlatParamNode node(std::string id, std::string key, std::optional<std::string> value = std::nullopt,
                   std::optional<std::string> parent = std::nullopt, std::optional<std::int64_t> order = std::nullopt,
                   std::optional<std::string> label = std::nullopt) {
  FlatParamNode n;
  n.id = std::move(id);
  n.key = std::move(key);
  n.type = "string";
  n.value = std::move(value);
  n.parentId = std::move(parent);
  n.fieldOrder = order;
  n.displayName = std::move(label);
  return n;
}

TEST(WriterKeyboardBuilders, BooleanTexts) {
  struct Case {
    std::optional<std::string> text;
    bool withFalse;  // the result with the fallback false
    bool withTrue;   // and with true
  };
  // Only the words true and false count, in any letter case, after blanks at both ends are
  // removed. The escaped bytes are the UTF-8 forms of U+00A0 and U+3000, which count as blanks,
  // while a newline does not. Unreadable or absent text returns the fallback, hence the rows with
  // false, true.
  const Case cases[] = {
      {"true", true, true},        {"TRUE", true, true},       {" True \t", true, true},
      {"false", false, false},     {"\tFaLsE ", false, false}, {"\xC2\xA0true\xE3\x80\x80", true, true},
      {"1", false, true},          {"yes", false, true},       {"true\n", false, true},
      {"\ntrue", false, true},     {"", false, true},          {"t rue", false, true},
      {std::nullopt, false, true}, {"0", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("<none>"));
    EXPECT_EQ(detail::parseWriterKeyboardBool(c.text, false), c.withFalse);
    EXPECT_EQ(detail::parseWriterKeyboardBool(c.text, true), c.withTrue);
  }
}

TEST(WriterKeyboardBuilders, ChildOptionsInFieldOrder) {
  // The rows are out of order on purpose: by field order the children of r come as c3, c1, c4, c2.
  // The grandchild g and the child c5 of the second root must not appear, as only direct children
  // of the first matching root count.
  const std::vector<FlatParamNode> nodes{
      node("x", "writer_keyboard_layout", "nested", "other"),  // has a parent: no root
      node("r", "writer_keyboard_layout", "qwerty"),
      node("c1", "two", "2", "r", 2, "Two"),
      node("c2", "none", std::nullopt, "r", 4, std::nullopt),
      node("c3", "one", "1", "r", 1, "One"),
      node("c4", "also_three", "", "r", 3, ""),
      node("g", "grandchild", "g", "c3", 0, "G"),
      node("r2", "writer_keyboard_layout", "second root"),
      node("c5", "of_second", "s", "r2", 0, "S"),
  };
  std::vector<std::tuple<std::string, std::string, std::string>> got;
  for (const auto& o : detail::buildWriterKeyboardChildOptions(nodes, "writer_keyboard_layout")) {
    EXPECT_EQ(o.type, "option");
    EXPECT_FALSE(o.required);
    EXPECT_EQ(o.icon, std::nullopt);
    // An option's key repeats its value and not the key of the row: c1 has the key two but gives
    // 2.
    EXPECT_EQ(o.key, o.value);
    got.emplace_back(o.key, o.value, o.displayName);
  }
  // The fallback acts on absence only. c2 has neither value nor label, so its key none fills all
  // three places, while the empty value and label of c4 are kept as they are.
  EXPECT_EQ(got, (std::vector<std::tuple<std::string, std::string, std::string>>{
                     {"1", "1", "One"}, {"2", "2", "Two"}, {"", "", ""}, {"none", "none", "none"}}));
  // No root has this key; that gives an empty list and not an error.
  EXPECT_TRUE(detail::buildWriterKeyboardChildOptions(nodes, "writer_keyboard_regen_type").empty());
}

TEST(WriterKeyboardBuilders, LanguageOptionsFallBackOnEmptyTexts) {
  // Unlike the child options above, an empty text here counts as absent. The second text falls
  // back to the first, so de gives the value de, and the fourth falls back to the third, so fr is
  // shown as French.
  const std::vector<RawKeyboardSupportedLanguage> languages{
      {"en", "en-US", "English", "English (US)"},
      {"de", "", "German", std::nullopt},
      {"fr", std::nullopt, "French", ""},
      {"es", "es-ES", "Spanish", "Español"},
  };
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& o : detail::buildWriterKeyboardLanguageOptions(languages)) {
    EXPECT_EQ(o.key, o.value);
    got.emplace_back(o.value, o.displayName);
  }
  EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                     {"en-US", "English (US)"}, {"de", "German"}, {"fr", "French"}, {"es-ES", "Español"}}));
}

TEST(WriterKeyboardBuilders, SettingsContentFromStoredValuesAndDefaults) {
  const std::vector<FlatParamNode> tree{
      node("l", "writer_keyboard_language", "en"),       node("k", "writer_keyboard_layout", "qwerty"),
      node("e", "writer_keyboard_emoji", "True "),       node("p", "writer_keyboard_period_key", "false"),
      node("a", "writer_keyboard_auto_cap", "true"),     node("c", "writer_keyboard_capslock"),
      node("s", "writer_keyboard_sound_feedback", "1"),  node("h", "writer_keyboard_haptic_feedback", "true"),
      node("x", "writer_keyboard_period_shortcut", "x"),
  };
  // With no stored values the roots decide. "True " is read as true, while the capslock row
  // without a value, the missing autocorrection row and the texts 1 and x all end as false.
  const auto fromTree = buildWriterKeyboardSettingsContent(tree, {});
  EXPECT_EQ(fromTree,
            (WriterKeyboardSettingsContent{"en", "qwerty", true, false, true, false, false, false, true, false}));
  // Stored values win, even the empty text; an unreadable one keeps the
  // root's default, not false.
  const auto stored = buildWriterKeyboardSettingsContent(tree, Map{{"writer_keyboard_language", ""},
                                                                   {"writer_keyboard_emoji", "no"},
                                                                   {"writer_keyboard_auto_cap", "FALSE"},
                                                                   {"writer_keyboard_autocorrection", "true"},
                                                                   {"writer_keyboard_layout", "dvorak"},
                                                                   {"auto_capitalization", "true"}});
  // For emoji, "no" is unreadable, so the root's true stays, whereas FALSE is readable and
  // overrides the root's true for auto_cap. Autocorrection has no root, yet its stored true is
  // used. The stored key auto_capitalization changes nothing, because stored values are looked up
  // by the row key writer_keyboard_auto_cap.
  EXPECT_EQ(stored, (WriterKeyboardSettingsContent{"", "dvorak", true, false, false, false, true, false, true, false}));
}

TEST(WriterKeyboardBuilders, SettingsParametersLabelsAndDefaults) {
  // Without rows or languages the builder still succeeds, giving its fixed labels and empty option
  // lists.
  const auto defaults = buildKeyboardSettingsWidgetParameters({}, {});
  EXPECT_EQ(defaults.language, (WidgetOptionsParam{"Language", false, {}}));
  EXPECT_EQ(defaults.keyboardLayout, (WidgetOptionsParam{"Keyboard Layout", false, {}}));
  // Parameter keys lack the writer_keyboard_ prefix of the row keys and can differ further: the
  // row writer_keyboard_auto_cap belongs to auto_capitalization.
  const std::pair<WidgetBooleanParam, const char*> switches[] = {
      {defaults.emoji, "emoji"},
      {defaults.periodKey, "period_key"},
      {defaults.autoCapitalization, "auto_capitalization"},
      {defaults.capslock, "capslock"},
      {defaults.autocorrection, "autocorrection"},
      {defaults.soundFeedback, "sound_feedback"},
      {defaults.hapticFeedback, "haptic_feedback"},
      {defaults.periodShortcut, "period_shortcut"},
  };
  const char* labels[] = {"Emoji Key",
                          "Period Key",
                          "Auto-capitalization",
                          "Enable caps-lock",
                          "Autocorrection",
                          "Sound Feedback on Keypress",
                          "Haptic Feedback on Keypress",
                          "\".\" Shortcut"};
  // One index reads both arrays, so switches and labels must stay in the same order, and the bound
  // must change with their length.
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(switches[i].second);
    EXPECT_EQ(switches[i].first, (WidgetBooleanParam{switches[i].second, "boolean", std::nullopt, labels[i], false}));
  }

  // Labels come from the roots; the language root's children are not used;
  // a switch's value stays out of its parameter.
  const auto labelled =
      buildKeyboardSettingsWidgetParameters({node("l", "writer_keyboard_language", "en", std::nullopt, 1, "Sprache"),
                                             node("lc", "ignored", "x", "l", 1, "Ignored"),
                                             node("a", "writer_keyboard_auto_cap", "true", std::nullopt, 2, "Caps")},
                                            {{"de", "de-DE", "German", "Deutsch"}});
  // Only the label Sprache comes from the tree. The option is built from the list of languages,
  // with de-DE as both key and value and Deutsch as its name.
  EXPECT_EQ(labelled.language,
            (WidgetOptionsParam{"Sprache", false, {{"de-DE", "option", "de-DE", "Deutsch", false, {}}}}));
  EXPECT_EQ(labelled.autoCapitalization,
            (WidgetBooleanParam{"auto_capitalization", "boolean", std::nullopt, "Caps", false}));
}

TEST(WriterKeyboardBuilders, ComposeParametersNeedRegenerationTypes) {
  // The root has neither value nor label: the options need only its children, and the fixed label
  // stands in for its own.
  const auto parameters = buildKeyboardComposeWidgetParameters(
      {node("r", "writer_keyboard_regen_type"), node("r1", "reply", "reply", "r", 1, "Reply")});
  EXPECT_EQ(parameters.textRegenerationType,
            (WidgetOptionsParam{"Text Regeneration Type", true, {{"reply", "option", "reply", "Reply", false, {}}}}));
  EXPECT_EQ(parameters.userText, (WidgetStringParam{"user_text", "string", std::nullopt, "User Text", true}));

  // No root at all and a root without children are both refused with the same error. An empty
  // option list is accepted in the settings parameters but not here, where the parameter is
  // required.
  for (const auto& tree :
       {std::vector<FlatParamNode>{}, std::vector<FlatParamNode>{node("r", "writer_keyboard_regen_type")}}) {
    try {
      buildKeyboardComposeWidgetParameters(tree);
      ADD_FAILURE() << "built";
    } catch (const WriterKeyboardMapperError& e) {
      // The error is compared whole, message included, so rewording the text in the builder breaks
      // this test.
      EXPECT_EQ(e, WriterKeyboardMapperError::missingRequiredAssetIds(
                       "text_regeneration_type.values is empty (no children for writer_keyboard_regen_type in "
                       "param_tree_json)"));
    }
  }
}

TEST(WriterKeyboardBuilders, RegenerationContent) {
  using T = WriterKeyboardTextRegenerationType;
  // Builds a JSON array of up to two rows, where a null pointer leaves its row out. The mode gets
  // its quotes here, but texts is inserted raw and must bring its own, because the stored value is
  // a JSON string that holds JSON again.
  auto stored = [](const char* mode, const char* texts) {
    std::string json = "[";
    if (mode) json += std::string(R"({"key":"writer_keyboard_regen_mode","value":")") + mode + R"("})";
    if (texts) {
      if (mode) json += ",";
      json += std::string(R"({"key":"writer_keyboard_generated_texts","value":)") + texts + "}";
    }
    return json + "]";
  };
  struct Case {
    std::optional<std::string> json;
    T type;
    std::vector<std::string> texts;
  };
  // The texts are parsed twice: the row yields the text ["b","a"], and parsing that yields b and a
  // in stored order. An absent or unknown mode gives rewrite, and letter case matters, so Reply is
  // unknown. An array of numbers or a text that is not JSON leaves the list empty without an
  // error.
  const Case cases[] = {
      {std::nullopt, T::rewrite, {}},
      {stored("reply", R"("[\"b\",\"a\"]")"), T::reply, {"b", "a"}},
      {stored("proofread", nullptr), T::proofread, {}},
      {stored("Reply", R"("[1,2]")"), T::rewrite, {}},
      {stored("rewrite", R"("not json")"), T::rewrite, {}},
      {stored(nullptr, R"("[]")"), T::rewrite, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json.value_or("<none>"));
    const auto content = detail::parseWriterKeyboardTextRegenerateContent(c.json);
    EXPECT_EQ(content.textRegenerationType, c.type);
    EXPECT_EQ(content.regeneratedTextOptions, c.texts);
  }
  // A broken outer column throws, whereas broken text inside the generated texts row only empties
  // the list.
  EXPECT_THROW(detail::parseWriterKeyboardTextRegenerateContent("{"), WriterKeyboardMapperError);
}

}  // namespace
}  // namespace velk

/*
 * Checks the JSON forms of the prompt bar's enumerations, its action alias table and its typed
 * action sets. Each enumeration goes through one template that compares a table of cases and texts
 * with the library's list, in both directions. The action set tests assemble their JSON from
 * shared string constants through a small helper, then decode it and encode it again. Failing
 * inputs are matched on the error kind and on the path to the key at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <velk/features/prompt_bar/prompt_bar_vocabulary.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Every case of E reads from and writes its exact raw value and hashes as
// it; the raw value in capitals, and any other text, is no case.
template <class E>
void expectRawValues(const std::vector<std::pair<E, const char*>>& cases) {
  // An assertion that stops the function, because the loop below indexes the library's list by
  // positions of this table. Equal sizes also mean that a case added to the enumeration fails here
  // until the table has it.
  ASSERT_EQ(allCases<E>().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto [value, raw] = cases[i];
    SCOPED_TRACE(raw);
    // Position counts as well as content: the table must list the cases in the order allCases
    // gives them.
    EXPECT_EQ(allCases<E>()[i], value);
    EXPECT_EQ(rawValue(value), raw);
    EXPECT_EQ(fromRawValue<E>(raw), value);
    EXPECT_EQ(decode<E>(std::string("\"").append(raw) + "\""), value);
    EXPECT_EQ(encode(value), std::string("\"").append(raw) + "\"");
    // The hash must be that of the text itself, so K::aiAgent hashes as the string view "ai_agent"
    // does.
    EXPECT_EQ(std::hash<E>{}(value), std::hash<std::string_view>{}(raw));
    std::string upper(raw);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(fromRawValue<E>(upper), std::nullopt);
    // The text must contain a lower-case letter for this to differ from the valid one, as "mp4"
    // and "MP4" do. The temporary string lives to the end of the full expression, so its pointer
    // holds through the call. The empty path means the error is at the root.
    expectFailures<E>({{("\"" + upper + "\"").c_str(), Kind::dataCorrupted, ""}});
  }
  EXPECT_EQ(fromRawValue<E>(""), std::nullopt);
  // JSON of the wrong kind is told apart from an unknown text: a number is a type mismatch and
  // null a missing value, where an unknown string is corrupted data.
  expectFailures<E>({{"1", Kind::typeMismatch, ""}, {"null", Kind::valueNotFound, ""}});
}

TEST(PromptBarVocabulary, EnumerationsReadAndWriteOnlyTheirRawValues) {
  using K = PromptBarActionKeys;
  expectRawValues<K>({{K::aiAgent, "ai_agent"},
                      {K::promptBarUserMessage, "prompt_bar_user_message"},
                      {K::promptBarUpdateModel, "prompt_bar_update_model"},
                      {K::promptBarStop, "prompt_bar_stop"},
                      {K::promptBarSelectOption, "prompt_bar_select_option"},
                      {K::promptBarFollowup, "prompt_bar_followup"}});
  using S = PromptBarWidgetState;
  // The text prompt_bar_user_message is both an action key and a widget state. The two
  // enumerations are separate types, so each needs its own table entry.
  expectRawValues<S>({{S::promptBarUserMessage, "prompt_bar_user_message"},
                      {S::promptBarAiMessage, "prompt_bar_ai_message"},
                      {S::promptBarAiOptions, "prompt_bar_ai_options"},
                      {S::promptBarWildCardFeatureState, "prompt_bar_wild_card_feature_state"}});
  using M = MarloFeatureKey;
  expectRawValues<M>({{M::aiChatStandard, "ai_chat_standard"},
                      {M::aiChatCompanion, "ai_chat_companion"},
                      {M::aiChatProfessional, "ai_chat_professional"},
                      {M::aiChatReference, "ai_chat_reference"},
                      {M::aiChatSupport, "ai_chat_support"},
                      {M::aiChatLearning, "ai_chat_learning"}});
  using A = MarloActionKeys;
  expectRawValues<A>({{A::aiChatInitiate, "ai_chat_initiate"},
                      {A::aiChatPlay, "ai_chat_play"},
                      {A::aiChatExport, "ai_chat_export"},
                      {A::aiChatCopy, "ai_chat_copy"}});
  using F = AiChatExportFormat;
  // The text "text" is a case here and in the content types below, again as two unrelated values.
  expectRawValues<F>({{F::text, "text"}, {F::pdf, "pdf"}, {F::png, "png"}, {F::jpg, "jpg"}, {F::mp4, "mp4"}});
  using C = ExportContentType;
  expectRawValues<C>({{C::text, "text"}, {C::image, "image"}, {C::video, "video"}});

  // The AI chat's keys are not prompt bar action keys, nor the modes without
  // their prefix chat modes.
  EXPECT_EQ(fromRawValue<PromptBarActionKeys>("ai_chat_export"), std::nullopt);
  expectFailures<PromptBarActionKeys>({{R"("ai_chat_export")", Kind::dataCorrupted, ""}});
  EXPECT_EQ(fromRawValue<MarloFeatureKey>("learning"), std::nullopt);
}

TEST(PromptBarVocabulary, AliasTableFilesTheStoredUserMessageUnderAiAgent) {
  const auto& aliases = SERVER_TO_CLIENT_ACTION_ALIASES();
  // Must hold before the lookup below, and together with the loop it pins the table to a single
  // alias.
  ASSERT_EQ(aliases.size(), 1u);
  const PromptBarActionAlias expected{.actionKey = PromptBarActionKeys::aiAgent, .featureKey = "ai_agent"};
  EXPECT_EQ(aliases.at(PromptBarActionKeys::promptBarUserMessage), expected);
  // Goes through the whole enumeration, so an alias added for another action key fails with that
  // key's raw value in the message.
  for (PromptBarActionKeys key : allCases<PromptBarActionKeys>()) {
    EXPECT_EQ(aliases.contains(key), key == PromptBarActionKeys::promptBarUserMessage) << rawValue(key);
  }
  // The stored key in capitals is no action key, so it has no alias either.
  EXPECT_EQ(fromRawValue<PromptBarActionKeys>("PROMPT_BAR_USER_MESSAGE"), std::nullopt);
  // Two calls must return the same object, so the table is shared and not built anew for each
  // caller.
  EXPECT_EQ(&aliases, &SERVER_TO_CLIENT_ACTION_ALIASES());

  // The alias record's keys are camel case.
  expectRoundTrip<PromptBarActionAlias>(R"({"actionKey":"ai_agent","featureKey":"ai_agent"})");
  // Snake case keys are not accepted in place of the camel case ones. In the last case
  // ai_chat_play is a valid text of MarloActionKeys, but the alias takes only prompt bar action
  // keys.
  expectFailures<PromptBarActionAlias>({
      {R"({"action_key":"ai_agent","feature_key":"ai_agent"})", Kind::keyNotFound, "actionKey"},
      {R"({"actionKey":"ai_agent"})", Kind::keyNotFound, "featureKey"},
      {R"({"actionKey":"ai_chat_play","featureKey":"f"})", Kind::dataCorrupted, "actionKey"},
  });
  // Equality takes in the feature key: the same action key under another feature is a different
  // alias.
  EXPECT_NE(expected, (PromptBarActionAlias{.actionKey = PromptBarActionKeys::aiAgent, .featureKey = "prompt_bar"}));
}

// --- action sets -------------------------------------------------------------

const std::string kPrompt =
    R"({"key":"prompt_bar_user_prompt","type":"string","required":true,"display_name":"Prompt"})";
// Built from kPrompt, which must stay above it: strings at namespace scope in one file are
// initialized in the order of their definitions.
const std::string kAgent = R"({"parameters":{"prompt_bar_user_prompt":)" + kPrompt + R"(},"feature_key":"ai_agent"})";
// Stands in the sets for the actions that have no parameters, such as play, copy and stop.
const std::string kEmpty = R"({"parameters":{},"feature_key":"ai_chat_standard"})";
const std::string kExport =
    R"({"parameters":{"ai_chat_export_format":{"required":true,"values":[)"
    R"({"key":"pdf","type":"option","value":"pdf","required":false,"display_name":"PDF"}],"display_name":"Format"}},)"
    R"("feature_key":"ai_chat_standard"})";
// The icon is present and empty so that the round trip has to write it back as "" instead of
// dropping it.
const std::string kFollowUp = R"({"parameters":{"suggestions":[{"attached_action_key":"k","label":"More","icon":""}]},)"
                              R"("feature_key":"prompt_bar"})";
const std::string kSelect =
    R"({"parameters":{"title":"Pick","options":[{"label":"A","value":"a"}]},"feature_key":"prompt_bar"})";

// Joins the entries in the order given, with each action pasted in as finished JSON. Keys are not
// escaped, and a repeated key would be written twice.
std::string set(std::initializer_list<std::pair<const char*, std::string>> entries) {
  std::string out = "{";
  for (const auto& [key, action] : entries) {
    // A size of 1 means only the opening brace is there, so the first entry gets no comma. Entries
    // a and b give {"a":...,"b":...}.
    if (out.size() > 1) out += ",";
    out += std::string("\"").append(key) + "\":" + action;
  }
  return out + "}";
}

TEST(PromptBarActionSets, RoundTripAndDropOtherActions) {
  expectRoundTrip<PromptBarUserMessageCoreActions>(set({{"ai_agent", kAgent}}));
  expectRoundTrip<PromptBarUserMessageFollowUpActions>(set({{"prompt_bar_followup", kFollowUp}}));
  expectRoundTrip<PromptBarAiMessageFollowUpActions>(set({{"prompt_bar_followup", kFollowUp}}));
  expectRoundTrip<PromptBarAiOptionsCoreActions>(
      set({{"prompt_bar_select_option", kSelect}, {"prompt_bar_stop", kEmpty}}));
  // Holds exactly the five actions of the AI-message core set. Their order matters, because this
  // text is compared below with what the encoder writes.
  const std::string aiMessage = set({{"ai_agent", kAgent},
                                     {"ai_chat_play", kEmpty},
                                     {"ai_chat_export", kExport},
                                     {"ai_chat_copy", kEmpty},
                                     {"prompt_bar_stop", kEmpty}});
  expectRoundTrip<PromptBarAiMessageCoreActions>(aiMessage);

  // Another action's key is read past and not written back; the parameters
  // of the actions without any are read whatever they hold and written {}.
  const std::string noisy = set({{"ai_agent", kAgent},
                                 {"ai_chat_play", R"({"parameters":[1,2],"feature_key":"ai_chat_standard"})"},
                                 {"ai_chat_export", kExport},
                                 {"ai_chat_copy", R"({"parameters":null,"feature_key":"ai_chat_standard"})"},
                                 {"prompt_bar_stop", R"({"parameters":"x","feature_key":"ai_chat_standard"})"},
                                 {"ai_chat_initiate", kEmpty}});
  // Compared as plain text, not as JSON, so key order and spacing count. The play, copy and stop
  // parameters go in as a list, null and a string, and come out as {}; ai_chat_initiate is gone.
  EXPECT_EQ(encode(decode<PromptBarAiMessageCoreActions>(noisy)), aiMessage);

  // The two follow-up sets share a shape and stay two types.
  static_assert(!std::is_same_v<PromptBarUserMessageFollowUpActions, PromptBarAiMessageFollowUpActions>);
}

TEST(PromptBarActionSets, EveryOwnActionIsRequired) {
  // Each path starts at the root of the set and ends at the missing key, however deep it lies, so
  // a nested failure names the action and the parameter too. The first case shows that decoding a
  // set applies no alias: the action must already be stored under ai_agent. A wrong kind at the
  // top has an empty path.
  expectFailures({
      {"the stored user-message key is not the agent action",
       testing::decoding<PromptBarUserMessageCoreActions>(set({{"prompt_bar_user_message", kAgent}})),
       Kind::keyNotFound, "ai_agent"},
      {"copy missing from the AI-message core set",
       testing::decoding<PromptBarAiMessageCoreActions>(set(
           {{"ai_agent", kAgent}, {"ai_chat_play", kEmpty}, {"ai_chat_export", kExport}, {"prompt_bar_stop", kEmpty}})),
       Kind::keyNotFound, "ai_chat_copy"},
      {"stop missing from the AI-options core set",
       testing::decoding<PromptBarAiOptionsCoreActions>(set({{"prompt_bar_select_option", kSelect}})),
       Kind::keyNotFound, "prompt_bar_stop"},
      {"select option without a title",
       testing::decoding<PromptBarAiOptionsCoreActions>(
           set({{"prompt_bar_select_option", R"({"parameters":{"options":[]},"feature_key":"prompt_bar"})"},
                {"prompt_bar_stop", kEmpty}})),
       Kind::keyNotFound, "prompt_bar_select_option.parameters.title"},
      {"an action without a feature key",
       testing::decoding<PromptBarAiMessageFollowUpActions>(
           set({{"prompt_bar_followup", R"({"parameters":{"suggestions":[]}})"}})),
       Kind::keyNotFound, "prompt_bar_followup.feature_key"},
      {"an agent prompt parameter without a display name",
       testing::decoding<PromptBarUserMessageCoreActions>(set(
           {{"ai_agent",
             R"({"parameters":{"prompt_bar_user_prompt":{"key":"k","type":"t","required":true}},"feature_key":"f"})"}})),
       Kind::keyNotFound, "ai_agent.parameters.prompt_bar_user_prompt.display_name"},
      {"a set that is not an object", testing::decoding<PromptBarUserMessageFollowUpActions>("[]"), Kind::typeMismatch,
       ""},
  });
}

}  // namespace
}  // namespace velk

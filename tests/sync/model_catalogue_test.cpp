/*
 * Runs JSON text through the decoders and encoders of the catalogue rows, of the sync bodies that
 * carry them, and of the model selection request and answer. The tables hand text to a round-trip
 * function made for one type: an accepted case names the text that must be written back, a refused
 * one names the error kind and the path to the offending value. The string constants and the
 * helpers engineOut and answer build those texts from shared pieces, so a change to one piece
 * reaches both input and expected output in many cases. In them, "@u" and "@U" stand for a UUID in
 * lower and upper case. Checks that need no JSON are made at compile time.
 */
#include <gtest/gtest.h>

#include <velk/sync/model_catalogue.hpp>
#include <velk/sync/model_selection.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// The values are no real dates on purpose: "c" and "u" must come back unchanged, which shows that
// the times are carried as plain text.
const std::string kTimes = R"("created_at":"c","updated_at":"u")";
// Holds the members without the outer braces, so that a case can append further keys before it
// closes the object. Appended keys therefore follow the times on input, while engineOut puts them
// before the times; input order does not matter to the decoder, output order is fixed.
const std::string kEngine =
    R"("id":"@u","provider_id":"@u","name":"n","display_name":"d","is_recommended":true,"marketing_label":"m",)" +
    kTimes;
// An engine row as written: the given columns, then the times.
std::string engineOut(const std::string& columns = "") {
  // The columns are spliced in directly after marketing_label, so a non-empty argument has to
  // start with its own comma. With no argument the text runs on from "marketing_label":"m" to
  // "created_at". Description is written earlier in the row, after display_name, and so cannot be
  // passed here.
  return R"({"id":"@U","provider_id":"@U","name":"n","display_name":"d","is_recommended":true,"marketing_label":"m")" +
         columns + "," + kTimes + "}";
}

// Covers the older and newer row shapes in one table. The lambda chosen for a case decides which
// type reads it, so the same text can be valid for one shape and fail for the other.
TEST(ModelCatalogueRows, DecodingTable) {
  const auto engine = roundTrip<FeatureEngineTable>();
  const auto engineV2 = roundTrip<FeatureEngineTableV2>();
  const auto provider = roundTrip<ModelProvidersTable>();
  const auto providerV2 = roundTrip<ModelProvidersTableV2>();
  const auto effort = roundTrip<ThinkingEffortsTable>();
  const auto userEngine = roundTrip<UserEnginesTable>();
  const auto userEngineV2 = roundTrip<UserEnginesTableV2>();
  // Adds the two keys that the newer engine row demands on top of the older ones. v2Out repeats
  // them separately because on output they stand before the times.
  const std::string v2 = kEngine + R"(,"supports_web_search":false,"reasoning_options":[])";
  const std::string v2Out = R"(,"supports_web_search":false,"reasoning_options":[])";
  // Leaves out "key", so that each case supplies its own value for it in front.
  const std::string effortKeys = R"("id":"@u","display_name":"d","marketing_label":"m",)" + kTimes;
  std::string withoutLabel = kEngine;
  const std::string label = R"("marketing_label":"m",)";
  // If the label text were no longer part of kEngine, find would give npos and erase would throw
  // std::out_of_range. The case below thus cannot run by mistake on a row that still has its
  // label.
  withoutLabel.erase(withoutLabel.find(label), label.size());
  // Three outcomes are kept apart for a required key: missing gives keyNotFound, null gives
  // valueNotFound, and a wrong JSON type gives typeMismatch. A string that is no UUID or no known
  // key gives dataCorrupted. Optional keys treat null as absent and are then left out on output,
  // but an empty list, an empty string or false is a value and is written back. Unknown keys such
  // as is_active are dropped. Paths index from zero: in ["a",1] the number is reported at
  // reasoning_options[0].values[1].
  runCases({
      ok("engine description null reads as absent", engine, "{" + kEngine + R"(,"description":null})", engineOut()),
      ok("engine description kept", engine, "{" + kEngine + R"(,"description":"x","is_active":true})",
         R"({"id":"@U","provider_id":"@U","name":"n","display_name":"d","description":"x","is_recommended":true,)"
         R"("marketing_label":"m",)" +
             kTimes + "}"),
      fails("engine without marketing_label", engine, "{" + withoutLabel + "}", Kind::keyNotFound, "marketing_label"),
      fails("engine provider id must be a UUID", engine,
            R"({"id":"@u","provider_id":"p","name":"n","display_name":"d","is_recommended":true,)"
            R"("marketing_label":"m",)" +
                kTimes + "}",
            Kind::dataCorrupted, "provider_id"),
      ok("newer engine with an empty reasoning list and no capabilities", engineV2, "{" + v2 + "}", engineOut(v2Out)),
      ok("empty capability lists stay empty", engineV2,
         "{" + v2 + R"(,"input_capabilities":[],"output_capabilities":null})",
         engineOut(R"(,"input_capabilities":[])" + v2Out)),
      ok("reasoning options keep their values in order", engineV2,
         "{" + kEngine +
             R"(,"supports_web_search":true,"reasoning_options":[{"type":"effort","values":["low","high","mid"]}]})",
         engineOut(
             R"(,"supports_web_search":true,"reasoning_options":[{"type":"effort","values":["low","high","mid"]}])")),
      fails("reasoning options are required", engineV2, "{" + kEngine + R"(,"supports_web_search":true})",
            Kind::keyNotFound, "reasoning_options"),
      fails("reasoning options may not be null", engineV2,
            "{" + kEngine + R"(,"supports_web_search":true,"reasoning_options":null})", Kind::valueNotFound,
            "reasoning_options"),
      fails("web search support is required", engineV2, "{" + kEngine + R"(,"reasoning_options":[]})",
            Kind::keyNotFound, "supports_web_search"),
      fails("one bad reasoning option fails the row", engineV2,
            "{" + kEngine + R"(,"supports_web_search":true,"reasoning_options":[{"type":"t","values":["a",1]}]})",
            Kind::typeMismatch, "reasoning_options[0].values[1]"),
      ok("provider icon null reads as absent", provider,
         R"({"id":"@u","key":"k","display_name":"d","icon_file_id":null,)" + kTimes + "}",
         R"({"id":"@U","key":"k","display_name":"d",)" + kTimes + "}"),
      fails("an empty icon id is no UUID", provider,
            R"({"id":"@u","key":"k","display_name":"d","icon_file_id":"",)" + kTimes + "}", Kind::dataCorrupted,
            "icon_file_id"),
      fails("display_name matches by case", providerV2, R"({"id":"@u","key":"k","Display_Name":"d",)" + kTimes + "}",
            Kind::keyNotFound, "display_name"),
      ok("upper- and lower-case UUIDs both read", providerV2,
         R"({"id":"@U","key":"k","display_name":"d","icon_file_id":"@u",)" + kTimes + "}",
         R"({"id":"@U","key":"k","display_name":"d","icon_file_id":"@U",)" + kTimes + "}"),
      ok("each thinking effort key", effort, R"({"key":"instant",)" + effortKeys + "}",
         R"({"id":"@U","key":"instant","display_name":"d","marketing_label":"m",)" + kTimes + "}"),
      fails("thinking effort keys match by case", effort, R"({"key":"High",)" + effortKeys + "}", Kind::dataCorrupted,
            "key"),
      fails("a thinking effort key is a string", effort, R"({"key":1,)" + effortKeys + "}", Kind::typeMismatch, "key"),
      fails("user engine id as a number", userEngine,
            R"({"id":"@u","engine_id":7,"thinking_effort_id":"@u",)" + kTimes + "}", Kind::typeMismatch, "engine_id"),
      ok("newer user engine keeps false", userEngineV2,
         R"({"id":"@u","engine_id":"@u","thinking_effort":"","web_search":false,)" + kTimes + "}",
         R"({"id":"@U","engine_id":"@U","thinking_effort":"","web_search":false,)" + kTimes + "}"),
      ok("newer user engine without web search", userEngineV2,
         R"({"id":"@u","engine_id":"@u","thinking_effort":"max",)" + kTimes + "}",
         R"({"id":"@U","engine_id":"@U","thinking_effort":"max",)" + kTimes + "}"),
      fails("web search is a Boolean", userEngineV2,
            R"({"id":"@u","engine_id":"@u","thinking_effort":"x","web_search":"true",)" + kTimes + "}",
            Kind::typeMismatch, "web_search"),
  });
}

// Walks the list of cases rather than naming them, so a newly added key is covered without a
// change here.
TEST(ModelCatalogueRows, EachThinkingEffortKeyRoundTrips) {
  for (auto key : allCases<ThinkingEffortsTable::Key>()) {
    // A key encodes as a bare JSON string, so the expected text is the raw value within quotes:
    // adaptive becomes "adaptive" with its quotation marks.
    const std::string text = std::string("\"").append(rawValue(key)) + "\"";
    EXPECT_EQ(decode<ThinkingEffortsTable::Key>(text), key);
    EXPECT_EQ(encode(key), text);
  }
  // The loop takes its spellings from rawValue itself and would agree with a misspelt one. This
  // line fixes one spelling, and the first place in the order, independently.
  EXPECT_EQ(rawValue(allCases<ThinkingEffortsTable::Key>()[0]), "adaptive");
}

// The static assertions are settled by the compiler, so breaking one stops the build instead of
// failing a test at run time.
TEST(ModelCatalogueRows, ProtocolAndTwins) {
  static_assert(BaseTableProtocol<FeatureEngineTable> && BaseTableProtocol<ModelProvidersTable> &&
                BaseTableProtocol<ThinkingEffortsTable> && BaseTableProtocol<UserEnginesTable> &&
                BaseTableProtocol<FeatureEngineTableV2> && BaseTableProtocol<ModelProvidersTableV2> &&
                BaseTableProtocol<UserEnginesTableV2>);
  // Records of the same shape under two names stay two types.
  static_assert(!std::is_same_v<ModelProvidersTable, ModelProvidersTableV2>);
  // Both serve as local ids in sync requests, yet they must not collapse into one type through an
  // alias.
  static_assert(!std::is_same_v<UserEnginesLocalId, ClientLocalId>);
  // These table names are also the member keys under "tables" in the selection request and answer
  // below, so a changed name has to match there too.
  EXPECT_EQ(FeatureEngineTableV2::tableName, "kiv_velk_core_feature_engine");
  EXPECT_EQ(ModelProvidersTableV2::tableName, "kiv_velk_core_model_providers");
}

// Checks how strict each list in a sync body is about ids. Entries in localIDs and deleted accept
// any text, while an upserted row goes through the full row decoder and needs a UUID.
TEST(ModelCatalogueSync, DecodingTable) {
  const auto syncInput = roundTrip<UserEnginesSyncRequest>();
  const auto providers = roundTrip<ModelProvidersTableMutationV2>();
  const auto engines = roundTrip<FeatureEngineTableMutationV2>();
  // An error inside a list carries the index and then the key, as in upserted[0].id, and it fails
  // the whole body rather than skipping the entry. The last failing case has an id and a time, but
  // under updated_at; a deleted entry must carry deleted_at, so that key is the one reported.
  runCases({
      ok("three empty lists", syncInput, R"({"localIDs":[],"upserted":[],"deleted":[]})",
         R"({"localIDs":[],"upserted":[],"deleted":[]})"),
      fails("local_ids is not localIDs", syncInput, R"({"local_ids":[],"upserted":[],"deleted":[]})", Kind::keyNotFound,
            "localIDs"),
      ok("a held user engine keeps any id text", syncInput,
         R"({"localIDs":[{"id":"not-a-uuid","updated_at":""}],"upserted":[],"deleted":[{"id":"x"}]})",
         R"({"localIDs":[{"id":"not-a-uuid","updated_at":""}],"upserted":[],"deleted":[{"id":"x"}]})"),
      fails("an upserted user engine needs a UUID", syncInput,
            R"({"localIDs":[],"upserted":[{"id":"x","engine_id":"@u","thinking_effort":"t",)" + kTimes +
                R"(}],"deleted":[]})",
            Kind::dataCorrupted, "upserted[0].id"),
      fails("mutation without deleted", providers, R"({"upserted":[]})", Kind::keyNotFound, "deleted"),
      ok("mutation with two empty lists", engines, R"({"upserted":[],"deleted":[]})",
         R"({"upserted":[],"deleted":[]})"),
      fails("an older-shape deleted entry fails", providers,
            R"({"upserted":[],"deleted":[{"id":"@u","updated_at":"t"}]})", Kind::keyNotFound, "deleted[0].deleted_at"),
      ok("a deleted id is any text", engines, R"({"upserted":[],"deleted":[{"id":"abc","deleted_at":"t"}]})",
         R"({"upserted":[],"deleted":[{"id":"abc","deleted_at":"t"}]})"),
  });
}

// Compared as exact text, so the order of tables and keys here is the order in which the encoder
// must write them. Only user_engines carries upserted and deleted; the two catalogue tables send
// nothing but the ids already held.
const std::string kRequestEmpty =
    R"({"tables":{"user_engines":{"localIDs":[],"upserted":[],"deleted":[]},)"
    R"("kiv_velk_core_model_providers":{"localIDs":[]},"kiv_velk_core_feature_engine":{"localIDs":[]}}})";

TEST(ModelSelection, RequestEncoding) {
  // An absent query leaves its key out altogether, which is why the first expected text starts
  // directly with "tables".
  ModelSelectionRequest request{std::nullopt, {}};
  EXPECT_EQ(encode(request), kRequestEmpty);
  request.query = "";
  // An empty query is present and must be written, unlike the absent one above. The substr(1)
  // drops the opening brace of kRequestEmpty, so that the query member can be put in front of
  // "tables".
  expectSameJson(encode(request), R"({"query":"",)" + kRequestEmpty.substr(1));
  // Fills one list in each of two different tables, so that an entry lost or moved to another
  // table on the way through JSON breaks the equality below.
  request.tables.modelProviders.localIDs.push_back({"p1", "t1"});
  request.tables.userEngines.deleted.push_back({"u1"});
  auto back = decode<ModelSelectionRequest>(encode(request));
  EXPECT_EQ(back, request);
  EXPECT_EQ(decode<ModelSelectionRequest>(kRequestEmpty).query, std::nullopt);
}

// An empty argument leaves its key out, which is how the cases ask for a missing member. To get a
// null or a wrong type, the caller passes that JSON text, such as "null" or "0", since every
// argument is inserted as it stands.
std::string answer(const std::string& userEngines, const std::string& providers, const std::string& engines,
                   const std::string& hasMore) {
  // The text starts with the brace alone, so its length tells whether a member has been written
  // before.
  std::string tables = "{";
  if (!userEngines.empty()) tables += R"("user_engines":)" + userEngines;
  // A comma is due only when the length is above 1. With userEngines empty the text is still "{"
  // and the providers come first without a comma; otherwise they follow one.
  if (!providers.empty())
    tables += std::string(tables.size() > 1 ? "," : "") + R"("kiv_velk_core_model_providers":)" + providers;
  if (!engines.empty())
    tables += std::string(tables.size() > 1 ? "," : "") + R"("kiv_velk_core_feature_engine":)" + engines;
  tables += "}";
  return R"({"tables":)" + tables + (hasMore.empty() ? "" : R"(,"has_more":)" + hasMore) + "}";
}

// Errors deep in a row must surface with the full path from the top of the answer, through the
// table key, the list and its index down to the column.
TEST(ModelSelection, ResponseDecodingTable) {
  const auto response = roundTrip<ModelSelectionResponse>();
  const std::string empty = R"({"upserted":[],"deleted":[]})";
  // The deleted id "gone" is no UUID and must still be accepted, while the upserted engine beside
  // it has its ids checked.
  const std::string oneEngine =
      R"({"upserted":[{)" + kEngine +
      R"(,"supports_web_search":true,"reasoning_options":[]}],"deleted":[{"id":"gone","deleted_at":"t"}]})";
  // Differs from the input in the upper-case UUIDs and in the place of the times, which now close
  // the row.
  const std::string oneEngineOut = R"({"upserted":[)" +
                                   engineOut(R"(,"supports_web_search":true,"reasoning_options":[])") +
                                   R"(],"deleted":[{"id":"gone","deleted_at":"t"}]})";
  // Decoding stops at the first problem, so order shows in the expected paths. With unprefixed
  // keys both catalogue tables are missing, but user_engines is found and the providers are looked
  // up next, so the path names the providers and not the engines.
  runCases({
      ok("three empty tables", response, answer(empty, empty, empty, "false"), answer(empty, empty, empty, "false")),
      ok("rows and deletions", response, answer(empty, empty, oneEngine, "true"),
         answer(empty, empty, oneEngineOut, "true")),
      fails("has_more is required", response, answer(empty, empty, empty, ""), Kind::keyNotFound, "has_more"),
      fails("has_more is a Boolean", response, answer(empty, empty, empty, "0"), Kind::typeMismatch, "has_more"),
      fails("has_more may not be null", response, answer(empty, empty, empty, "null"), Kind::valueNotFound, "has_more"),
      fails("every table member is required", response, answer(empty, empty, "", "true"), Kind::keyNotFound,
            "tables.kiv_velk_core_feature_engine"),
      fails("unprefixed table keys are not read", response,
            R"({"tables":{"user_engines":)" + empty + R"(,"model_providers":)" + empty + R"(,"feature_engine":)" +
                empty + R"(},"has_more":false})",
            Kind::keyNotFound, "tables.kiv_velk_core_model_providers"),
      fails("older-shape deleted entries fail the answer", response,
            answer(R"({"upserted":[],"deleted":[{"id":"@u","updated_at":"t"}]})", empty, empty, "false"),
            Kind::keyNotFound, "tables.user_engines.deleted[0].deleted_at"),
      fails("a bad row fails the answer", response,
            answer(empty,
                   R"({"upserted":[{"id":"@u","key":"k","display_name":"d","icon_file_id":"x",)" + kTimes +
                       R"(}],"deleted":[]})",
                   empty, "false"),
            Kind::dataCorrupted, "tables.kiv_velk_core_model_providers.upserted[0].icon_file_id"),
  });
}

}  // namespace
}  // namespace velk

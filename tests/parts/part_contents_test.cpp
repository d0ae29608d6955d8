/*
 * Checks the small contents a message part can hold and the answer to a question put to the user.
 * The contents are plain records, each with required keys and its own key enumeration linking
 * member names to JSON keys. The answer is a variant without a type key: the keys present choose
 * between multiple selection, text and single choice. Once a case is chosen its errors are final,
 * and no other case is tried.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <velk/parts/hitl_response.hpp>
#include <velk/parts/part_contents.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using namespace velk::testing;
using Kind = DecodingError::Kind;

// The records check types and required keys, not meaning: an empty text and a URL that is no URL
// are both accepted.
TEST(PartContents, RoundTripsAndFailures) {
  const auto empty = roundTrip<EmptyPartContent>();
  const auto file = roundTrip<FileReferencePartContent>();
  const auto text = roundTrip<TextPartContent>();
  const auto step = roundTrip<ThinkingStepPartContent>();
  const auto url = roundTrip<UrlPartContent>();
  // The empty content accepts any of the shapes tried here, even null, and is written as {}. The
  // text record is strict in comparison: a null text is valueNotFound, as opposed to keyNotFound
  // for a missing key, and a bare string fails at the root with an empty path. Only the snake_case
  // file_id is recognised, so fileId counts as missing.
  runCases({
      ok("an empty content from an object with keys", empty, R"({"a":1})", "{}"),
      ok("an empty content from an array", empty, "[]", "{}"),
      ok("an empty content from a string", empty, R"("x")", "{}"),
      ok("an empty content from null", empty, "null", "{}"),
      ok("a file reference drops other keys", file, R"({"file_id":"f-1","name":"a.pdf"})", R"({"file_id":"f-1"})"),
      ok("an empty text", text, R"({"text":""})", R"({"text":""})"),
      ok("a thinking step", step, R"({"title":"Plan","description":"First, read"})",
         R"({"title":"Plan","description":"First, read"})"),
      ok("a URL that is no URL", url, R"({"url":"not a url"})", R"({"url":"not a url"})"),
      fails("a file id is required", file, "{}", Kind::keyNotFound, "file_id"),
      fails("a text in a number", text, R"({"text":5})", Kind::typeMismatch, "text"),
      fails("a null text", text, R"({"text":null})", Kind::valueNotFound, "text"),
      fails("a text content from a string", text, R"("hi")", Kind::typeMismatch, ""),
      fails("a thinking step without its description", step, R"({"title":"Plan"})", Kind::keyNotFound, "description"),
      fails("a thinking step reads its title first", step, "{}", Kind::keyNotFound, "title"),
      fails("a camelCase file id", file, R"({"fileId":"f"})", Kind::keyNotFound, "file_id"),
  });
}

// Member names are camelCase and JSON keys snake_case, so both directions are checked, and a
// member name given as a key must yield nullopt.
TEST(PartContents, KeyEnumerationsNameTheJsonKeys) {
  EXPECT_EQ(rawValue(FileReferencePartContent::CodingKeys::fileId), "file_id");
  EXPECT_EQ(fromRawValue<FileReferencePartContent::CodingKeys>("file_id"),
            FileReferencePartContent::CodingKeys::fileId);
  EXPECT_EQ(fromRawValue<FileReferencePartContent::CodingKeys>("fileId"), std::nullopt);
  EXPECT_EQ(allCases<ThinkingStepPartContent::CodingKeys>().size(), 2u);
  EXPECT_EQ(rawValue(ThinkingStepPartContent::CodingKeys::description), "description");
  EXPECT_EQ(rawValue(HitlMultiSelectResponseContent::CodingKeys::optionLabels), "option_labels");
  EXPECT_EQ(fromRawValue<HitlResponseContent::CodingKeys>("optionName"), std::nullopt);
  EXPECT_EQ(encode(TextPartContent{.text = "hi"}), R"({"text":"hi"})");
}

// The first two inputs hold keys of more than one case, which fixes the order of the choice:
// option_names wins over text, and text wins over option_name.
TEST(HitlResponse, TheKeysPresentChooseTheCase) {
  using K = HitlResponse::Kind;
  const struct {
    const char* json;
    K kind;
  } cases[] = {
      {R"({"option_names":["a"],"option_labels":["A"],"text":"t"})", K::multiSelect},
      {R"({"text":"t","option_name":"a","option_label":"A"})", K::text},
      {R"({"option_name":"a","option_label":"A"})", K::singleChoice},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(decode<HitlResponse>(c.json).kind(), c.kind);
  }
  // The lists may differ in length, here two names and one label, and are kept as they are. A null
  // comment is read as no comment.
  HitlResponse multi = decode<HitlResponse>(R"({"option_names":["a","b"],"option_labels":["A"],"comment":null})");
  const auto& picked = std::get<HitlMultiSelectResponseContent>(multi.value);
  EXPECT_EQ(picked.optionNames, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(picked.optionLabels, (std::vector<std::string>{"A"}));
  EXPECT_EQ(picked.comment, std::nullopt);
}

// Single choice is what remains when neither option_names nor text is present, which is why an
// empty object is reported as missing option_name.
TEST(HitlResponse, RoundTripsAndFailuresWithoutFallback) {
  const auto hitl = roundTrip<HitlResponse>();
  // Several failing rows also hold a complete single choice, for instance a text of 5 beside
  // option_name and option_label. They must fail on text all the same, which shows that a broken
  // case does not give way to one that would decode. Keys outside the chosen case are dropped, so
  // a text answer loses its option_name on output.
  runCases({
      ok("a single choice with a comment", hitl, R"({"option_name":"a","option_label":"A","comment":"ok"})",
         R"({"option_name":"a","option_label":"A","comment":"ok"})"),
      ok("a null comment is not written", hitl, R"({"option_name":"a","option_label":"A","comment":null})",
         R"({"option_name":"a","option_label":"A"})"),
      ok("uneven lists", hitl, R"({"option_names":["a","b"],"option_labels":["A"]})",
         R"({"option_names":["a","b"],"option_labels":["A"]})"),
      ok("empty lists", hitl, R"({"option_names":[],"option_labels":[]})", R"({"option_names":[],"option_labels":[]})"),
      ok("a text answer drops the option keys", hitl, R"({"text":"later","option_name":"a"})", R"({"text":"later"})"),
      // A key holding null still chooses its case.
      fails("null option names", hitl, R"({"option_names":null,"option_name":"a","option_label":"A"})",
            Kind::valueNotFound, "option_names"),
      fails("a text in a number", hitl, R"({"text":5,"option_name":"a","option_label":"A"})", Kind::typeMismatch,
            "text"),
      fails("null text", hitl, R"({"text":null})", Kind::valueNotFound, "text"),
      fails("an empty object", hitl, "{}", Kind::keyNotFound, "option_name"),
      fails("a name without a label", hitl, R"({"option_name":"a"})", Kind::keyNotFound, "option_label"),
      fails("labels missing beside names", hitl, R"({"option_names":["a"]})", Kind::keyNotFound, "option_labels"),
      fails("a comment that is no string", hitl, R"({"option_name":"a","option_label":"A","comment":1})",
            Kind::typeMismatch, "comment"),
      fails("an array", hitl, "[]", Kind::typeMismatch, ""),
      fails("a string", hitl, R"("a")", Kind::typeMismatch, ""),
  });
  // Each case's encoding chooses it again.
  for (const HitlResponse& r : {HitlResponse::singleChoice({"a", "A", std::nullopt}),
                                HitlResponse::multiSelect({{}, {"A"}, "c"}), HitlResponse::text({"free"})}) {
    // The multiple selection has no names at all. It is still recognised because the empty list is
    // written as option_names: [], and the choice looks at the key and not at its content.
    EXPECT_EQ(decode<HitlResponse>(encode(r)).kind(), r.kind());
  }
}

}  // namespace
}  // namespace velk

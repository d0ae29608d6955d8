/*
 * Reads the parameter descriptors of the homework helper's actions from JSON and writes them back,
 * with no database or mapper involved. Two tables of cases drive it: the first covers the
 * descriptors themselves, for a choice, an option, a text and a number, and the second the small
 * objects that hold one descriptor under an action's key. A passing case compares the text written
 * after decoding with an expected text, and a failing case names the kind of decoding error and
 * the path to the faulty member. The cases within a table are independent of each other.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/homework_helper/homework_helper_options.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::fails;
using testing::ok;
using testing::roundTrip;
using Kind = DecodingError::Kind;

// A complete option as it stands inside a choice's "values" list. It is written in the encoder's
// member order, so the same text serves as input and as expected output.
constexpr const char* kOption =
    R"({"key":"algebra","type":"array_item","value":"algebra","display_name":"Algebra","required":false})";

// Builds a choice descriptor from four fixed members and whatever is appended. The argument must
// be empty or begin with a comma, because it is placed right after "required":true and before the
// closing brace. With an empty argument the result is valid JSON that lacks "values".
std::string choice(const std::string& members) {
  return R"({"key":"selected_method","type":"array","display_name":"Method","required":true)" + members + "}";
}

TEST(HomeworkHelperOptions, DescriptorsAndTheirPresenceRules) {
  const std::string values = std::string(R"(,"values":[)") + kOption + "]";
  // A null current value is accepted and dropped on writing, just like an absent one, whereas
  // "values" must exist even if it is empty. Numbers must be whole: 3.0 is read and written as 3,
  // 1.5 has the right JSON type but is dataCorrupted, and the text "3" is a typeMismatch. For a
  // fault inside the list the path includes the index, as in values[0].value.
  testing::runCases({
      ok("choice", roundTrip<HomeworkHelperArrayParam>(), choice(R"(,"value":"algebra")" + values),
         choice(R"(,"value":"algebra")" + values)),
      ok("no current choice", roundTrip<HomeworkHelperArrayParam>(), choice(R"(,"value":null,"values":[])"),
         choice(R"(,"values":[])")),
      // Keys that the records do not list, such as an option's icon, are read past.
      ok("option icon", roundTrip<HomeworkHelperArrayItem>(),
         R"({"key":"k","icon":"i","type":"t","value":"v","display_name":"d","required":true})",
         R"({"key":"k","type":"t","value":"v","display_name":"d","required":true})"),
      ok("text", roundTrip<HomeworkHelperStringParam>(),
         R"({"key":"image_file_id","type":"string","value":"img","display_name":"Image","required":true})",
         R"({"key":"image_file_id","type":"string","value":"img","display_name":"Image","required":true})"),
      ok("number", roundTrip<HomeworkHelperNumberParam>(),
         R"({"key":"step_index","type":"number","value":3.0,"display_name":"Step","required":true})",
         R"({"key":"step_index","type":"number","value":3,"display_name":"Step","required":true})"),
      ok("number without value", roundTrip<HomeworkHelperNumberParam>(),
         R"({"key":"step_index","type":"number","display_name":"Step","required":true})",
         R"({"key":"step_index","type":"number","display_name":"Step","required":true})"),
      fails("no values", roundTrip<HomeworkHelperArrayParam>(), choice(""), Kind::keyNotFound, "values"),
      fails("option without value", roundTrip<HomeworkHelperArrayParam>(),
            choice(R"(,"values":[{"key":"k","type":"t","display_name":"d","required":false}])"), Kind::keyNotFound,
            "values[0].value"),
      fails("no key", roundTrip<HomeworkHelperArrayParam>(),
            R"({"type":"array","display_name":"d","required":true,"values":[]})", Kind::keyNotFound, "key"),
      fails("no type", roundTrip<HomeworkHelperArrayParam>(),
            R"({"key":"k","display_name":"d","required":true,"values":[]})", Kind::keyNotFound, "type"),
      fails("no label", roundTrip<HomeworkHelperArrayParam>(), R"({"key":"k","type":"t","required":true,"values":[]})",
            Kind::keyNotFound, "display_name"),
      fails("null required", roundTrip<HomeworkHelperArrayParam>(),
            R"({"key":"k","type":"t","display_name":"d","required":null,"values":[]})", Kind::valueNotFound,
            "required"),
      fails("number as text", roundTrip<HomeworkHelperNumberParam>(),
            R"({"key":"s","type":"number","value":"3","display_name":"d","required":true})", Kind::typeMismatch,
            "value"),
      fails("fractional number", roundTrip<HomeworkHelperNumberParam>(),
            R"({"key":"s","type":"number","value":1.5,"display_name":"d","required":true})", Kind::dataCorrupted,
            "value"),
      fails("text given a number", roundTrip<HomeworkHelperStringParam>(),
            R"({"key":"s","type":"string","value":3,"display_name":"d","required":true})", Kind::typeMismatch, "value"),
  });
}

// Shows that each parameters object insists on its own key: a valid descriptor under another
// action's key counts as missing.
TEST(HomeworkHelperOptions, EachActionHoldsOneDescriptorUnderItsKey) {
  // This text and the number below leave out "value", which is allowed, so the cases depend only
  // on the key and the descriptor's shape.
  const std::string text = R"({"key":"image_file_id","type":"string","display_name":"Image","required":true})";
  const std::string number = R"({"key":"step_index","type":"number","display_name":"Step","required":true})";
  // The smallest valid choice: no current value and an empty list.
  const std::string list = choice(R"(,"values":[])");
  // The text descriptor given to select style fails at selected_style.values, because it has no
  // list; its "type" of "string" is not what is reported. A null descriptor is valueNotFound,
  // while an absent one is keyNotFound.
  testing::runCases({
      ok("upload image", roundTrip<HomeworkHelperUploadImageParameters>(), R"({"image_file_id":)" + text + "}",
         R"({"image_file_id":)" + text + "}"),
      ok("select method", roundTrip<HomeworkHelperSelectMethodParameters>(), R"({"selected_method":)" + list + "}",
         R"({"selected_method":)" + list + "}"),
      ok("select style", roundTrip<HomeworkHelperSelectStyleParameters>(), R"({"selected_style":)" + list + "}",
         R"({"selected_style":)" + list + "}"),
      ok("select subject", roundTrip<HomeworkHelperSelectSubjectParameters>(), R"({"selected_subject":)" + list + "}",
         R"({"selected_subject":)" + list + "}"),
      ok("explain step", roundTrip<HomeworkHelperExplainStepParameters>(), R"({"step_index":)" + number + "}",
         R"({"step_index":)" + number + "}"),
      fails("explain step without its key", roundTrip<HomeworkHelperExplainStepParameters>(),
            R"({"selected_method":)" + list + "}", Kind::keyNotFound, "step_index"),
      fails("style given a text descriptor", roundTrip<HomeworkHelperSelectStyleParameters>(),
            R"({"selected_style":)" + text + "}", Kind::keyNotFound, "selected_style.values"),
      fails("null descriptor", roundTrip<HomeworkHelperUploadImageParameters>(), R"({"image_file_id":null})",
            Kind::valueNotFound, "image_file_id"),
  });
}

}  // namespace
}  // namespace velk

/*
 * Builds rows column by column, then checks the JSON text they give and the record decoded from
 * it. The refusal tests start from a row holding one good column and compare its text after each
 * failed add with the text before. They also hold two kinds of failure apart: ResultRowError for a
 * column's data or name, EncodingError for a missing simdjson kernel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include <velk/core/record.hpp>
#include <velk/core/result_row.hpp>
#include <velk/envelope/json_value.hpp>

#include "support/json_testing.hpp"
#include "support/no_simdjson_kernel.hpp"

namespace velk {
namespace {

struct SampleRow {
  std::string id;
  std::int64_t count = 0;
  double ratio = 0;
  std::optional<std::string> note;
  bool operator==(const SampleRow&) const = default;
};
VELK_DECODABLE(SampleRow);
VELK_DECODABLE_RECORD(SampleRow, required("id", &SampleRow::id), required("count", &SampleRow::count),
                      required("ratio", &SampleRow::ratio), optional("note", &SampleRow::note))

TEST(ResultRow, WritesEachColumnByItsTypeAndDecodesTheRowRecord) {
  ResultRow row;
  row.text("id", "m-1").integer("count", -3).real("ratio", 0.5).null("note");
  EXPECT_EQ(row.json(), R"({"id":"m-1","count":-3,"ratio":0.5,"note":null})");
  // The null note column comes back as nullopt, through the optional field of the record.
  EXPECT_EQ(row.decode<SampleRow>(), (SampleRow{"m-1", -3, 0.5, std::nullopt}));
  EXPECT_EQ(ResultRow().json(), "{}");
}

TEST(ResultRow, TextIsCarriedVerbatimWithEscapes) {
  ResultRow row;
  row.text("json", R"([{"key":"a\"b"}])").text("line", "a\nb");
  // Decoding shows that text which looks like JSON stays one string, not a nested array. Its own
  // backslash and quote are each escaped, so a\"b stands in the row as a\\\"b.
  EXPECT_EQ(decode<AnyCodableValue>(row.json()),
            AnyCodableValue::object(
                {{"json", AnyCodableValue::string(R"([{"key":"a\"b"}])")}, {"line", AnyCodableValue::string("a\nb")}}));
}

TEST(ResultRow, RefusesWhatHasNoJsonFormAndKeepsTheRowIntact) {
  ResultRow row;
  row.text("id", "m-1");
  const std::string before = row.json();
  auto refused = [&](auto&& add, const char* message) {
    try {
      add();
      ADD_FAILURE() << "accepted: " << message;
    } catch (const ResultRowError& e) {
      EXPECT_STREQ(e.what(), message);
    }
    // Still {"id":"m-1"}: a refused column may not leave a comma or a key behind.
    EXPECT_EQ(row.json(), before);
  };
  refused([&] { row.blob("image"); }, "BLOB column has no JSON form: image");
  refused([&] { row.text("title", "\xff"); }, "TEXT column is not valid UTF-8: title");
  refused([&] { row.real("ratio", std::numeric_limits<double>::infinity()); }, "REAL column is not finite: ratio");
  refused([&] { row.real("ratio", std::numeric_limits<double>::quiet_NaN()); }, "REAL column is not finite: ratio");
  // 0xC3 opens a two-byte sequence that ends here, so the name is refused even though the value is
  // null.
  refused([&] { row.null("\xc3"); }, "column name is not valid UTF-8");
}

TEST(ResultRow, WithoutASimdjsonKernelAColumnFailsForWantOfTheKernelNotForItsData) {
  ResultRow row;
  row.text("id", "m-1");
  const std::string before = row.json();
  // In force to the end of the test, so every add below runs without a kernel.
  const testing::NoSimdjsonKernel none;
  // The UTF-8 check of a name or a TEXT beyond short plain ASCII needs
  // the kernel.
  const std::function<void()> columns[] = {
      [&] { row.text("title", "caf\xc3\xa9"); },
      [&] { row.text("title", std::string(300, 'a')); },
      [&] { row.integer("z\xc3\xa4hler", 1); },
      [&] { row.null("caf\xc3\xa9"); },
  };
  for (const auto& add : columns) {
    try {
      add();
      ADD_FAILURE() << "a column was written without a kernel";
    } catch (const ResultRowError& e) {
      // Blaming the data here would mislead, since these names and texts are valid UTF-8.
      ADD_FAILURE() << "refused as bad data: " << e.what();
    } catch (const EncodingError& e) {
      EXPECT_TRUE(testing::isNoKernelError(e)) << e.what();
    }
    EXPECT_EQ(row.json(), before);
  }
}

}  // namespace
}  // namespace velk

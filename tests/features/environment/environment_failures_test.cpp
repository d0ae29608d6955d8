// The environment's failures reach the host as themselves from every
// feature's mappers that read JSON columns: where no simdjson kernel runs
// on the processor, the reader's or the writer's error that says so; where
// the reader cannot get the memory for a column's text, its reservation
// error. Neither is taken for bad stored data, which keeps the outcome the
// feature gives it: no value (as if the column were NULL) or the feature's
// own error. A program of its own: the memory cases run in child processes
// whose address space is limited, and under AddressSanitizer the allocator
// returns null there as the system's does.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <velk/core/clock.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/features/ai_writer.hpp>
#include <velk/features/homework_helper.hpp>
#include <velk/features/link_shortener.hpp>
#include <velk/features/prompt_bar.hpp>
#include <velk/features/qr.hpp>
#include <velk/features/qr_analytics.hpp>
#include <velk/features/scan_code.hpp>
#include <velk/features/speech_compose.hpp>
#include <velk/features/transcribe.hpp>
#include <velk/features/writer_keyboard.hpp>

#include "support/allocation/address_space.hpp"
#include "support/allocation/reservation_error.hpp"
#include "support/no_simdjson_kernel.hpp"
#include "support/sanitizers.hpp"
#include "support/sqlite_host.hpp"

#if VELK_TESTING_ASAN
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1:quarantine_size_mb=0"; }
#endif

namespace velk {
namespace {

using Object = AnyCodableValue::Object;

// The mapper run on a row record decoded beforehand: its answer as JSON, or
// "error: " and the text of the feature's own error. The reader's and the
// writer's errors pass.
using Call = std::function<std::string()>;
using Prepare = std::function<Call(const std::string& rowJson)>;

template <class Row, class Mapped>
Prepare mapperOn(Mapped (*mapper)(const Row&)) {
  return [mapper](const std::string& rowJson) -> Call {
    auto row = std::make_shared<const Row>(decode<Row>(rowJson));
    return [mapper, row]() -> std::string {
      std::optional<Mapped> mapped;
      try {
        mapped.emplace(mapper(*row));
      } catch (const DecodingError&) {
        throw;
      } catch (const EncodingError&) {
        throw;
      } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
      }
      // The message parts have no JSON form of their own.
      if constexpr (std::is_same_v<Mapped, MessageParts>) {
        return "answered";
      } else {
        try {
          return encode(*mapped);
        } catch (const EncodingError& e) {
          return std::string("answered, and the answer not encoded: ") + e.what();
        }
      }
    };
  };
}

struct ColumnCase {
  const char* name;
  const char* fixtures;  // the directory of widget.sql and messages.sql
  std::function<const std::string&()> sql;
  const char* messageId;
  std::optional<std::string> second;  // ?2, where the text takes one
  const char* column;                 // the JSON column
  Prepare mapper;
  // The feature's error for a text that is not JSON; none where the text
  // reads as no value, as NULL does.
  const char* badDataError = nullptr;
};

const std::string& aiWriterInitiateSQL() {
  return getAiWriterSQLQueryAndMapper(AiWriterWidgetState::writerPreviewNoContent,
                                      AiWriterActionKey::writerInitiateCompose)
      .query;
}

const std::string& writerKeyboardLoadSettingsSQL() {
  static const std::string text =
      getWriterKeyboardSQLQueryAndMapper(WriterKeyboardWidgetState::writerKeyboardSettings,
                                         WriterKeyboardActionKey::writerKeyboardLoadSettings)
          .query;
  return text;
}

// One case for each way a feature reads its JSON columns: the shared
// readers (lenient, or the feature's error), the message-parameter list, and
// the features that decode a column on their own.
const std::vector<ColumnCase>& cases() {
  static const std::vector<ColumnCase> all{
      {"QR widget actions", "qr", InitiateQrCodeQuery::sql, "msg-new", std::nullopt, "widget_actions_json",
       mapperOn(mapToInitiateQRCodeResponse)},
      {"QR parameter tree", "qr", InitiateQrCodeQuery::sql, "msg-new", std::nullopt, "param_tree_json",
       mapperOn(mapToInitiateQRCodeResponse)},
      {"QR analytics", "qr_analytics", InitiateQrAnalyticsQuery::sql, "msg-preview", std::nullopt, "analytics_json",
       mapperOn(mapToInitiateQRAnalyticsResponse)},
      {"scan code widget actions", "scan_code", InitiateScanCodeQuery::sql, "sc-msg-preview", std::nullopt,
       "widget_actions_json", mapperOn(mapToInitiateScanCodeResponse)},
      {"transcribe widget actions", "transcribe", InitiateTranscribeQuery::sql, "msg-new", std::nullopt,
       "widget_actions_json", mapperOn(mapToTranscribeInitiateResponse),
       "TranscribeMapperError: invalidFieldType (widget_actions_json: malformed JSON)"},
      {"AI writer widget actions", "ai_writer", aiWriterInitiateSQL, "msg-draft", std::nullopt, "widget_actions_json",
       mapperOn(mapToInitiateComposeResponse)},
      {"homework helper message parameters", "homework_helper", HomeworkHelperInitiateQuery::sql, "hh-msg-new",
       std::nullopt, "parameters_json", mapperOn(mapToHomeworkHelperInitiateResponse)},
      {"link shortener widget actions", "link_shortener", LinkShortenerInitiateQuery::sql, "msg-new", std::nullopt,
       "widget_actions_json", mapperOn(mapToLinkShortenerInitiateResponse)},
      {"prompt bar widget actions", "prompt_bar", AiChatPlayQuery::sql, "msg-ai", std::nullopt, "widget_actions_json",
       mapperOn(mapToAiChatPlayResponse)},
      {"prompt bar engines", "prompt_bar", PromptBarUpdateModelQuery::sql, "msg-ai", std::nullopt, "engines_json",
       mapperOn(mapToPromptBarUpdateModelResponse)},
      {"prompt bar message parts", "prompt_bar", MessagePartsQuery::sql, "msg-parts-user", std::nullopt,
       "user_parts_json", mapperOn(mapToMessageParts), "MessagePartsMapper: invalidFieldType (user_parts_json)"},
      {"speech compose widget actions", "speech_compose", SpeechComposeListenQuery::sql, "msg-sc-listen", std::nullopt,
       "widget_actions_json", mapperOn(mapToSpeechComposeListenResponse)},
      {"speech compose filter values", "speech_compose", SpeechGetVoiceFilterValuesQuery::sql, "msg-sc-listen",
       "language", "filter_values_json", mapperOn(mapToSpeechGetVoiceFilterValuesResponse),
       "SpeechComposeMapperError: invalidField (filter_values_json (malformed catalog JSON: dataCorrupted at <root>: "
       "The given data was not valid JSON: The JSON document has an improper structure: missing or superfluous "
       "commas, braces, missing keys, etc.))"},
      {"writer keyboard languages", "writer_keyboard", writerKeyboardLoadSettingsSQL, "msg-settings", std::nullopt,
       "languages_json", mapperOn(mapToWriterKeyboardLoadSettingsResponse), "Failed to parse languages_json"},
  };
  return all;
}

// The case's row as JSON, from its fixtures, with `column` set to `value`.
std::string rowWith(const ColumnCase& c, const std::optional<AnyCodableValue>& value = std::nullopt) {
  testing::TestDatabase db;
  db.loadFixture(std::string(c.fixtures) + "/widget.sql");
  db.loadFixture(std::string(c.fixtures) + "/messages.sql");
  if (std::string_view(c.fixtures) == "prompt_bar") db.loadFixture("prompt_bar/parts.sql");
  const std::string rowJson =
      db.queryJsonRow(c.sql(), c.messageId, c.second ? std::optional<std::string_view>(*c.second) : std::nullopt);
  if (!value) return rowJson;
  AnyCodableValue row = decode<AnyCodableValue>(rowJson);
  std::get<Object>(row.value).insert_or_assign(c.column, *value);
  return encode(row);
}

class EnvironmentFailures : public ::testing::Test {
 protected:
  // The QR answers carry the current time.
  ScopedFixedClock clock{Clock::TimePoint(std::chrono::seconds(1772366400))};
};

TEST_F(EnvironmentFailures, WithoutASimdjsonKernelEveryMapperReportsTheMissingKernel) {
  for (const ColumnCase& c : cases()) {
    SCOPED_TRACE(c.name);
    const Call call = c.mapper(rowWith(c));
    ASSERT_EQ(call().rfind("error: ", 0), std::string::npos) << "the fixture row answers";
    const testing::NoSimdjsonKernel none;
    try {
      ADD_FAILURE() << "answered without a kernel: " << call();
    } catch (const DecodingError& e) {
      EXPECT_TRUE(testing::isNoKernelError(e)) << e.what();
    } catch (const EncodingError& e) {
      EXPECT_TRUE(testing::isNoKernelError(e)) << e.what();
    }
  }
}

// An array of short strings of about `bytes` bytes.
std::string arrayText(std::size_t bytes) {
  std::string text = "[";
  while (text.size() < bytes) text += "\"abcdefgh\",";
  text.back() = ']';
  return text;
}

TEST_F(EnvironmentFailures, ForWantOfMemoryForAColumnEveryMapperReportsTheReadersError) {
  // Under a user-mode emulator the limit bounds the emulator's process.
  if (std::getenv("VELK_TEST_EMULATOR")) GTEST_SKIP() << "an address-space limit does not reach through an emulator";
  // The reader would reserve about 14 bytes per byte of this 16 MB text:
  // far past the 96 MiB the child may still map.
  const std::string huge = arrayText(std::size_t(16) << 20);
  const std::string words = "Not enough memory to read a JSON text of " + std::to_string(huge.size()) + " bytes";
  for (const ColumnCase& c : cases()) {
    SCOPED_TRACE(c.name);
    const Call call = c.mapper(rowWith(c, AnyCodableValue::string(huge)));
    // What reading the row kept would make room for the column's text.
    releaseParserMemory();
    auto child = [&] {
      testing::allocation::likeADevice();
      if (!testing::allocation::limitAddressSpace(std::size_t(96) << 20)) return 100;
      try {
        std::fprintf(stderr, "answered: %.200s\n", call().c_str());
        return 1;
      } catch (const DecodingError& e) {
        if (testing::allocation::isReservationError(e) && e.debugDescription() == words) return 0;
        std::fprintf(stderr, "another error: %s\n", e.what());
        return 2;
      } catch (const std::exception& e) {
        std::fprintf(stderr, "another error: %s\n", e.what());
        return 3;
      }
    };
    EXPECT_EXIT(std::_Exit(child()), ::testing::ExitedWithCode(0), "");
  }
}

TEST_F(EnvironmentFailures, AColumnThatIsReallyBadKeepsTheFeaturesOutcome) {
  for (const ColumnCase& c : cases()) {
    SCOPED_TRACE(c.name);
    const std::string bad = c.mapper(rowWith(c, AnyCodableValue::string("{\"not\" json")))();
    if (c.badDataError) {
      EXPECT_EQ(bad, std::string("error: ") + c.badDataError);
    } else {
      EXPECT_EQ(bad, c.mapper(rowWith(c, AnyCodableValue::null()))());
    }
  }
}

}  // namespace
}  // namespace velk

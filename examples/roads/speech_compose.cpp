// Speech compose: no dispatch; the host's own table picks the SQL text and
// the mapper by the action key, for the widget state the action leads to.
// The voice-filter action takes the dimension to list as a fourth argument
// (bound to ?2).

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <velk/features/speech_compose.hpp>

#include "demo_host.hpp"

namespace {

using Row = velk::SpeechComposeQueryRow;

// One answerable state and action, with the query to run and the function that turns its row into
// response JSON.
struct SpeechComposeEntry {
  velk::SpeechComposeWidgetState state;
  velk::SpeechComposeActionKey action;
  // A reference, not a copy: the string it names must live as long as the static table.
  const std::string& sql;
  std::function<std::string(const Row&)> map;
};

// Gives each mapper the same signature, from Row to JSON text, whatever response type it returns.
template <auto Mapper>
std::string encoded(const Row& row) {
  return demo::respond(Mapper(row));
}

const std::vector<SpeechComposeEntry>& speechComposeEntries() {
  using State = velk::SpeechComposeWidgetState;
  using Key = velk::SpeechComposeActionKey;
  // The sql() calls run once, when the first answer builds the table; later answers reuse the
  // references.
  static const std::vector<SpeechComposeEntry> entries{
      {State::previewNoContent, Key::speechInitiateCompose, velk::SpeechInitiateComposeQuery::sql(),
       encoded<velk::mapToSpeechInitiateComposeResponse>},
      {State::result, Key::speechComposeListen, velk::SpeechComposeListenQuery::sql(),
       encoded<velk::mapToSpeechComposeListenResponse>},
      {State::result, Key::speechExitEditMode, velk::SpeechExitEditModeQuery::sql(),
       encoded<velk::mapToSpeechExitEditModeResponse>},
      {State::result, Key::speechUpdateVoice, velk::SpeechUpdateVoiceQuery::sql(),
       encoded<velk::mapToSpeechUpdateVoiceResponse>},
      {State::result, Key::speechExportAudio, velk::SpeechComposeExportAudioQuery::sql(),
       encoded<velk::mapToSpeechExportAudioResponse>},
      {State::result, Key::speechGetVoiceFilterValues, velk::SpeechGetVoiceFilterValuesQuery::sql(),
       encoded<velk::mapToSpeechGetVoiceFilterValuesResponse>},
  };
  return entries;
}

std::string answerSpeechCompose(demo::Database& db, const std::vector<std::string>& args) {
  // Four arguments pass here for any action, because whether the fourth is allowed depends on the
  // entry matched below.
  if (args.size() != 3 && args.size() != 4) {
    throw std::invalid_argument("expected WIDGET_STATE ACTION_KEY MESSAGE_ID [FILTER_KEY]");
  }
  const auto state = velk::fromRawValue<velk::SpeechComposeWidgetState>(args[0]);
  const auto action = velk::fromRawValue<velk::SpeechComposeActionKey>(args[1]);
  if (!state || !action) throw std::invalid_argument("unknown widget state or action key");

  for (const auto& entry : speechComposeEntries()) {
    if (entry.state != *state || entry.action != *action) continue;
    // Stays empty for actions without a filter, so that singleRow gets no value for ?2.
    std::optional<std::string_view> filterKey;
    // The size is tested before args[3] is read. The default run passes four arguments, with
    // "language" as the filter key.
    if (entry.action == velk::SpeechComposeActionKey::speechGetVoiceFilterValues) {
      // Only a dimension of the closed enumeration is bound.
      if (args.size() != 4 || !velk::fromRawValue<velk::SpeechFilterKey>(args[3])) {
        throw std::invalid_argument("expected a FILTER_KEY such as voice_genre");
      }
      // A view into args[3], which outlives the query call below.
      filterKey = args[3];
    } else if (args.size() == 4) {
      // Refuses the extra argument instead of silently ignoring it.
      throw std::invalid_argument("only speech_get_voice_filter_values takes a FILTER_KEY");
    }
    // The query runs first, then its one row is decoded and mapped; a failure at any stage leaves
    // as an exception.
    return entry.map(velk::decode<Row>(db.singleRow(entry.sql, args[2], filterKey)));
  }
  // Both names were known, but no entry joins them, for example previewNoContent with
  // speechComposeListen.
  throw std::invalid_argument("no local answer for " + args[0] + " and " + args[1]);
}

const bool registered = demo::registerRoad({
    .feature = "speech_compose",
    .usage = "WIDGET_STATE ACTION_KEY MESSAGE_ID [FILTER_KEY]",
    .defaultArguments = {"speech_result", "speech_get_voice_filter_values", "speech-message-1", "language"},
    .answer = answerSpeechCompose,
});

}  // namespace

// The speech compose local road: arbitrary row objects through the row
// record and every mapper (which read the row's JSON text columns
// themselves).
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/speech_compose/speech_compose_mappers.hpp>

namespace {

bool checkSpeechComposeRoad(std::string_view input) {
  using namespace velk;
  return fuzz::checkRoad<SpeechComposeQueryRow, SpeechComposeMapperError>(
      input, mapToSpeechInitiateComposeResponse, mapToSpeechComposeListenResponse, mapToSpeechExportAudioResponse,
      mapToSpeechUpdateVoiceResponse, mapToSpeechExitEditModeResponse, mapToSpeechGetVoiceFilterValuesResponse);
}

}  // namespace

VELK_FUZZ_TARGET(checkSpeechComposeRoad)

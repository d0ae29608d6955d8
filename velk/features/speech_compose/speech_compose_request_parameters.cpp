/*
 * Binds the answers sent with the player, voice filter and export requests to their JSON keys.
 */
#include <velk/features/speech_compose/speech_compose_request_parameters.hpp>

namespace velk {

// Only the action is required: a bare "pause" decodes, leaving speed and delta absent instead of
// set to defaults.
VELK_RECORD(SpeechPlayerUpdateRequestParameters, optional("speed", &SpeechPlayerUpdateRequestParameters::speed),
            required("player_action", &SpeechPlayerUpdateRequestParameters::playerAction),
            optional("delta_seconds", &SpeechPlayerUpdateRequestParameters::deltaSeconds))

VELK_RECORD(SpeechGetVoiceFilterValuesRequestParameters,
            required("filter_key", &SpeechGetVoiceFilterValuesRequestParameters::filterKey))

VELK_RECORD(SpeechExportAudioRequestParameters,
            required("audio_format", &SpeechExportAudioRequestParameters::audioFormat))

}  // namespace velk

#pragma once

// The mappers of speech compose: each turns one SpeechComposeQueryRow, read
// with the query of the same action, into the response the back end would
// send. Each checks, in order, the widget state, the columns it needs, that
// the widget's actions were found (core, then follow-up), the required
// follow-up actions and then the required core actions, and throws
// SpeechComposeMapperError with a fixed detail on the first failed check;
// the typed widget's DecodingError passes unchanged.
//
//   mapper                                   state                       follow-up set
//   mapToSpeechInitiateComposeResponse       speech_preview_no_content   EmptyCodable
//   mapToSpeechComposeListenResponse         speech_result               listen
//   mapToSpeechExportAudioResponse           speech_result               listen
//   mapToSpeechGetVoiceFilterValuesResponse  speech_result               listen
//   mapToSpeechExitEditModeResponse          speech_result               exit edit
//   mapToSpeechUpdateVoiceResponse           speech_result               result (create new text optional)

#include <velk/features/speech_compose/speech_compose_constants.hpp>
#include <velk/features/speech_compose/speech_compose_query_row.hpp>
#include <velk/features/speech_compose/speech_compose_responses.hpp>

namespace velk {

SpeechInitiateComposeResponse mapToSpeechInitiateComposeResponse(const SpeechComposeQueryRow& row);
SpeechComposeListenResponse mapToSpeechComposeListenResponse(const SpeechComposeQueryRow& row);
SpeechComposeListenResponse mapToSpeechExportAudioResponse(const SpeechComposeQueryRow& row);
SpeechUpdateVoiceResponse mapToSpeechUpdateVoiceResponse(const SpeechComposeQueryRow& row);
SpeechExitEditModeResponse mapToSpeechExitEditModeResponse(const SpeechComposeQueryRow& row);
// Also needs the echoed "filter_key" and the catalogue "filter_values_json"
// (missingRequiredField without them; invalidField for a catalogue that is
// not a list of filter values).
SpeechVoiceFilterValuesResponse mapToSpeechGetVoiceFilterValuesResponse(const SpeechComposeQueryRow& row);

namespace detail {
// The mapper families the local road table names: each is the mapper of its
// name, answering for the action key it is given.
SpeechInitiateComposeResponse mapToSpeechInitiateComposeResponse(const SpeechComposeQueryRow& row,
                                                                 SpeechComposeActionKey reports);
SpeechComposeListenResponse mapToSpeechComposeListenResponse(const SpeechComposeQueryRow& row,
                                                             SpeechComposeActionKey reports);
SpeechComposeListenResponse mapToSpeechExportAudioResponse(const SpeechComposeQueryRow& row,
                                                           SpeechComposeActionKey reports);
SpeechUpdateVoiceResponse mapToSpeechUpdateVoiceResponse(const SpeechComposeQueryRow& row,
                                                         SpeechComposeActionKey reports);
SpeechExitEditModeResponse mapToSpeechExitEditModeResponse(const SpeechComposeQueryRow& row,
                                                           SpeechComposeActionKey reports);
SpeechVoiceFilterValuesResponse mapToSpeechGetVoiceFilterValuesResponse(const SpeechComposeQueryRow& row,
                                                                        SpeechComposeActionKey reports);
}  // namespace detail

}  // namespace velk

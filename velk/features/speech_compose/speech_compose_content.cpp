/*
 * Binds the members of the two speech compose contents to their JSON keys and states which keys
 * must be present. The result content leaves out what it lacks, while the voice filter content
 * needs all four of its keys.
 */
#include <velk/features/speech_compose/speech_compose_content.hpp>

namespace velk {

// A content with only an id, seq 0 and no updates is written with just "id", "seq" and
// "remote_updates". The update list is required even when empty, so it has to be written as an
// empty list for the text to decode again.
VELK_RECORD(SpeechResultContent, required("id", &SpeechResultContent::id), required("seq", &SpeechResultContent::seq),
            optional("suggestions", &SpeechResultContent::suggestions), optional("voice", &SpeechResultContent::voice),
            optional("language", &SpeechResultContent::language), optional("country", &SpeechResultContent::country),
            optional("age", &SpeechResultContent::age), optional("gender", &SpeechResultContent::gender),
            optional("scenario", &SpeechResultContent::scenario),
            optional("snapshot_b64", &SpeechResultContent::snapshotB64),
            optional("snapshot_seq", &SpeechResultContent::snapshotSeq),
            required("remote_updates", &SpeechResultContent::remoteUpdates),
            optional("selected_model", &SpeechResultContent::selectedModel),
            optional("voice_genre", &SpeechResultContent::voiceGenre),
            optional("voice_platform", &SpeechResultContent::voicePlatform),
            optional("audio_file_id", &SpeechResultContent::audioFileId),
            optional("player_state", &SpeechResultContent::playerState))

VELK_RECORD(SpeechVoiceFilterValuesContent, required("id", &SpeechVoiceFilterValuesContent::id),
            required("values", &SpeechVoiceFilterValuesContent::values),
            required("selected", &SpeechVoiceFilterValuesContent::selected),
            required("filter_key", &SpeechVoiceFilterValuesContent::filterKey))

}  // namespace velk

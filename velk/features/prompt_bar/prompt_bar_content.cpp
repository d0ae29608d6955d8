/*
 * Ties the JSON keys of prompt bar content to the fields of its records and guards how a content
 * is built by hand. The inner records are listed first, then the body that holds them, then the
 * content that holds a body. Callers go through makeHud or makeTimeline, which both end in the
 * checking constructor; decoding is bound by the field list alone and may yield any combination of
 * bodies.
 */
#include <velk/features/prompt_bar/prompt_bar_content.hpp>

#include <stdexcept>
#include <utility>

namespace velk {

VELK_RECORD(StreamingAudioMetadata, required("format", &StreamingAudioMetadata::format),
            required("channels", &StreamingAudioMetadata::channels),
            required("sample_rate", &StreamingAudioMetadata::sampleRate),
            required("total_sentences", &StreamingAudioMetadata::totalSentences),
            required("total_chunks", &StreamingAudioMetadata::totalChunks),
            required("duration_ms", &StreamingAudioMetadata::durationMs))

VELK_RECORD(AiChatSource, required("title", &AiChatSource::title), optional("icon", &AiChatSource::icon),
            optional("description", &AiChatSource::description), optional("link", &AiChatSource::link))

VELK_RECORD(FollowUpSuggestion, required("attached_action_key", &FollowUpSuggestion::attachedActionKey),
            required("label", &FollowUpSuggestion::label), defaulted("icon", &FollowUpSuggestion::icon))

VELK_RECORD(PromptBarOption, required("label", &PromptBarOption::label), required("value", &PromptBarOption::value))

VELK_RECORD(PromptBarContentBody, optional("sources", &PromptBarContentBody::sources),
            optional("options", &PromptBarContentBody::options),
            optional("content_text", &PromptBarContentBody::contentText),
            optional("image_file_id", &PromptBarContentBody::imageFileId),
            optional("video_file_id", &PromptBarContentBody::videoFileId),
            optional("audio_file_id", &PromptBarContentBody::audioFileId),
            optional("file_id", &PromptBarContentBody::fileId),
            optional("streaming_audio", &PromptBarContentBody::streamingAudio),
            optional("user_prompt", &PromptBarContentBody::userPrompt),
            optional("attached_action_key", &PromptBarContentBody::attachedActionKey),
            optional("attached_action_text", &PromptBarContentBody::attachedActionText),
            optional("attached_action_parameter", &PromptBarContentBody::attachedActionParameter),
            optional("attached_file_ids", &PromptBarContentBody::attachedFileIds))

PromptBarContent::PromptBarContent(std::optional<PromptBarContentBody> hud_,
                                   std::optional<PromptBarContentBody> timeline_)
    : hud(std::move(hud_)), timeline(std::move(timeline_)) {
  // One comparison covers both refused cases: two bodies give true == true, no body gives false ==
  // false. With a hud alone it is true == false and the content stands.
  if (hud.has_value() == timeline.has_value()) {
    throw std::invalid_argument("PromptBarContent holds exactly one of hud and timeline");
  }
}

// The nullopt for the other target is what satisfies the constructor's check, so this call cannot
// raise its invalid_argument.
PromptBarContent PromptBarContent::makeHud(PromptBarContentBody body) {
  return PromptBarContent(std::move(body), std::nullopt);
}

PromptBarContent PromptBarContent::makeTimeline(PromptBarContentBody body) {
  return PromptBarContent(std::nullopt, std::move(body));
}

// Both keys are optional, so a reader of decoded content must test each body before using it.
VELK_RECORD(PromptBarContent, optional("hud", &PromptBarContent::hud),
            optional("timeline", &PromptBarContent::timeline))

}  // namespace velk

#pragma once

// The content of every prompt bar and AI chat message: a body for one of two
// render targets ("hud" or "timeline"), with the message text, attached
// files, cited sources, offered options, streamed audio and, for the user's
// own message, the prompt with its attached action.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>

namespace velk {

// The audio streamed for a message, as the back end describes it; the values
// are carried as received.
struct StreamingAudioMetadata {
  // The record's keys, in the order they are read and written (which is not
  // the order of the fields: "channels" comes second).
  enum class CodingKeys { format, channels, sampleRate, totalSentences, totalChunks, durationMs };

  std::string format;
  std::int64_t sampleRate = 0;
  std::int64_t channels = 0;
  std::int64_t totalSentences = 0;
  std::int64_t totalChunks = 0;
  std::int64_t durationMs = 0;
  bool operator==(const StreamingAudioMetadata&) const = default;
};

constexpr auto velkEnumTable(StreamingAudioMetadata::CodingKeys) {
  using enum StreamingAudioMetadata::CodingKeys;
  return makeEnumTable<StreamingAudioMetadata::CodingKeys>("StreamingAudioMetadata.CodingKeys",
                                                           {{format, "format"},
                                                            {channels, "channels"},
                                                            {sampleRate, "sample_rate"},
                                                            {totalSentences, "total_sentences"},
                                                            {totalChunks, "total_chunks"},
                                                            {durationMs, "duration_ms"}});
}
VELK_CODABLE(StreamingAudioMetadata);

// A source an answer cites.
struct AiChatSource {
  std::string title;
  std::optional<std::string> icon;
  std::optional<std::string> description;
  std::optional<std::string> link;
  bool operator==(const AiChatSource&) const = default;
};
VELK_CODABLE(AiChatSource);

// A follow-up the user may start; a missing or null icon reads as "", and
// the icon is always written.
struct FollowUpSuggestion {
  std::string attachedActionKey;
  std::string label;
  std::string icon;
  bool operator==(const FollowUpSuggestion&) const = default;
};
VELK_CODABLE(FollowUpSuggestion);

// An option offered to the user.
struct PromptBarOption {
  std::string label;
  std::string value;
  bool operator==(const PromptBarOption&) const = default;
};
VELK_CODABLE(PromptBarOption);

// One message body; every member is optional, and an empty list is a
// present value.
struct PromptBarContentBody {
  std::optional<std::string> contentText;
  std::optional<std::string> imageFileId;
  std::optional<std::string> videoFileId;
  std::optional<std::string> audioFileId;
  std::optional<std::string> fileId;
  std::optional<std::vector<AiChatSource>> sources;
  std::optional<std::vector<PromptBarOption>> options;
  std::optional<StreamingAudioMetadata> streamingAudio;
  std::optional<std::string> userPrompt;
  std::optional<std::string> attachedActionKey;
  std::optional<std::string> attachedActionText;
  std::optional<std::string> attachedActionParameter;
  std::optional<std::vector<std::string>> attachedFileIds;
  bool operator==(const PromptBarContentBody&) const = default;
};
VELK_CODABLE(PromptBarContentBody);

// The content of a prompt bar message. A content the caller builds holds
// exactly one body: the constructor refuses both or neither with
// std::invalid_argument. Decoding takes the JSON as it comes (both bodies,
// one or none) and writes it back the same way; the default constructor
// gives that empty starting value, as decoding {} does.
struct PromptBarContent {
  std::optional<PromptBarContentBody> hud;
  std::optional<PromptBarContentBody> timeline;

  PromptBarContent() = default;
  PromptBarContent(std::optional<PromptBarContentBody> hud, std::optional<PromptBarContentBody> timeline);

  // A content with `body` as its hud and no timeline.
  static PromptBarContent makeHud(PromptBarContentBody body);
  // A content with `body` as its timeline and no hud.
  static PromptBarContent makeTimeline(PromptBarContentBody body);

  bool operator==(const PromptBarContent&) const = default;
};
VELK_CODABLE(PromptBarContent);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::StreamingAudioMetadata::CodingKeys);

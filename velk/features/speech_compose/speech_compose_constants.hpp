#pragma once

// The fixed keys of speech compose, the actions its widgets must offer,
// and the error of its local road.

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include <velk/features/speech_compose/speech_compose_vocabulary.hpp>

namespace velk {

struct SpeechComposeConstants {
  // The feature key of every speech compose action performed; the same text
  // as SPEECH_COMPOSE_FEATURE_KEY and SPEECH_COMPOSE_WIDGET_KEY.
  static constexpr std::string_view featureKey = "speech_compose";

  // The actions a widget must offer, checked by the mappers in this order.
  static constexpr std::array<SpeechComposeActionKey, 6> previewNoContentRequiredCoreActionKeys{
      SpeechComposeActionKey::writerUpdateText,    SpeechComposeActionKey::writerUploadFile,
      SpeechComposeActionKey::writerUploadUrl,     SpeechComposeActionKey::writerGenerateText,
      SpeechComposeActionKey::writerGenerateReply, SpeechComposeActionKey::writerProofread};
  static constexpr std::array<SpeechComposeActionKey, 4> resultRequiredCoreActionKeys{
      SpeechComposeActionKey::speechPlayerUpdate, SpeechComposeActionKey::speechUpdateVoice,
      SpeechComposeActionKey::writerExportText, SpeechComposeActionKey::speechGetVoiceFilterValues};
  static constexpr std::array<SpeechComposeActionKey, 2> resultRequiredListenFollowUpActionKeys{
      SpeechComposeActionKey::speechExportAudio, SpeechComposeActionKey::writerEditText};
  // The listen list followed by the create-new-text action.
  static constexpr std::array<SpeechComposeActionKey, 3> resultRequiredExitEditFollowUpActionKeys{
      resultRequiredListenFollowUpActionKeys[0], resultRequiredListenFollowUpActionKeys[1],
      SpeechComposeActionKey::writerCreateNewText};
};

// The error of the speech compose mappers. Its description is
// "SpeechComposeMapperError: <case> (<detail>)", the detail carried as it is.
class SpeechComposeMapperError : public std::exception {
 public:
  enum class Kind { missingRequiredField, unexpectedWidgetState, invalidField };

  static SpeechComposeMapperError missingRequiredField(std::string detail) {
    return SpeechComposeMapperError(Kind::missingRequiredField, std::move(detail));
  }
  static SpeechComposeMapperError unexpectedWidgetState(std::string detail) {
    return SpeechComposeMapperError(Kind::unexpectedWidgetState, std::move(detail));
  }
  static SpeechComposeMapperError invalidField(std::string detail) {
    return SpeechComposeMapperError(Kind::invalidField, std::move(detail));
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& detail() const noexcept { return detail_; }
  const std::string& errorDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  SpeechComposeMapperError(Kind kind, std::string detail);

  Kind kind_;
  std::string detail_;
  std::string description_;
};

}  // namespace velk

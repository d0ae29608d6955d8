#pragma once

// The fixed keys of speech compose, the actions its widgets must offer,
// and the error of its local road.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <velk/core/enum.hpp>
#include <velk/envelope/mapper_error.hpp>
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

namespace detail {

// The cases of the speech compose mapper error, in their order.
enum class SpeechComposeMapperErrorKind { missingRequiredField, unexpectedWidgetState, invalidField };
constexpr auto velkEnumTable(SpeechComposeMapperErrorKind) {
  using K = SpeechComposeMapperErrorKind;
  return makeEnumTable<K>("SpeechComposeMapperErrorKind", {{K::missingRequiredField, "missingRequiredField"},
                                                           {K::unexpectedWidgetState, "unexpectedWidgetState"},
                                                           {K::invalidField, "invalidField"}});
}

}  // namespace detail

// The error of the speech compose mappers. Its description is
// "SpeechComposeMapperError: <case> (<detail>)", the detail carried as it is.
class SpeechComposeMapperError
    : public BasicMapperError<SpeechComposeMapperError, detail::SpeechComposeMapperErrorKind> {
 public:
  static constexpr std::string_view descriptionPrefix = "SpeechComposeMapperError";

  static SpeechComposeMapperError invalidField(std::string detail) {
    return make(Kind::invalidField, std::move(detail));
  }

 private:
  friend BasicMapperError;
  using BasicMapperError::BasicMapperError;
};

}  // namespace velk

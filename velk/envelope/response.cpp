/*
 * Defines the JSON codecs of the envelope's non-template records and builds the one list of named
 * feature keys that their conversions to AllFeatureKey and std::string index into.
 */
#include <velk/envelope/response.hpp>

#include <velk/core/never_destroyed.hpp>

namespace velk {

void velkDecode(const Decoder&, EmptyCodable&) {}
void velkEncode(Encoder& e, const EmptyCodable&) {
  e.beginObject();
  e.endObject();
}

VELK_RECORD(ActionPerformed, required("key", &ActionPerformed::key),
            required("feature_key", &ActionPerformed::featureKey))

VELK_RECORD(ErrorResponse, required("error", &ErrorResponse::error), required("message", &ErrorResponse::message))

VELK_RECORD(MessageRequest, required("feature_key", &MessageRequest::featureKey))

const std::vector<AllFeatureKey>& AllFeatureKey::allCases() {
  // Made from the texts alone: a named key becomes an AllFeatureKey through
  // this list.
  static constexpr const detail::NamedFeatureKey* named[] = {
      &createQrCode, &scanCode,       &analyticsQrCode, &homeworkHelper, &transcribe,
      &aiWriter,     &writerKeyboard, &speechCompose,   &promptBar,      &aiChat};
  // Those conversions index by the number each key carries, so `named` must keep that order:
  // speechCompose carries 7 and sits at index 7.
  static const detail::NeverDestroyed<std::vector<AllFeatureKey>> cases([] {
    std::vector<AllFeatureKey> keys;
    keys.reserve(std::size(named));
    // The string_view step is needed: rawValue's std::string conversion would re-enter allCases()
    // while `cases` is still being initialised.
    for (const detail::NamedFeatureKey* key : named)
      keys.push_back(AllFeatureKey{std::string(std::string_view(key->rawValue))});
    return keys;
  }());
  return *cases;
}

}  // namespace velk

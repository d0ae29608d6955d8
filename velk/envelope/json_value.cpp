#include <velk/envelope/json_value.hpp>

#include <velk/envelope/json_value_codec.hpp>

namespace velk {

void velkDecode(const Decoder& d, AnyCodableValue& out) {
  // Reading cannot fail on a parsed document; should it, the failure is
  // reported at the outermost value.
  try {
    out = detail::readJsonValue<AnyCodableValue>(d);
  } catch (const DecodingError&) {
    d.fail(DecodingError::Kind::dataCorrupted, "Unsupported JSON value");
  }
}

void velkEncode(Encoder& e, const AnyCodableValue& value) { detail::writeJsonValue(e, value); }

}  // namespace velk

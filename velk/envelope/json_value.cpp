#include <velk/envelope/json_value.hpp>

#include <velk/envelope/json_value_codec.hpp>

namespace velk {

// Reading fails only over a number no double holds, anywhere inside the
// value, and then for the value as a whole.
void velkDecode(const Decoder& d, AnyCodableValue& out) {
  out = detail::readJsonValue<AnyCodableValue>(d, "Unsupported JSON value");
}

void velkEncode(Encoder& e, const AnyCodableValue& value) { detail::writeJsonValue(e, value); }

}  // namespace velk

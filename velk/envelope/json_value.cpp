#include <velk/envelope/json_value.hpp>

#include <velk/envelope/json_value_codec.hpp>

namespace velk {

// Reading cannot fail on a parsed document but for a number no double
// holds, which is reported at its own path.
void velkDecode(const Decoder& d, AnyCodableValue& out) { out = detail::readJsonValue<AnyCodableValue>(d); }

void velkEncode(Encoder& e, const AnyCodableValue& value) { detail::writeJsonValue(e, value); }

}  // namespace velk

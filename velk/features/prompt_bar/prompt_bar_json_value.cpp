/*
 * Passes reading and writing of the prompt bar's untyped value to the JSON value codec, which is
 * templated on it.
 */
#include <velk/features/prompt_bar/prompt_bar_json_value.hpp>

#include <velk/envelope/json_value_codec.hpp>

namespace velk {

void velkDecode(const Decoder& d, PromptBarAnyCodable& out) {
  out = detail::readJsonValue<PromptBarAnyCodable>(d, nullptr);  // never fails
}

void velkEncode(Encoder& e, const PromptBarAnyCodable& value) { detail::writeJsonValue(e, value); }

}  // namespace velk

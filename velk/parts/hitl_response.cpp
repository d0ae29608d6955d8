/*
 * Tells three response shapes apart by the keys present, without a separate type member. Decoding
 * commits to one shape and doesn't try another if it fails.
 */
#include <velk/core/record.hpp>
#include <velk/parts/hitl_response.hpp>

namespace velk {

namespace {
using Single = HitlResponseContent::CodingKeys;
using Multi = HitlMultiSelectResponseContent::CodingKeys;
}  // namespace

VELK_RECORD(HitlResponseContent, required(rawValue(Single::optionName), &HitlResponseContent::optionName),
            required(rawValue(Single::optionLabel), &HitlResponseContent::optionLabel),
            optional(rawValue(Single::comment), &HitlResponseContent::comment))

VELK_RECORD(HitlMultiSelectResponseContent,
            required(rawValue(Multi::optionNames), &HitlMultiSelectResponseContent::optionNames),
            required(rawValue(Multi::optionLabels), &HitlMultiSelectResponseContent::optionLabels),
            optional(rawValue(Multi::comment), &HitlMultiSelectResponseContent::comment))

VELK_RECORD(HitlTextResponseContent, required("text", &HitlTextResponseContent::text))

void velkDecode(const Decoder& d, HitlResponse& out) {
  // Comes first so that a non-object fails here, before any key is looked up.
  d.requireObject();
  // This test wins over "text": an object with both keys is read as a multi-select.
  if (d.contains(rawValue(Multi::optionNames))) {
    out = HitlResponse::multiSelect(d.as<HitlMultiSelectResponseContent>());
  } else if (d.contains("text")) {
    out = HitlResponse::text(d.as<HitlTextResponseContent>());
  } else {
    // The fallback also receives {}, which then fails for lack of the required option fields.
    out = HitlResponse::singleChoice(d.as<HitlResponseContent>());
  }
}

void velkEncode(Encoder& e, const HitlResponse& value) { e.value(value.value); }

}  // namespace velk

#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/parts/part_contents.hpp>

namespace velk {

// The empty content reads and writes exactly as the envelope's empty
// placeholder.
void velkDecode(const Decoder& d, EmptyPartContent&) { (void)d.as<EmptyCodable>(); }
void velkEncode(Encoder& e, const EmptyPartContent&) { e.value(EmptyCodable{}); }

// The keys come from each record's key enumeration, so the two cannot differ.
VELK_RECORD(FileReferencePartContent,
            required(rawValue(FileReferencePartContent::CodingKeys::fileId), &FileReferencePartContent::fileId))

VELK_RECORD(TextPartContent, required(rawValue(TextPartContent::CodingKeys::text), &TextPartContent::text))

VELK_RECORD(ThinkingStepPartContent,
            required(rawValue(ThinkingStepPartContent::CodingKeys::title), &ThinkingStepPartContent::title),
            required(rawValue(ThinkingStepPartContent::CodingKeys::description), &ThinkingStepPartContent::description))

VELK_RECORD(UrlPartContent, required(rawValue(UrlPartContent::CodingKeys::url), &UrlPartContent::url))

}  // namespace velk

#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/parts/part_contents.hpp>

namespace velk {

// The empty content reads and writes exactly as the envelope's empty
// placeholder.
void velkDecode(const Decoder& d, EmptyPartContent&) { (void)d.as<EmptyCodable>(); }
void velkEncode(Encoder& e, const EmptyPartContent&) { e.value(EmptyCodable{}); }

// The keys come from each record's key enumeration, and the build checks
// that each table lists them all, in order, so the two cannot differ.
VELK_CODING_KEYS_RECORD(FileReferencePartContent, required(rawValue(Key::fileId), &FileReferencePartContent::fileId))

VELK_CODING_KEYS_RECORD(TextPartContent, required(rawValue(Key::text), &TextPartContent::text))

VELK_CODING_KEYS_RECORD(ThinkingStepPartContent, required(rawValue(Key::title), &ThinkingStepPartContent::title),
                        required(rawValue(Key::description), &ThinkingStepPartContent::description))

VELK_CODING_KEYS_RECORD(UrlPartContent, required(rawValue(Key::url), &UrlPartContent::url))

}  // namespace velk

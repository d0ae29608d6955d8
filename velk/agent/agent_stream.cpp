/*
 * Codes the stream's chunks and the two events that travel beside them. A chunk is decoded by its
 * "type" straight into the variant and encoded as the record it holds, while the events are plain
 * records whose factories fill in the fixed type.
 */
#include <velk/agent/agent_stream.hpp>

#include <velk/agent/agent_type_dispatch.hpp>

namespace velk {

VELK_RECORD(TextDeltaData, required("delta", &TextDeltaData::delta))

VELK_RECORD(PartStatusData, required("status", &PartStatusData::status))

void velkDecode(const Decoder& d, StreamingChunkV4& out) {
  // The variant's alternatives follow the order of StreamingTypeV4, so the two must change
  // together: "text_delta" is second in the enumeration and gives TextDeltaChunk, the second
  // alternative.
  detail::decodeByTypeKey<StreamingTypeV4>(d, out.value, rawValue(StreamingChunkV4::TypeKey::type));
}
void velkEncode(Encoder& e, const StreamingChunkV4& value) { e.value(value.value); }

ContentTextStreamEvent ContentTextStreamEvent::make(std::string text, ContentTextStatus status,
                                                    std::optional<RenderTarget> renderTarget) {
  // Designated initializers must follow the struct's declaration order, which is why the render
  // target comes before the text here although it is the last parameter.
  return ContentTextStreamEvent{.type = ContentTextStreamKind::contentText,
                                .renderTarget = renderTarget,
                                .text = std::move(text),
                                .status = status};
}

// This order sets the order of the keys, independently of the struct's fields.
VELK_RECORD(ContentTextStreamEvent, required("type", &ContentTextStreamEvent::type),
            required("text", &ContentTextStreamEvent::text), required("status", &ContentTextStreamEvent::status),
            optional("render_target", &ContentTextStreamEvent::renderTarget))

ThinkingStep ThinkingStep::make(std::string displayTitle, std::optional<std::string> displaySummary,
                                ThinkingStepStatus status, std::optional<RenderTarget> renderTarget) {
  return ThinkingStep{.type = ThinkingStepKind::thinkingSteps,
                      .renderTarget = renderTarget,
                      .displayTitle = std::move(displayTitle),
                      .displaySummary = std::move(displaySummary),
                      .status = status};
}

VELK_RECORD(ThinkingStep, required("type", &ThinkingStep::type), required("status", &ThinkingStep::status),
            optional("render_target", &ThinkingStep::renderTarget),
            required("display_title", &ThinkingStep::displayTitle),
            optional("display_summary", &ThinkingStep::displaySummary))

}  // namespace velk

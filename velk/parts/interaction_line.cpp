/*
 * Builds interaction lines and binds the three records to their JSON keys. The tables nest: a
 * line's "data" goes through the InteractionData table, whose "actions" go through the
 * InteractionAction table.
 */
#include <utility>

#include <velk/core/record.hpp>
#include <velk/parts/interaction_line.hpp>

namespace velk {

InteractionLine InteractionLine::make(std::string messageId, std::string renderTarget, InteractionData data) {
  // Nothing below sets `type`, so it keeps its default from the header.
  InteractionLine line;
  line.messageId = std::move(messageId);
  line.renderTarget = std::move(renderTarget);
  line.data = std::move(data);
  return line;
}

// In InteractionData the table order differs from the declaration order: "surface" precedes
// "file_id".
VELK_RECORD(InteractionAction, required("name", &InteractionAction::name), required("label", &InteractionAction::label))

VELK_RECORD(InteractionData, required("kind", &InteractionData::kind), required("title", &InteractionData::title),
            required("summary", &InteractionData::summary), required("actions", &InteractionData::actions),
            optional("url", &InteractionData::url), optional("surface", &InteractionData::surface),
            optional("file_id", &InteractionData::fileId))

VELK_RECORD(InteractionLine, required("type", &InteractionLine::type), required("data", &InteractionLine::data),
            required("message_id", &InteractionLine::messageId),
            required("render_target", &InteractionLine::renderTarget))

}  // namespace velk

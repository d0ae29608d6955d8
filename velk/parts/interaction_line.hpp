#pragma once

// The interaction line of the agent response stream: an interaction for one
// message (a kind, a title and summary, actions, and optionally a link, a
// file id and A2UI surface messages). The host picks this record for a line
// whose "type" is "interaction"; kinds, render targets and action names are
// free text.

#include <optional>
#include <string>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/parts/a2ui_surface_messages.hpp>

namespace velk {

struct InteractionAction {
  std::string name;
  std::string label;
};
VELK_CODABLE(InteractionAction);

// Keys are read and written in the order "kind", "title", "summary",
// "actions", "url", "surface", "file_id".
struct InteractionData {
  std::string kind;
  std::string title;
  std::string summary;
  std::vector<InteractionAction> actions;
  std::optional<std::string> url;
  std::optional<std::string> fileId;
  std::optional<std::vector<A2UISurfaceMessage>> surface;
};
VELK_CODABLE(InteractionData);

// Keys are read and written in the order "type", "data", "message_id",
// "render_target". `type` is "interaction" for a line made here and the text
// read for a decoded line; decoding does not check it.
struct InteractionLine {
  std::string type = "interaction";
  std::string messageId;
  std::string renderTarget;
  InteractionData data;

  // A line of this type for a message.
  static InteractionLine make(std::string messageId, std::string renderTarget, InteractionData data);
};
VELK_CODABLE(InteractionLine);

}  // namespace velk

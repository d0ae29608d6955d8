/*
 * Reads and writes the widgets of the update-model and user-message answers. The update-model
 * types are fixed records described by key tables. A user-message answer needs code of its own:
 * its widgets object is split into the typed prompt bar widget and a map of all others, and the
 * prompt bar widget's state picks which of two widget types decodes it. Encoding hands the held
 * widget straight to the encoder.
 */
#include <velk/features/prompt_bar/prompt_bar_responses.hpp>

#include <stdexcept>
#include <utility>

namespace velk {

VELK_RECORD(PromptBarUpdateModelOnlyCore,
            required("prompt_bar_update_model", &PromptBarUpdateModelOnlyCore::promptBarUpdateModel))

VELK_RECORD(PromptBarUpdateModelOnlyActions, required("core", &PromptBarUpdateModelOnlyActions::core))

VELK_RECORD(PromptBarUpdateModelOnlyWidget, required("state", &PromptBarUpdateModelOnlyWidget::state),
            required("actions", &PromptBarUpdateModelOnlyWidget::actions),
            optional("message_id", &PromptBarUpdateModelOnlyWidget::messageId))

PromptBarUpdateModelOnlyWidget PromptBarUpdateModelOnlyWidget::make(PromptBarWidgetState state,
                                                                    std::optional<std::string> messageId,
                                                                    PromptBarUpdateModelOnlyActions actions) {
  // Refuses the state before the id and actions are moved into the widget.
  if (state != PromptBarWidgetState::promptBarWildCardFeatureState) {
    throw std::invalid_argument("PromptBarUpdateModelOnlyWidget belongs to the state " +
                                std::string(rawValue(PromptBarWidgetState::promptBarWildCardFeatureState)) + ", not " +
                                std::string(rawValue(state)));
  }
  // The initializers follow the struct's member order, as C++ demands, while the key table above
  // puts "actions" before "message_id".
  return PromptBarUpdateModelOnlyWidget{
      .state = state, .messageId = std::move(messageId), .actions = std::move(actions)};
}

VELK_RECORD(PromptBarUpdateModelErrorResponse, required("status", &PromptBarUpdateModelErrorResponse::status),
            required("code", &PromptBarUpdateModelErrorResponse::code),
            required("message", &PromptBarUpdateModelErrorResponse::message))

void velkDecode(const Decoder& d, PromptBarMessageWidget& out) {
  // The state text chooses the widget's form, exactly as written; the whole
  // object is then read again as that widget, and its failure is final.
  const std::string_view stateKey = rawValue(PromptBarMessageWidget::StateKey::state);
  // Read as plain text, not as the enumeration, so that an unknown state also reaches the error
  // below, which names the two accepted ones.
  const std::string state = d.decode<std::string>(stateKey);
  if (state == rawValue(PromptBarWidgetState::promptBarAiMessage)) {
    out = PromptBarMessageWidget::aiMessage(d.as<PromptBarAiMessageWidget>());
  } else if (state == rawValue(PromptBarWidgetState::promptBarAiOptions)) {
    out = PromptBarMessageWidget::aiOptions(d.as<PromptBarAiOptionsWidget>());
  } else {
    // The member is present here, because decoding the state above fails without it. Failing on
    // the member places the error at "state" and not at the whole widget.
    d.member(stateKey)->fail(DecodingError::Kind::dataCorrupted,
                             "Unsupported prompt_bar widget state '" + state +
                                 "' on prompt_bar_user_message response \u2014 expected 'prompt_bar_ai_message' or "
                                 "'prompt_bar_ai_options'.");
  }
}

void velkEncode(Encoder& e, const PromptBarMessageWidget& value) {
  // No marker of the chosen form is added, so reading the output back depends on the state stored
  // in the widget.
  std::visit([&](const auto& widget) { e.value(widget); }, value.value);
}

namespace {
constexpr std::string_view kPromptBarKey = "prompt_bar";
}  // namespace

void velkDecode(const Decoder& d, PromptBarUserMessageResponseWidgets& out) {
  d.requireObject();
  // `out` may hold an earlier value, and the loop sets only what the object contains; without the
  // reset, old widgets would survive.
  out.promptBar.reset();
  out.other.clear();
  d.forEachMember([&](std::string_view key, const Decoder& value) {
    // For example, {"prompt_bar": {...}, "x": 1} fills `promptBar` and puts 1 under "x" in
    // `other`.
    if (key == kPromptBarKey) {
      out.promptBar = value.as<PromptBarMessageWidget>();
    } else {
      out.other.insert_or_assign(std::string(key), value.as<PromptBarAnyCodable>());
    }
  });
}

void velkEncode(Encoder& e, const PromptBarUserMessageResponseWidgets& value) {
  e.beginObject();
  // The prompt bar widget is written first wherever it stood in the input; the others follow in
  // the map's sorted key order.
  if (value.promptBar) e.field(kPromptBarKey, *value.promptBar);
  for (const auto& [key, widget] : value.other) {
    if (key != kPromptBarKey) e.field(key, widget);
  }
  e.endObject();
}

}  // namespace velk

#pragma once

// The answers of the prompt bar's and the AI chat's actions. Each has the
// members "action_performed", "project" and "widgets"; they differ in the
// widgets they carry:
//
//   AI chat initiate       "prompt_bar" typed in the user-message state
//   AI chat export, play   "prompt_bar" typed in the AI-message state
//   update model           "prompt_bar" typed as the update-model widget
//   stop                   "prompt_bar" untyped
//   select option          every widget untyped, under any key
//   user message           "prompt_bar" typed by its own state, every other
//                          widget untyped
//
// Initiate, export, stop and update model read and write their keys in the
// order "action_performed", "project", "widgets"; play (with the play
// stream's response data), select option and user message in the order
// "project", "widgets", "action_performed". A body missing several keys
// fails at the first of them in that order.
//
// A widgets record with one member reads only "prompt_bar" and writes only
// it back. The update-model answer's messages carry an engine key instead of
// the prompt bar's content.

#include <map>
#include <optional>
#include <string>
#include <variant>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/prompt_bar/prompt_bar_content.hpp>
#include <velk/features/prompt_bar/prompt_bar_json_value.hpp>
#include <velk/features/prompt_bar/prompt_bar_requests.hpp>
#include <velk/features/prompt_bar/prompt_bar_vocabulary.hpp>

namespace velk {

namespace detail {
// Each answer's tag also gives the order in which it reads and writes its
// three keys: "action_performed", "project", "widgets" where it says so,
// else the envelope's "project", "widgets", "action_performed".
struct ActionPerformedFirst {
  static constexpr bool actionPerformedFirst = true;
};
struct ProjectFirst {
  static constexpr bool actionPerformedFirst = false;
};
struct AiChatInitiateTag : ActionPerformedFirst {};
struct AiChatExportTag : ActionPerformedFirst {};
struct AiChatPlayTag : ProjectFirst {};
struct AiChatPlayDataTag : ProjectFirst {};
struct PromptBarSelectOptionTag : ProjectFirst {};
struct PromptBarStopTag : ActionPerformedFirst {};
struct PromptBarUpdateModelTag : ActionPerformedFirst {};
struct PromptBarUserMessageTag : ProjectFirst {};
}  // namespace detail

// The answer of one action: its action performed, its project over the
// action's message content and its widgets. The answers share this shape
// and are told apart by a tag.
template <class Tag, class Content, class Widgets>
struct PromptBarActionResponse {
  ActionPerformed actionPerformed;
  Project<Content> project;
  Widgets widgets;
  bool operator==(const PromptBarActionResponse&) const = default;
};

template <class Tag, class Content, class Widgets>
auto velkFieldsOf(std::type_identity<PromptBarActionResponse<Tag, Content, Widgets>>) {
  using R = PromptBarActionResponse<Tag, Content, Widgets>;
  if constexpr (Tag::actionPerformedFirst) {
    return detail::actionPerformedFirstFields<R>();
  } else {
    return detail::actionResponseFields<R>();
  }
}

// A widgets object with the one member "prompt_bar"; other members are
// ignored and not written back.
template <class Tag, class PromptBarWidget>
struct PromptBarWidgets {
  PromptBarWidget promptBar;
  bool operator==(const PromptBarWidgets&) const = default;
};

template <class Tag, class PromptBarWidget>
auto velkFieldsOf(std::type_identity<PromptBarWidgets<Tag, PromptBarWidget>>) {
  using R = PromptBarWidgets<Tag, PromptBarWidget>;
  return std::make_tuple(keys::required("prompt_bar", &R::promptBar));
}

using PromptBarUserMessageWidget = Widget<PromptBarUserMessageCoreActions, PromptBarUserMessageFollowUpActions>;
using PromptBarAiMessageWidget = Widget<PromptBarAiMessageCoreActions, PromptBarAiMessageFollowUpActions>;
using PromptBarAiOptionsWidget = Widget<PromptBarAiOptionsCoreActions, EmptyCodable>;

// --- AI chat ---------------------------------------------------------------

using AiChatInitiateWidgets = PromptBarWidgets<detail::AiChatInitiateTag, PromptBarUserMessageWidget>;
using AiChatInitiateResponse =
    PromptBarActionResponse<detail::AiChatInitiateTag, PromptBarContent, AiChatInitiateWidgets>;

using AiChatExportWidgets = PromptBarWidgets<detail::AiChatExportTag, PromptBarAiMessageWidget>;
using AiChatExportResponse = PromptBarActionResponse<detail::AiChatExportTag, PromptBarContent, AiChatExportWidgets>;

using AiChatPlayWidgets = PromptBarWidgets<detail::AiChatPlayTag, PromptBarAiMessageWidget>;
using AiChatPlayResponse = PromptBarActionResponse<detail::AiChatPlayTag, PromptBarContent, AiChatPlayWidgets>;

// --- select option and stop ------------------------------------------------

// Every widget of the answer, by widget key, untyped.
using PromptBarSelectOptionResponse = PromptBarActionResponse<detail::PromptBarSelectOptionTag, PromptBarContent,
                                                              std::map<std::string, PromptBarAnyCodable>>;

// "prompt_bar" is required and may hold any JSON value, null included.
using PromptBarStopWidgets = PromptBarWidgets<detail::PromptBarStopTag, PromptBarAnyCodable>;
using PromptBarStopResponse = PromptBarActionResponse<detail::PromptBarStopTag, PromptBarContent, PromptBarStopWidgets>;

// --- update model ----------------------------------------------------------

// The content of every message of an update-model answer; {} when it names
// no engine.
using PromptBarUpdateModelContent = PromptBarEngineKeyRecord<detail::UpdateModelContentTag>;

struct PromptBarUpdateModelOnlyCore {
  Action<UpdateModelParameters> promptBarUpdateModel;
  bool operator==(const PromptBarUpdateModelOnlyCore&) const = default;
};
VELK_CODABLE(PromptBarUpdateModelOnlyCore);

// Only a core set: a "follow_up" member is ignored and not written back.
struct PromptBarUpdateModelOnlyActions {
  PromptBarUpdateModelOnlyCore core;
  bool operator==(const PromptBarUpdateModelOnlyActions&) const = default;
};
VELK_CODABLE(PromptBarUpdateModelOnlyActions);

// The update-model widget. It belongs to the wild-card state: `make` refuses
// any other state with std::invalid_argument, and a widget built memberwise
// starts in it. Decoding takes any state.
struct PromptBarUpdateModelOnlyWidget {
  PromptBarWidgetState state = PromptBarWidgetState::promptBarWildCardFeatureState;
  std::optional<std::string> messageId;
  PromptBarUpdateModelOnlyActions actions;

  static PromptBarUpdateModelOnlyWidget make(PromptBarWidgetState state, std::optional<std::string> messageId,
                                             PromptBarUpdateModelOnlyActions actions);

  bool operator==(const PromptBarUpdateModelOnlyWidget&) const = default;
};
VELK_CODABLE(PromptBarUpdateModelOnlyWidget);

using PromptBarUpdateModelWidgets = PromptBarWidgets<detail::PromptBarUpdateModelTag, PromptBarUpdateModelOnlyWidget>;
using PromptBarUpdateModelResponse =
    PromptBarActionResponse<detail::PromptBarUpdateModelTag, PromptBarUpdateModelContent, PromptBarUpdateModelWidgets>;

enum class PromptBarUpdateModelErrorCode { validationError, internalError };
constexpr auto velkEnumTable(PromptBarUpdateModelErrorCode) {
  using enum PromptBarUpdateModelErrorCode;
  return makeEnumTable<PromptBarUpdateModelErrorCode>(
      "PromptBarUpdateModelErrorCode", {{validationError, "VALIDATION_ERROR"}, {internalError, "INTERNAL_ERROR"}});
}

// The answer of a failed model change; an unknown code fails it as a whole.
struct PromptBarUpdateModelErrorResponse {
  std::string status;
  PromptBarUpdateModelErrorCode code = PromptBarUpdateModelErrorCode::validationError;
  std::string message;
  bool operator==(const PromptBarUpdateModelErrorResponse&) const = default;
};
VELK_CODABLE(PromptBarUpdateModelErrorResponse);

// --- user message ----------------------------------------------------------

// The prompt bar widget of a user-message answer, in the form its own
// "state" selects: "prompt_bar_ai_message" or "prompt_bar_ai_options"
// (exactly; any other state fails at "state"). Its JSON form is the carried
// widget's object, whose state is written as stored.
struct PromptBarMessageWidget {
  // The one key read before the case is chosen.
  enum class StateKey { state };

  enum class Kind { aiMessage, aiOptions };

  // Alternatives in the order of Kind.
  std::variant<PromptBarAiMessageWidget, PromptBarAiOptionsWidget> value;

  static PromptBarMessageWidget aiMessage(PromptBarAiMessageWidget widget) {
    return PromptBarMessageWidget{decltype(value)(std::in_place_index<0>, std::move(widget))};
  }
  static PromptBarMessageWidget aiOptions(PromptBarAiOptionsWidget widget) {
    return PromptBarMessageWidget{decltype(value)(std::in_place_index<1>, std::move(widget))};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  bool operator==(const PromptBarMessageWidget&) const = default;
};
constexpr auto velkEnumTable(PromptBarMessageWidget::StateKey) {
  return makeEnumTable<PromptBarMessageWidget::StateKey>("PromptBarMessageWidget.StateKey",
                                                         {{PromptBarMessageWidget::StateKey::state, "state"}});
}
VELK_CODABLE(PromptBarMessageWidget);

// The widgets of a user-message answer: the typed prompt bar widget under
// "prompt_bar" (absent when the object has none; null fails) and every other
// widget untyped under its own key. An entry "prompt_bar" in `other` is
// never written, so the typed widget is the only one under that key.
struct PromptBarUserMessageResponseWidgets {
  std::optional<PromptBarMessageWidget> promptBar;
  std::map<std::string, PromptBarAnyCodable> other;
  bool operator==(const PromptBarUserMessageResponseWidgets&) const = default;
};
VELK_CODABLE(PromptBarUserMessageResponseWidgets);

using PromptBarUserMessageResponse =
    PromptBarActionResponse<detail::PromptBarUserMessageTag, PromptBarContent, PromptBarUserMessageResponseWidgets>;

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::PromptBarUpdateModelErrorCode);

#pragma once

// The pieces of a homework helper response that its mappers assemble from
// one query row: the stored parameters and the content fields read from
// them, the checks on the row, the project with its thread and single
// message, the typed widget, and the whole result-steps response.
//
// Readings of the stored parameters never fail: bad "parameters_json" is an
// empty map, a missing method is "auto", a missing or unknown style `auto_`,
// a missing or unknown subject none, a missing or undecodable
// "solution_json" a solution of empty texts, bad "solution_steps" no steps.
// Only the checks throw HomeworkHelperMapperError, in the order state,
// image id, widget key, core actions. The checks and the steps every mapper
// shares are the mappers' own (homework_helper_mappers.cpp), which is also
// where the two builders that run them, buildHomeworkHelperMappedData and
// buildResultStepsResponse, are defined.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/homework_helper/homework_helper_constants.hpp>
#include <velk/features/homework_helper/homework_helper_content.hpp>
#include <velk/features/homework_helper/homework_helper_query_row.hpp>
#include <velk/features/homework_helper/homework_helper_vocabulary.hpp>
#include <velk/features/homework_helper/homework_helper_widget_actions.hpp>

namespace velk {

using HomeworkHelperParameterMap = std::map<std::string, std::string>;

// The content of the no-content state with the checked widget key.
struct HomeworkHelperMappedData {
  HomeworkHelperInitiateContent content;
  HomeworkHelperWidgetKey widgetKey = HomeworkHelperWidgetKey::homeworkHelper;
};

using HomeworkHelperResultStepsWidget =
    Widget<HomeworkHelperResultStepsCoreActions, HomeworkHelperResultStepsFollowUpActions>;

// The three parts of a get-steps or explain-step response.
struct HomeworkHelperResultStepsResponseComponents {
  ActionPerformed actionPerformed;
  Project<HomeworkHelperResultStepsContent> project;
  std::map<std::string, HomeworkHelperResultStepsWidget> widgets;
};

// The parameters stored with the message ("parameters_json": a list of
// {"key", "value"} pairs) by key. A pair without a value, or with null, is
// skipped and never removes an earlier value; a later value of a key
// replaces an earlier one; one malformed pair, or a text that is no such
// list, gives the empty map. No text gives the empty map.
HomeworkHelperParameterMap parseHomeworkHelperParametersJson(const std::optional<std::string>& parametersJson);

// The content of the no-content state read from the stored parameters,
// then the widget-key check. Checks no state and needs no image id.
HomeworkHelperMappedData buildHomeworkHelperMappedData(const HomeworkHelperQueryRow& row);

// The project with its thread and one message carrying the content; the
// message's widget key is the given key's text ("homework_helper", also
// when the row's key was empty) and every time comes from the row.
template <class Content>
Project<Content> buildHomeworkHelperProject(const HomeworkHelperQueryRow& row, HomeworkHelperWidgetKey widgetKey,
                                            Content content) {
  return projectWithOneMessage(row, rawValue(widgetKey), std::move(content));
}

// The widget over the given action-set types, made by writing the
// assembled actions with the row's state and message id as widget JSON and
// decoding that. A set that lacks an action it requires, or a parameters
// map that is no descriptor of its action, fails with the JSON reader's
// DecodingError, unchanged.
template <class CoreActions, class FollowUpActions>
Widget<CoreActions, FollowUpActions> buildHomeworkHelperTypedWidget(
    const HomeworkHelperQueryRow& row, const std::optional<HomeworkHelperWidgetActionsResult>& widgetActions) {
  return decodeWidgetFromPayload<Widget<CoreActions, FollowUpActions>>(rawValue(row.widgetStateKey),
                                                                       std::string_view(row.messageId), widgetActions);
}

// The get-steps and explain-step response of a row in the result-steps
// state; `actionKey` is the performed action and the label of the errors.
HomeworkHelperResultStepsResponseComponents buildResultStepsResponse(const HomeworkHelperQueryRow& row,
                                                                     std::string_view actionKey);

}  // namespace velk

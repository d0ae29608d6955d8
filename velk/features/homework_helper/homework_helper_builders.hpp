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
// image id, widget key, core actions.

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

namespace detail {

// The checks, each with its exact error.
void checkHomeworkHelperState(const HomeworkHelperQueryRow& row, HomeworkHelperWidgetState expected);
HomeworkHelperWidgetKey checkHomeworkHelperWidgetKey(const HomeworkHelperQueryRow& row);
void requireHomeworkHelperCoreActions(const std::optional<HomeworkHelperWidgetActionsResult>& actions,
                                      std::string_view label);

// The stored choices of a state that shows an image.
struct HomeworkHelperImageChoices {
  HomeworkHelperParameterMap parameters;
  std::string imageFileId;
  std::string selectedMethod;
  HomeworkHelperSelectedStyle selectedStyle = HomeworkHelperSelectedStyle::auto_;
  std::optional<HomeworkHelperSelectedSubject> selectedSubject;
};

// The state check, the stored parameters, the required image id (an empty
// one counts as missing) and the choices.
HomeworkHelperImageChoices readHomeworkHelperImageChoices(const HomeworkHelperQueryRow& row,
                                                          HomeworkHelperWidgetState expected, std::string_view label);
// The stored solution's problem and answer; empty texts for both when
// "solution_json" is missing or does not decode.
HomeworkHelperSolutionWithoutSteps readHomeworkHelperSolution(const HomeworkHelperParameterMap& parameters);
// The stored steps; none when "solution_steps" is missing or does not
// decode.
std::vector<HomeworkHelperStep> readHomeworkHelperSteps(const HomeworkHelperParameterMap& parameters);

// The rest of every mapper once its content is read and its widget key
// checked: the project, the widget actions with the core-actions check, the
// typed widget, and the response of the performed action under the one
// widget key.
template <class W>
struct HomeworkHelperWidgetSets;
template <class Core, class FollowUp>
struct HomeworkHelperWidgetSets<Widget<Core, FollowUp>> {
  static Widget<Core, FollowUp> build(const HomeworkHelperQueryRow& row,
                                      const std::optional<HomeworkHelperWidgetActionsResult>& actions) {
    return buildHomeworkHelperTypedWidget<Core, FollowUp>(row, actions);
  }
};

template <class Response, class Content>
Response finishHomeworkHelperResponse(const HomeworkHelperQueryRow& row, HomeworkHelperWidgetKey widgetKey,
                                      std::string_view actionKey, std::string_view label, Content content) {
  using WidgetType = typename decltype(Response::widgets)::mapped_type;
  auto project = buildHomeworkHelperProject(row, widgetKey, std::move(content));
  const auto actions = buildHomeworkHelperWidgetActionsFromRow(row);
  requireHomeworkHelperCoreActions(actions, label);
  auto widget = HomeworkHelperWidgetSets<WidgetType>::build(row, actions);
  Response response{
      .actionPerformed = ActionPerformed{std::string(actionKey), std::string(HomeworkHelperConstants::featureKey)},
      .project = std::move(project),
      .widgets = {},
  };
  response.widgets.emplace(std::string(rawValue(widgetKey)), std::move(widget));
  return response;
}

// A response of a state that shows the problem image: the state check, the
// image id and the choices, the content (`makeContent` builds it from them,
// adding what the state shows beyond them), then the widget-key check and
// the rest.
template <class Response, class MakeContent>
Response homeworkHelperImageStateResponse(const HomeworkHelperQueryRow& row, HomeworkHelperWidgetState state,
                                          std::string_view actionKey, std::string_view label,
                                          MakeContent&& makeContent) {
  HomeworkHelperImageChoices stored = readHomeworkHelperImageChoices(row, state, label);
  auto content = makeContent(stored);
  const HomeworkHelperWidgetKey widgetKey = checkHomeworkHelperWidgetKey(row);
  return finishHomeworkHelperResponse<Response>(row, widgetKey, actionKey, label, std::move(content));
}

}  // namespace detail

}  // namespace velk

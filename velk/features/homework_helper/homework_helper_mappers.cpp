/*
 * Turns one query row into the typed response of a homework helper action. Each action passes
 * through a helper for the state its widget shows afterwards, which checks the state, reads the
 * stored parameters and builds the content. All of them end in `finishHomeworkHelperResponse`,
 * which adds the project, the widget actions and the typed widget. Missing choices and solutions
 * fall back to defaults, while a wrong state, an unknown widget key, a missing image id or missing
 * core actions throw HomeworkHelperMapperError. Nothing is kept between calls.
 */
#include <velk/features/homework_helper/homework_helper_mappers.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <velk/features/homework_helper/homework_helper_builders.hpp>

namespace velk {

namespace {

// The mapper sequence: the checks, each with its exact error, the stored
// choices, and the rest of every response once its content is read.

// The stored value of a parameter key.
std::optional<std::string> lookup(const HomeworkHelperParameterMap& parameters, std::string_view key) {
  auto found = parameters.find(std::string(key));
  // Only an absent key gives nullopt; an empty text stored under the key counts as found, so a
  // caller's `value_or` does not replace it.
  if (found == parameters.end()) return std::nullopt;
  return found->second;
}

// The three choices every content carries.
struct Choices {
  std::string selectedMethod;
  HomeworkHelperSelectedStyle selectedStyle = HomeworkHelperSelectedStyle::auto_;
  std::optional<HomeworkHelperSelectedSubject> selectedSubject;
};

// Lenient where the JSON reading of the same enums is strict: a stored choice never makes the
// mapping fail. A missing style becomes "auto" and so `auto_`, and an unknown one such as
// "middle_school" also ends as `auto_`. The method is free text and is passed on unchecked, so a
// stored empty method stays empty.
Choices readChoices(const HomeworkHelperParameterMap& parameters) {
  const std::string style =
      lookup(parameters, "selected_style").value_or(std::string(HomeworkHelperConstants::defaultSelectedStyle));
  std::optional<HomeworkHelperSelectedSubject> subject;
  // An unknown subject leaves `subject` empty, just as a missing one does; it does not become
  // `auto_`. Only a stored "auto" gives that value.
  if (auto text = lookup(parameters, "selected_subject")) subject = fromRawValue<HomeworkHelperSelectedSubject>(*text);
  return Choices{
      .selectedMethod =
          lookup(parameters, "selected_method").value_or(std::string(HomeworkHelperConstants::defaultSelectedMethod)),
      .selectedStyle = fromRawValue<HomeworkHelperSelectedStyle>(style).value_or(HomeworkHelperSelectedStyle::auto_),
      .selectedSubject = subject,
  };
}

// Guards against pairing a row with the mapper of another state. If the result state is expected
// and the row holds the with-content state, the detail reads "widget_state_key: expected
// homework_helper_result, got homework_helper_with_content".
void checkHomeworkHelperState(const HomeworkHelperQueryRow& row, HomeworkHelperWidgetState expected) {
  if (row.widgetStateKey == expected) return;
  throw HomeworkHelperMapperError::unexpectedWidgetState("widget_state_key: expected " +
                                                         std::string(rawValue(expected)) + ", got " +
                                                         std::string(rawValue(row.widgetStateKey)));
}

HomeworkHelperWidgetKey checkHomeworkHelperWidgetKey(const HomeworkHelperQueryRow& row) {
  // An empty key is accepted and stands for the one widget this feature has; a text that is not
  // empty must match the enum table exactly. With a single enumerator, the return value is the
  // same for every row that passes.
  if (!row.widgetKey.empty() && !fromRawValue<HomeworkHelperWidgetKey>(row.widgetKey)) {
    throw HomeworkHelperMapperError::invalidFieldType("widget_key: unrecognized value '" + row.widgetKey + "'");
  }
  return HomeworkHelperWidgetKey::homeworkHelper;
}

// Fails both when there are no widget actions at all and when there are some but the core set is
// missing, so follow-up actions alone are not enough. `label` serves the error text only.
void requireHomeworkHelperCoreActions(const std::optional<HomeworkHelperWidgetActionsResult>& actions,
                                      std::string_view label) {
  if (actions && actions->core) return;
  throw HomeworkHelperMapperError::missingRequiredField(std::string(label) +
                                                        " requires core widget actions but none were found");
}

// The stored choices of a state that shows an image.
struct HomeworkHelperImageChoices {
  // Kept beside the values already read, because the result states still have to read the solution
  // and its steps from it.
  HomeworkHelperParameterMap parameters;
  std::string imageFileId;
  std::string selectedMethod;
  HomeworkHelperSelectedStyle selectedStyle = HomeworkHelperSelectedStyle::auto_;
  std::optional<HomeworkHelperSelectedSubject> selectedSubject;
};

// The state is checked before the parameters are parsed, so a row of the wrong state reports that,
// and not an image id it may never have had.
HomeworkHelperImageChoices readHomeworkHelperImageChoices(const HomeworkHelperQueryRow& row,
                                                          HomeworkHelperWidgetState expected, std::string_view label) {
  checkHomeworkHelperState(row, expected);
  HomeworkHelperParameterMap parameters = parseHomeworkHelperParametersJson(row.parametersJson);
  // Folds a missing id and an empty one into the same case, so both raise the error below.
  std::string imageFileId = lookup(parameters, "image_file_id").value_or("");
  if (imageFileId.empty()) {
    throw HomeworkHelperMapperError::missingRequiredField("image_file_id is required for " + std::string(label) +
                                                          " but was not found in parameters_json");
  }
  // Has to run before `parameters` is moved into the result; after that move the choices could no
  // longer be looked up.
  Choices choices = readChoices(parameters);
  return HomeworkHelperImageChoices{
      .parameters = std::move(parameters),
      .imageFileId = std::move(imageFileId),
      .selectedMethod = std::move(choices.selectedMethod),
      .selectedStyle = choices.selectedStyle,
      .selectedSubject = choices.selectedSubject,
  };
}

// A solution that decodes to no value does not fail the response, unlike a missing image id: the
// problem and the answer then come back with empty titles and descriptions.
HomeworkHelperSolutionWithoutSteps readHomeworkHelperSolution(const HomeworkHelperParameterMap& parameters) {
  return decodeJsonColumn<HomeworkHelperSolutionWithoutSteps>(lookup(parameters, "solution_json"))
      .value_or(HomeworkHelperSolutionWithoutSteps{});
}

// The steps are stored under a parameter of their own, apart from the solution. When there is no
// value, the list is empty, which the content accepts as a valid solution.
std::vector<HomeworkHelperStep> readHomeworkHelperSteps(const HomeworkHelperParameterMap& parameters) {
  return decodeJsonColumn<std::vector<HomeworkHelperStep>>(lookup(parameters, "solution_steps"))
      .value_or(std::vector<HomeworkHelperStep>{});
}

// The rest of every mapper once its content is read and its widget key
// checked: the project, the widget actions with the core-actions check, the
// typed widget, and the response of the performed action under the one
// widget key.
template <class W>
struct HomeworkHelperWidgetSets;
// Recovers the two action set types from the widget type, so callers name just the response. The
// primary template has no definition, so a response whose map holds something other than a
// `Widget` does not compile.
template <class Core, class FollowUp>
struct HomeworkHelperWidgetSets<Widget<Core, FollowUp>> {
  static Widget<Core, FollowUp> build(const HomeworkHelperQueryRow& row,
                                      const std::optional<HomeworkHelperWidgetActionsResult>& actions) {
    return buildHomeworkHelperTypedWidget<Core, FollowUp>(row, actions);
  }
};

// `Response` must be an aggregate with `actionPerformed`, `project` and `widgets`, declared in
// that order, because the designated initializers below follow it. The widget type is taken from
// the map's value type, so changing a response struct changes which widget is built here.
template <class Response, class Content>
Response finishHomeworkHelperResponse(const HomeworkHelperQueryRow& row, HomeworkHelperWidgetKey widgetKey,
                                      std::string_view actionKey, std::string_view label, Content content) {
  using WidgetType = typename decltype(Response::widgets)::mapped_type;
  auto project = buildHomeworkHelperProject(row, widgetKey, std::move(content));
  const auto actions = buildHomeworkHelperWidgetActionsFromRow(row);
  // Placed before the widget is built, so the typed builder is given actions that are known to
  // have a core set.
  requireHomeworkHelperCoreActions(actions, label);
  auto widget = HomeworkHelperWidgetSets<WidgetType>::build(row, actions);
  Response response{
      .actionPerformed = ActionPerformed{std::string(actionKey), std::string(HomeworkHelperConstants::featureKey)},
      .project = std::move(project),
      .widgets = {},
  };
  // The map ends up with exactly one entry, under "homework_helper". An empty `widget_key` in the
  // row leads to the same entry, as the key check has already replaced it.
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
  // `stored` is deliberately not const: `makeContent` gets it by reference and may move the
  // strings out, so it must not be read after that call.
  HomeworkHelperImageChoices stored = readHomeworkHelperImageChoices(row, state, label);
  auto content = makeContent(stored);
  // Checked after the content is built, so a row with both a missing image id and an unknown
  // widget key reports the image id.
  const HomeworkHelperWidgetKey widgetKey = checkHomeworkHelperWidgetKey(row);
  return finishHomeworkHelperResponse<Response>(row, widgetKey, actionKey, label, std::move(content));
}

using Key = HomeworkHelperActionKey;
using State = HomeworkHelperWidgetState;

// The text that stands for select method in its errors, by mode.
constexpr std::string_view kSelectMethodCoreLabel = "select_method (core mode)";
// Core actions are required in this mode too. Without them the detail reads "select_method
// (follow-up mode) requires core widget actions but none were found".
constexpr std::string_view kSelectMethodFollowUpLabel = "select_method (follow-up mode)";

// The path for the state without an image, so no image id is asked for and none is looked up. The
// raw action key doubles as the label in errors.
template <class Response>
Response noContentResponse(const HomeworkHelperQueryRow& row, Key action) {
  // The check has to be made here, as `buildHomeworkHelperMappedData` accepts a row of any state.
  checkHomeworkHelperState(row, State::homeworkHelperNoContent);
  HomeworkHelperMappedData mapped = buildHomeworkHelperMappedData(row);
  return finishHomeworkHelperResponse<Response>(row, mapped.widgetKey, rawValue(action), rawValue(action),
                                                std::move(mapped.content));
}

// `action` is what the response reports, while `label` appears in errors alone. They differ for
// select method, whose two modes share one action key and could not be told apart in an error
// otherwise.
template <class Response>
Response withContentResponse(const HomeworkHelperQueryRow& row, Key action, std::string_view label) {
  return homeworkHelperImageStateResponse<Response>(row, State::homeworkHelperWithContent, rawValue(action), label,
                                                    [](HomeworkHelperImageChoices& stored) {
                                                      // Leaves `stored.parameters` unread, so a solution
                                                      // stored with the message does not show up in this
                                                      // state.
                                                      return HomeworkHelperWithContentContent{
                                                          .imageFileId = std::move(stored.imageFileId),
                                                          .selectedMethod = std::move(stored.selectedMethod),
                                                          .selectedStyle = stored.selectedStyle,
                                                          .selectedSubject = stored.selectedSubject,
                                                      };
                                                    });
}

template <class Response>
Response resultResponse(const HomeworkHelperQueryRow& row, Key action, std::string_view label) {
  return homeworkHelperImageStateResponse<Response>(row, State::homeworkHelperResult, rawValue(action), label,
                                                    [](HomeworkHelperImageChoices& stored) {
                                                      // The moves take the image id and the method out of
                                                      // `stored` but leave its parameters alone, so the
                                                      // solution can still be read from them in the same
                                                      // initializer.
                                                      return HomeworkHelperResultContent{
                                                          .imageFileId = std::move(stored.imageFileId),
                                                          .selectedMethod = std::move(stored.selectedMethod),
                                                          .selectedStyle = stored.selectedStyle,
                                                          .selectedSubject = stored.selectedSubject,
                                                          .solution = readHomeworkHelperSolution(stored.parameters),
                                                      };
                                                    });
}

// Builds the shared components first and then moves them, member by member, into the response
// type. Both actions of this state therefore carry the same content and widgets, and differ in
// type and reported action.
template <class Response>
Response resultStepsResponse(const HomeworkHelperQueryRow& row, Key action) {
  HomeworkHelperResultStepsResponseComponents parts = buildResultStepsResponse(row, rawValue(action));
  return Response{
      .actionPerformed = std::move(parts.actionPerformed),
      .project = std::move(parts.project),
      .widgets = std::move(parts.widgets),
  };
}

}  // namespace

// Does not look at the widget state, so a caller that needs a certain state must check it first.
// An unknown widget key still throws, after the choices have been read.
HomeworkHelperMappedData buildHomeworkHelperMappedData(const HomeworkHelperQueryRow& row) {
  Choices choices = readChoices(parseHomeworkHelperParametersJson(row.parametersJson));
  const HomeworkHelperWidgetKey widgetKey = checkHomeworkHelperWidgetKey(row);
  return HomeworkHelperMappedData{
      .content =
          HomeworkHelperInitiateContent{
              .selectedMethod = std::move(choices.selectedMethod),
              .selectedStyle = choices.selectedStyle,
              .selectedSubject = choices.selectedSubject,
          },
      .widgetKey = widgetKey,
  };
}

// The components struct is itself used as the `Response` of the shared path, so it has to keep the
// same three members as the real responses. The action key is passed twice, once to be reported
// and once as the error label.
HomeworkHelperResultStepsResponseComponents buildResultStepsResponse(const HomeworkHelperQueryRow& row,
                                                                     std::string_view actionKey) {
  return homeworkHelperImageStateResponse<HomeworkHelperResultStepsResponseComponents>(
      row, HomeworkHelperWidgetState::homeworkHelperResultSteps, actionKey, actionKey,
      [](HomeworkHelperImageChoices& stored) {
        // Problem and answer come from "solution_json", the steps from "solution_steps". The two
        // fall back separately, so a solution with an empty list and a list beside an empty
        // problem are both possible.
        HomeworkHelperSolutionWithoutSteps solution = readHomeworkHelperSolution(stored.parameters);
        return HomeworkHelperResultStepsContent{
            .imageFileId = std::move(stored.imageFileId),
            .selectedMethod = std::move(stored.selectedMethod),
            .selectedStyle = stored.selectedStyle,
            .selectedSubject = stored.selectedSubject,
            .solution =
                HomeworkHelperSolutionWithSteps{
                    .problem = std::move(solution.problem),
                    .answer = std::move(solution.answer),
                    .steps = readHomeworkHelperSteps(stored.parameters),
                },
        };
      });
}

namespace detail {

// This overload and the ones below take the key to report from the caller and do not compare it
// with the action in their name: whatever `reports` holds ends up in the response.
HomeworkHelperInitiateResponse mapToHomeworkHelperInitiateResponse(const HomeworkHelperQueryRow& row,
                                                                   HomeworkHelperActionKey reports) {
  return noContentResponse<HomeworkHelperInitiateResponse>(row, reports);
}
HomeworkHelperNewProblemResponse mapToHomeworkHelperNewProblemResponse(const HomeworkHelperQueryRow& row,
                                                                       HomeworkHelperActionKey reports) {
  return noContentResponse<HomeworkHelperNewProblemResponse>(row, reports);
}
HomeworkHelperUploadImageResponse mapToHomeworkHelperUploadImageResponse(const HomeworkHelperQueryRow& row,
                                                                         HomeworkHelperActionKey reports) {
  return withContentResponse<HomeworkHelperUploadImageResponse>(row, reports, rawValue(reports));
}
// Expects the with-content state; the variant for a solved problem is
// `mapToHomeworkHelperSelectMethodResultResponse`.
HomeworkHelperSelectMethodWithContentResponse mapToHomeworkHelperSelectMethodWithContentResponse(
    const HomeworkHelperQueryRow& row, HomeworkHelperActionKey reports) {
  return withContentResponse<HomeworkHelperSelectMethodWithContentResponse>(row, reports, kSelectMethodCoreLabel);
}
HomeworkHelperSelectStyleResponse mapToHomeworkHelperSelectStyleResponse(const HomeworkHelperQueryRow& row,
                                                                         HomeworkHelperActionKey reports) {
  return withContentResponse<HomeworkHelperSelectStyleResponse>(row, reports, rawValue(reports));
}
HomeworkHelperSelectSubjectResponse mapToHomeworkHelperSelectSubjectResponse(const HomeworkHelperQueryRow& row,
                                                                             HomeworkHelperActionKey reports) {
  return withContentResponse<HomeworkHelperSelectSubjectResponse>(row, reports, rawValue(reports));
}
// The response reports the same action key as the core variant, but its content includes the
// solution, since the widget goes on showing the result.
HomeworkHelperSelectMethodResultResponse mapToHomeworkHelperSelectMethodResultResponse(
    const HomeworkHelperQueryRow& row, HomeworkHelperActionKey reports) {
  return resultResponse<HomeworkHelperSelectMethodResultResponse>(row, reports, kSelectMethodFollowUpLabel);
}
HomeworkHelperSolveResponse mapToHomeworkHelperSolveResponse(const HomeworkHelperQueryRow& row,
                                                             HomeworkHelperActionKey reports) {
  return resultResponse<HomeworkHelperSolveResponse>(row, reports, rawValue(reports));
}
HomeworkHelperGetStepsResponse mapToHomeworkHelperGetStepsResponse(const HomeworkHelperQueryRow& row,
                                                                   HomeworkHelperActionKey reports) {
  return resultStepsResponse<HomeworkHelperGetStepsResponse>(row, reports);
}
// Returns all the steps, not just the explained one; an explanation is found in the `explanation`
// field of its step. Nothing here checks that any step has one.
HomeworkHelperExplainStepResponse mapToHomeworkHelperExplainStepResponse(const HomeworkHelperQueryRow& row,
                                                                         HomeworkHelperActionKey reports) {
  return resultStepsResponse<HomeworkHelperExplainStepResponse>(row, reports);
}
}  // namespace detail

// The overloads from here on take the row alone and fix the reported key to the action they are
// named after.
HomeworkHelperInitiateResponse mapToHomeworkHelperInitiateResponse(const HomeworkHelperQueryRow& row) {
  return detail::mapToHomeworkHelperInitiateResponse(row, HomeworkHelperActionKey::homeworkHelperInitiate);
}
HomeworkHelperNewProblemResponse mapToHomeworkHelperNewProblemResponse(const HomeworkHelperQueryRow& row) {
  return detail::mapToHomeworkHelperNewProblemResponse(row, HomeworkHelperActionKey::homeworkHelperNewProblem);
}
HomeworkHelperUploadImageResponse mapToHomeworkHelperUploadImageResponse(const HomeworkHelperQueryRow& row) {
  return detail::mapToHomeworkHelperUploadImageResponse(row, HomeworkHelperActionKey::homeworkHelperUploadImage);
}
// This and `mapToHomeworkHelperSelectMethodResultResponse` both report select method, so the
// caller has to choose by the state the row was queried for; the wrong one throws
// `unexpectedWidgetState`.
HomeworkHelperSelectMethodWithContentResponse mapToHomeworkHelperSelectMethodWithContentResponse(
    const HomeworkHelperQueryRow& row) {
  return detail::mapToHomeworkHelperSelectMethodWithContentResponse(
      row, HomeworkHelperActionKey::homeworkHelperSelectMethod);
}
HomeworkHelperSelectStyleResponse mapToHomeworkHelperSelectStyleResponse(const HomeworkHelperQueryRow& row) {
  return detail::mapToHomeworkHelperSelectStyleResponse(row, HomeworkHelperActionKey::homeworkHelperSelectStyle);
}
HomeworkHelperSelectSubjectResponse mapToHomeworkHelperSelectSubjectResponse(const HomeworkHelperQueryRow& row) {
  return detail::mapToHomeworkHelperSelectSubjectResponse(row, HomeworkHelperActionKey::homeworkHelperSelectSubject);
}
HomeworkHelperSelectMethodResultResponse mapToHomeworkHelperSelectMethodResultResponse(
    const HomeworkHelperQueryRow& row) {
  return detail::mapToHomeworkHelperSelectMethodResultResponse(row,
                                                               HomeworkHelperActionKey::homeworkHelperSelectMethod);
}
HomeworkHelperSolveResponse mapToHomeworkHelperSolveResponse(const HomeworkHelperQueryRow& row) {
  return detail::mapToHomeworkHelperSolveResponse(row, HomeworkHelperActionKey::homeworkHelperSolve);
}
HomeworkHelperGetStepsResponse mapToHomeworkHelperGetStepsResponse(const HomeworkHelperQueryRow& row) {
  return detail::mapToHomeworkHelperGetStepsResponse(row, HomeworkHelperActionKey::homeworkHelperGetSteps);
}
// Differs from getting the steps in the response type and the reported key; both need a row in the
// result-steps state.
HomeworkHelperExplainStepResponse mapToHomeworkHelperExplainStepResponse(const HomeworkHelperQueryRow& row) {
  return detail::mapToHomeworkHelperExplainStepResponse(row, HomeworkHelperActionKey::homeworkHelperExplainStep);
}

}  // namespace velk

#include <velk/features/homework_helper/homework_helper_builders.hpp>

#include <utility>

namespace velk {

namespace {

std::optional<std::string> lookup(const HomeworkHelperParameterMap& parameters, std::string_view key) {
  auto found = parameters.find(std::string(key));
  if (found == parameters.end()) return std::nullopt;
  return found->second;
}

// The three choices every content carries.
struct Choices {
  std::string selectedMethod;
  HomeworkHelperSelectedStyle selectedStyle = HomeworkHelperSelectedStyle::auto_;
  std::optional<HomeworkHelperSelectedSubject> selectedSubject;
};

Choices readChoices(const HomeworkHelperParameterMap& parameters) {
  const std::string style =
      lookup(parameters, "selected_style").value_or(std::string(HomeworkHelperConstants::defaultSelectedStyle));
  std::optional<HomeworkHelperSelectedSubject> subject;
  if (auto text = lookup(parameters, "selected_subject")) subject = fromRawValue<HomeworkHelperSelectedSubject>(*text);
  return Choices{
      .selectedMethod =
          lookup(parameters, "selected_method").value_or(std::string(HomeworkHelperConstants::defaultSelectedMethod)),
      .selectedStyle = fromRawValue<HomeworkHelperSelectedStyle>(style).value_or(HomeworkHelperSelectedStyle::auto_),
      .selectedSubject = subject,
  };
}

}  // namespace

HomeworkHelperParameterMap parseHomeworkHelperParametersJson(const std::optional<std::string>& parametersJson) {
  if (!parametersJson) return {};
  return readMessageParameterList(*parametersJson, NullParameterValue::isSkippedWhenMissingToo)
      .value_or(HomeworkHelperParameterMap{});
}

HomeworkHelperMappedData buildHomeworkHelperMappedData(const HomeworkHelperQueryRow& row) {
  Choices choices = readChoices(parseHomeworkHelperParametersJson(row.parametersJson));
  const HomeworkHelperWidgetKey widgetKey = detail::checkHomeworkHelperWidgetKey(row);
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

HomeworkHelperResultStepsResponseComponents buildResultStepsResponse(const HomeworkHelperQueryRow& row,
                                                                     std::string_view actionKey) {
  return detail::homeworkHelperImageStateResponse<HomeworkHelperResultStepsResponseComponents>(
      row, HomeworkHelperWidgetState::homeworkHelperResultSteps, actionKey, actionKey,
      [](detail::HomeworkHelperImageChoices& stored) {
        HomeworkHelperSolutionWithoutSteps solution = detail::readHomeworkHelperSolution(stored.parameters);
        return HomeworkHelperResultStepsContent{
            .imageFileId = std::move(stored.imageFileId),
            .selectedMethod = std::move(stored.selectedMethod),
            .selectedStyle = stored.selectedStyle,
            .selectedSubject = stored.selectedSubject,
            .solution =
                HomeworkHelperSolutionWithSteps{
                    .problem = std::move(solution.problem),
                    .answer = std::move(solution.answer),
                    .steps = detail::readHomeworkHelperSteps(stored.parameters),
                },
        };
      });
}

namespace detail {

void checkHomeworkHelperState(const HomeworkHelperQueryRow& row, HomeworkHelperWidgetState expected) {
  if (row.widgetStateKey == expected) return;
  throw HomeworkHelperMapperError::unexpectedWidgetState("widget_state_key: expected " +
                                                         std::string(rawValue(expected)) + ", got " +
                                                         std::string(rawValue(row.widgetStateKey)));
}

HomeworkHelperWidgetKey checkHomeworkHelperWidgetKey(const HomeworkHelperQueryRow& row) {
  if (!row.widgetKey.empty() && !fromRawValue<HomeworkHelperWidgetKey>(row.widgetKey)) {
    throw HomeworkHelperMapperError::invalidFieldType("widget_key: unrecognized value '" + row.widgetKey + "'");
  }
  return HomeworkHelperWidgetKey::homeworkHelper;
}

void requireHomeworkHelperCoreActions(const std::optional<HomeworkHelperWidgetActionsResult>& actions,
                                      std::string_view label) {
  if (actions && actions->core) return;
  throw HomeworkHelperMapperError::missingRequiredField(std::string(label) +
                                                        " requires core widget actions but none were found");
}

HomeworkHelperImageChoices readHomeworkHelperImageChoices(const HomeworkHelperQueryRow& row,
                                                          HomeworkHelperWidgetState expected, std::string_view label) {
  checkHomeworkHelperState(row, expected);
  HomeworkHelperParameterMap parameters = parseHomeworkHelperParametersJson(row.parametersJson);
  std::string imageFileId = lookup(parameters, "image_file_id").value_or("");
  if (imageFileId.empty()) {
    throw HomeworkHelperMapperError::missingRequiredField("image_file_id is required for " + std::string(label) +
                                                          " but was not found in parameters_json");
  }
  Choices choices = readChoices(parameters);
  return HomeworkHelperImageChoices{
      .parameters = std::move(parameters),
      .imageFileId = std::move(imageFileId),
      .selectedMethod = std::move(choices.selectedMethod),
      .selectedStyle = choices.selectedStyle,
      .selectedSubject = choices.selectedSubject,
  };
}

HomeworkHelperSolutionWithoutSteps readHomeworkHelperSolution(const HomeworkHelperParameterMap& parameters) {
  return decodeJsonColumn<HomeworkHelperSolutionWithoutSteps>(lookup(parameters, "solution_json"))
      .value_or(HomeworkHelperSolutionWithoutSteps{});
}

std::vector<HomeworkHelperStep> readHomeworkHelperSteps(const HomeworkHelperParameterMap& parameters) {
  return decodeJsonColumn<std::vector<HomeworkHelperStep>>(lookup(parameters, "solution_steps"))
      .value_or(std::vector<HomeworkHelperStep>{});
}

}  // namespace detail

}  // namespace velk

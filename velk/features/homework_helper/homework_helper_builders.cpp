/*
 * Turns stored message parameters into a map; callers cannot tell absent text from unreadable
 * text, as both give an empty one.
 */
#include <velk/features/homework_helper/homework_helper_builders.hpp>

namespace velk {

HomeworkHelperParameterMap parseHomeworkHelperParametersJson(const std::optional<std::string>& parametersJson) {
  if (!parametersJson) return {};
  return readMessageParameterList(*parametersJson, NullParameterValue::isSkippedWhenMissingToo)
      .value_or(HomeworkHelperParameterMap{});
}

}  // namespace velk

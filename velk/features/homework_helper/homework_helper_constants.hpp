#pragma once

// The fixed texts of the homework helper feature, its widget key, and the
// error of its local road.

#include <exception>
#include <string>
#include <string_view>

#include <velk/core/enum.hpp>
#include <velk/envelope/mapper_error.hpp>

namespace velk {

struct HomeworkHelperConstants {
  // The feature's key: the feature key of every request and every action
  // performed.
  static constexpr std::string_view featureKey = "homework_helper";
  // The method and the style of a content whose stored parameters give none.
  static constexpr std::string_view defaultSelectedMethod = "auto";
  static constexpr std::string_view defaultSelectedStyle = "auto";
};

enum class HomeworkHelperWidgetKey { homeworkHelper };
constexpr auto velkEnumTable(HomeworkHelperWidgetKey) {
  return makeEnumTable<HomeworkHelperWidgetKey>("HomeworkHelperWidgetKey",
                                                {{HomeworkHelperWidgetKey::homeworkHelper, "homework_helper"}});
}

// The error of the homework helper's local road. Its description is
// "HomeworkHelperMapperError: <case> (<detail>)", the detail carried as it
// is.
class HomeworkHelperMapperError : public BasicMapperError<HomeworkHelperMapperError, detail::CommonMapperErrorKind> {
 public:
  static constexpr std::string_view descriptionPrefix = "HomeworkHelperMapperError";

 private:
  friend BasicMapperError;
  using BasicMapperError::BasicMapperError;
};

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::HomeworkHelperWidgetKey);

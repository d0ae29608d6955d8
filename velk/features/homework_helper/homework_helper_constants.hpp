#pragma once

// The fixed texts of the homework helper feature, its widget key, and the
// error of its local road.

#include <exception>
#include <string>
#include <string_view>

#include <velk/core/enum.hpp>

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
class HomeworkHelperMapperError : public std::exception {
 public:
  enum class Kind { missingRequiredField, invalidFieldType, unexpectedWidgetState };

  static HomeworkHelperMapperError missingRequiredField(std::string detail) {
    return HomeworkHelperMapperError(Kind::missingRequiredField, std::move(detail));
  }
  static HomeworkHelperMapperError invalidFieldType(std::string detail) {
    return HomeworkHelperMapperError(Kind::invalidFieldType, std::move(detail));
  }
  static HomeworkHelperMapperError unexpectedWidgetState(std::string detail) {
    return HomeworkHelperMapperError(Kind::unexpectedWidgetState, std::move(detail));
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& detail() const noexcept { return detail_; }
  const std::string& errorDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  HomeworkHelperMapperError(Kind kind, std::string detail);

  Kind kind_;
  std::string detail_;
  std::string description_;
};

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::HomeworkHelperWidgetKey);

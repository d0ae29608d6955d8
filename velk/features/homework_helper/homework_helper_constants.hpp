#pragma once

// The fixed texts of the homework helper feature.

#include <string_view>

namespace velk {

struct HomeworkHelperConstants {
  // The feature's key: the feature key of every request and every action
  // performed.
  static constexpr std::string_view featureKey = "homework_helper";
  // The method and the style of a content whose stored parameters give none.
  static constexpr std::string_view defaultSelectedMethod = "auto";
  static constexpr std::string_view defaultSelectedStyle = "auto";
};

}  // namespace velk

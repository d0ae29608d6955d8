#pragma once

// The fixed keys of the scan-code feature and the error of its local road.

#include <string_view>

#include <velk/envelope/mapper_error.hpp>

namespace velk {

struct ScanCodeConstants {
  // The feature key of every scan-code action performed.
  static constexpr std::string_view featureKey = "scan_code";
  // The key of the one widget of a local answer.
  static constexpr std::string_view defaultWidgetKey = "scan_code";
};

namespace detail {
struct ScanCodeMapperErrorTraits {
  static constexpr std::string_view name = "ScanCodeMapperError";
};
}  // namespace detail

// The error the scan-code dispatch, builders and mappers raise themselves:
// "ScanCodeMapperError: <case> (<detail>)".
using ScanCodeMapperError = BasicMapperError<detail::ScanCodeMapperErrorTraits>;

}  // namespace velk

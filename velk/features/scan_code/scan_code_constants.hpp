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

// The error the scan-code dispatch, builders and mappers raise themselves:
// "ScanCodeMapperError: <case> (<detail>)".
class ScanCodeMapperError : public BasicMapperError<ScanCodeMapperError, detail::CommonMapperErrorKind> {
 public:
  static constexpr std::string_view descriptionPrefix = "ScanCodeMapperError";

 private:
  friend BasicMapperError;
  using BasicMapperError::BasicMapperError;
};

}  // namespace velk

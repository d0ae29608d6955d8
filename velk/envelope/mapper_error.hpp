#pragma once

// The error that a widget feature's local road raises itself, for the
// features whose error has the three usual cases. Each feature names its
// own type over a traits struct that gives the type's name:
//
//   struct ScanCodeMapperErrorTraits { static constexpr std::string_view name = "ScanCodeMapperError"; };
//   using ScanCodeMapperError = BasicMapperError<ScanCodeMapperErrorTraits>;
//
// Its description is "<name>: <case> (<detail>)", the detail carried as it
// is; each feature's type is a type of its own, caught apart from the others.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace velk {

namespace detail {
// "<name>: <caseName> (<detail>)".
std::string mapperErrorDescription(std::string_view name, std::string_view caseName, std::string_view detail);
}  // namespace detail

template <class Traits>
class BasicMapperError : public std::exception {
 public:
  enum class Kind { missingRequiredField, invalidFieldType, unexpectedWidgetState };

  static BasicMapperError missingRequiredField(std::string detail) {
    return BasicMapperError(Kind::missingRequiredField, std::move(detail));
  }
  static BasicMapperError invalidFieldType(std::string detail) {
    return BasicMapperError(Kind::invalidFieldType, std::move(detail));
  }
  static BasicMapperError unexpectedWidgetState(std::string detail) {
    return BasicMapperError(Kind::unexpectedWidgetState, std::move(detail));
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& detail() const noexcept { return detail_; }
  const std::string& errorDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  BasicMapperError(Kind kind, std::string detail)
      : kind_(kind),
        detail_(std::move(detail)),
        description_(detail::mapperErrorDescription(Traits::name, caseName(kind), detail_)) {}

  static constexpr std::string_view caseName(Kind kind) {
    switch (kind) {
      case Kind::missingRequiredField: return "missingRequiredField";
      case Kind::invalidFieldType: return "invalidFieldType";
      case Kind::unexpectedWidgetState: return "unexpectedWidgetState";
    }
    return {};
  }

  Kind kind_;
  std::string detail_;
  std::string description_;
};

}  // namespace velk

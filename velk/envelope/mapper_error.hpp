#pragma once

// The shape that the widget features' mapper errors share: a case, a detail
// carried as it is, and the description "<prefix>: <case> (<detail>)".

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <velk/core/enum.hpp>

namespace velk {

namespace detail {

// "<prefix>: <caseName> (<detail>)".
std::string mapperErrorDescription(std::string_view prefix, std::string_view caseName, std::string_view detail);

// The cases of most features' mapper errors.
enum class CommonMapperErrorKind { missingRequiredField, invalidFieldType, unexpectedWidgetState };
constexpr auto velkEnumTable(CommonMapperErrorKind) {
  using K = CommonMapperErrorKind;
  return makeEnumTable<K>("CommonMapperErrorKind", {{K::missingRequiredField, "missingRequiredField"},
                                                    {K::invalidFieldType, "invalidFieldType"},
                                                    {K::unexpectedWidgetState, "unexpectedWidgetState"}});
}

}  // namespace detail

// A feature's mapper error. `Derived` is the feature's error class: it names
// the prefix of its description (`static constexpr std::string_view
// descriptionPrefix`), makes this base a friend and inherits its
// constructor. `KindT` is its closed enumeration of cases, whose raw values
// (its enum table) are the case names the description gives. The factories
// of the cases most features have are here, each offered only where the
// feature's enumeration has that case; a feature adds its other cases'
// factories itself, over `make`.
template <class Derived, class KindT>
class BasicMapperError : public std::exception {
 public:
  using Kind = KindT;

  static Derived missingRequiredField(std::string detail) requires requires { Kind::missingRequiredField; }
  { return make(Kind::missingRequiredField, std::move(detail)); }
  static Derived invalidFieldType(std::string detail) requires requires { Kind::invalidFieldType; }
  { return make(Kind::invalidFieldType, std::move(detail)); }
  static Derived unexpectedWidgetState(std::string detail) requires requires { Kind::unexpectedWidgetState; }
  { return make(Kind::unexpectedWidgetState, std::move(detail)); }

  Kind kind() const noexcept { return kind_; }
  const std::string& detail() const noexcept { return detail_; }
  const std::string& errorDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 protected:
  BasicMapperError(Kind kind, std::string detail)
      : kind_(kind),
        detail_(std::move(detail)),
        description_(detail::mapperErrorDescription(Derived::descriptionPrefix, rawValue(kind), detail_)) {}

  static Derived make(Kind kind, std::string detail) { return Derived(kind, std::move(detail)); }

 private:
  Kind kind_;
  std::string detail_;
  std::string description_;
};

}  // namespace velk

#pragma once

// The fixed keys of the link shortener feature, its one widget key, and the
// error of its local road.

#include <exception>
#include <string>
#include <string_view>

#include <velk/core/enum.hpp>

namespace velk {

struct LinkShortenerConstants {
  // The feature's key: the feature key of requests and of every action
  // performed.
  static constexpr std::string_view featureKey = "link_shortener";
  // The key the feature's widget is filed under and its message carries.
  static constexpr std::string_view defaultWidgetKey = "link_shortener";
};

enum class LinkShortenerWidgetKey { linkShortener };
constexpr auto velkEnumTable(LinkShortenerWidgetKey) {
  return makeEnumTable<LinkShortenerWidgetKey>("LinkShortenerWidgetKey",
                                               {{LinkShortenerWidgetKey::linkShortener, "link_shortener"}});
}

// The error of the link shortener's dispatch and mappers. Its description
// is "MapperError: <case> (<detail>)": the plain "MapperError" prefix, not
// the type's own name, with the detail carried as it is.
class LinkShortenerMapperError : public std::exception {
 public:
  enum class Kind { missingRequiredField, invalidFieldType, unexpectedWidgetState };

  static LinkShortenerMapperError missingRequiredField(std::string detail) {
    return LinkShortenerMapperError(Kind::missingRequiredField, std::move(detail));
  }
  static LinkShortenerMapperError invalidFieldType(std::string detail) {
    return LinkShortenerMapperError(Kind::invalidFieldType, std::move(detail));
  }
  static LinkShortenerMapperError unexpectedWidgetState(std::string detail) {
    return LinkShortenerMapperError(Kind::unexpectedWidgetState, std::move(detail));
  }

  Kind kind() const noexcept { return kind_; }
  const std::string& detail() const noexcept { return detail_; }
  const std::string& errorDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  LinkShortenerMapperError(Kind kind, std::string detail);

  Kind kind_;
  std::string detail_;
  std::string description_;
};

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkShortenerWidgetKey);

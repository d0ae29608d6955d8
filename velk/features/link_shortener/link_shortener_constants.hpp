#pragma once

// The fixed keys of the link shortener feature, its one widget key, and the
// error of its local road.

#include <exception>
#include <string>
#include <string_view>

#include <velk/core/enum.hpp>
#include <velk/envelope/mapper_error.hpp>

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
class LinkShortenerMapperError : public BasicMapperError<LinkShortenerMapperError, detail::CommonMapperErrorKind> {
 public:
  static constexpr std::string_view descriptionPrefix = "MapperError";

 private:
  friend BasicMapperError;
  using BasicMapperError::BasicMapperError;
};

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkShortenerWidgetKey);

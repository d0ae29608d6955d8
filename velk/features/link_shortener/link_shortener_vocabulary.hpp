#pragma once

// The vocabulary of the link shortener widget: its states, its action keys,
// and the action sets it carries in each state, keyed by action key.
//
//   state                          core                                  follow-up
//   "link_shortener_no_content"    LinkShortenerNoContentCoreActions     EmptyCodable
//   "link_shortener_with_content"  LinkShortenerWithContentCoreActions   EmptyCodable
//   "link_shortener_result"        LinkShortenerResultCoreActions (empty) LinkShortenerResultFollowUpActions

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/link_shortener/link_shortener_request_parameters.hpp>

namespace velk {

enum class LinkShortenerWidgetState { linkShortenerNoContent, linkShortenerWithContent, linkShortenerResult };
constexpr auto velkEnumTable(LinkShortenerWidgetState) {
  using enum LinkShortenerWidgetState;
  return makeEnumTable<LinkShortenerWidgetState>("LinkShortenerWidgetState",
                                                 {{linkShortenerNoContent, "link_shortener_no_content"},
                                                  {linkShortenerWithContent, "link_shortener_with_content"},
                                                  {linkShortenerResult, "link_shortener_result"}});
}

enum class LinkShortenerActionKey {
  linkShortenerInitiate,
  linkShortenerUpdate,
  linkShortenerPublish,
  linkShortenerEditConfiguration,
  linkShortenerGetTargetValues,
  linkShortenerShare,
};
constexpr auto velkEnumTable(LinkShortenerActionKey) {
  using enum LinkShortenerActionKey;
  return makeEnumTable<LinkShortenerActionKey>("LinkShortenerActionKey",
                                               {{linkShortenerInitiate, "link_shortener_initiate"},
                                                {linkShortenerUpdate, "link_shortener_update"},
                                                {linkShortenerPublish, "link_shortener_publish"},
                                                {linkShortenerEditConfiguration, "link_shortener_edit_configuration"},
                                                {linkShortenerGetTargetValues, "link_shortener_get_target_values"},
                                                {linkShortenerShare, "link_shortener_share"}});
}

// Every member of an action set is required; keys of other sets are ignored
// and not written back.
struct LinkShortenerNoContentCoreActions {
  Action<LinkShortenerUpdateParameters> linkShortenerUpdate;
  bool operator==(const LinkShortenerNoContentCoreActions&) const = default;
};
VELK_CODABLE(LinkShortenerNoContentCoreActions);

struct LinkShortenerWithContentCoreActions {
  Action<LinkShortenerUpdateParameters> linkShortenerUpdate;
  Action<EmptyCodable> linkShortenerPublish;
  Action<LinkShortenerGetTargetValuesParameters> linkShortenerGetTargetValues;
  bool operator==(const LinkShortenerWithContentCoreActions&) const = default;
};
VELK_CODABLE(LinkShortenerWithContentCoreActions);

// The result state offers no core action: reads nothing from any JSON value
// and writes {}.
struct LinkShortenerResultCoreActions {
  bool operator==(const LinkShortenerResultCoreActions&) const = default;
};
VELK_CODABLE(LinkShortenerResultCoreActions);

struct LinkShortenerResultFollowUpActions {
  Action<EmptyCodable> linkShortenerEditConfiguration;
  Action<EmptyCodable> linkShortenerShare;
  bool operator==(const LinkShortenerResultFollowUpActions&) const = default;
};
VELK_CODABLE(LinkShortenerResultFollowUpActions);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkShortenerWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkShortenerActionKey);

#pragma once

// The requests of the link shortener endpoints. Every one carries all six
// keys, "parameters" first, then "feature_key", "feature_action_key",
// "widget_state", "thread_id", "message_id"; the record neither fills nor
// checks the keys or the state against the action. The four share one class
// template, told apart by a tag.

#include <string>
#include <tuple>
#include <type_traits>

#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/link_shortener/link_shortener_request_parameters.hpp>
#include <velk/features/link_shortener/link_shortener_vocabulary.hpp>

namespace velk {

namespace detail {
struct LinkShortenerUpdateRequestTag;
struct LinkShortenerGetTargetValuesRequestTag;
struct LinkShortenerPublishRequestTag;
struct LinkShortenerEditConfigurationRequestTag;
}  // namespace detail

template <class Tag, class Parameters>
struct LinkShortenerRequest {
  std::string featureKey;
  std::string featureActionKey;
  LinkShortenerWidgetState widgetState = LinkShortenerWidgetState::linkShortenerNoContent;
  std::string threadId;
  std::string messageId;
  Parameters parameters;
  bool operator==(const LinkShortenerRequest&) const = default;
};

template <class Tag, class Parameters>
auto velkFieldsOf(std::type_identity<LinkShortenerRequest<Tag, Parameters>>) {
  using R = LinkShortenerRequest<Tag, Parameters>;
  using namespace keys;
  return std::make_tuple(required("parameters", &R::parameters), required("feature_key", &R::featureKey),
                         required("feature_action_key", &R::featureActionKey),
                         required("widget_state", &R::widgetState), required("thread_id", &R::threadId),
                         required("message_id", &R::messageId));
}

using LinkShortenerUpdateRequest =
    LinkShortenerRequest<detail::LinkShortenerUpdateRequestTag, LinkShortenerUpdateRequestParameters>;
using LinkShortenerGetTargetValuesRequest =
    LinkShortenerRequest<detail::LinkShortenerGetTargetValuesRequestTag, LinkShortenerGetTargetValuesRequestParameters>;
// The two requests without input still carry "parameters", written as {}.
using LinkShortenerPublishRequest = LinkShortenerRequest<detail::LinkShortenerPublishRequestTag, EmptyCodable>;
using LinkShortenerEditConfigurationRequest =
    LinkShortenerRequest<detail::LinkShortenerEditConfigurationRequestTag, EmptyCodable>;

}  // namespace velk

#pragma once

// Reply bodies of three read endpoints: the module listing, the listing of
// open threads and the thread search. Each has a success body, an error body
// nesting a code and a message under "error", and an empty namespace.
//
// The open-threads and thread-search records are twins: one implementation
// (a class template over a tag type) under both public names. The error
// detail and error body are one template over the endpoint's error code,
// which also serves the module listing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>

namespace velk {

namespace detail {
struct OpenThreadsTag {};
struct SearchThreadsTag {};
}  // namespace detail

// --- error codes -------------------------------------------------------------

enum class GetModulesErrorCode { unauthorized, badRequest, internalError };
constexpr auto velkEnumTable(GetModulesErrorCode) {
  using enum GetModulesErrorCode;
  return makeEnumTable<GetModulesErrorCode>(
      "GetModulesErrorCode",
      {{unauthorized, "UNAUTHORIZED"}, {badRequest, "BAD_REQUEST"}, {internalError, "INTERNAL_ERROR"}});
}

enum class OpenThreadsErrorCode { unauthorized, badRequest, notFound, validationError, internalError };
enum class SearchThreadsErrorCode { unauthorized, badRequest, notFound, validationError, internalError };

namespace detail {
// The five codes of the thread endpoints, shared by both twins.
template <class E>
constexpr auto threadListingErrorCodeTable(std::string_view typeName) {
  return makeEnumTable<E>(typeName, {{E::unauthorized, "UNAUTHORIZED"},
                                     {E::badRequest, "BAD_REQUEST"},
                                     {E::notFound, "NOT_FOUND"},
                                     {E::validationError, "VALIDATION_ERROR"},
                                     {E::internalError, "INTERNAL_ERROR"}});
}
}  // namespace detail

constexpr auto velkEnumTable(OpenThreadsErrorCode) {
  return detail::threadListingErrorCodeTable<OpenThreadsErrorCode>("OpenThreadsErrorCode");
}
constexpr auto velkEnumTable(SearchThreadsErrorCode) {
  return detail::threadListingErrorCodeTable<SearchThreadsErrorCode>("SearchThreadsErrorCode");
}

// --- error bodies ------------------------------------------------------------

// What went wrong, with the endpoint's own error code.
template <class Code>
struct EndpointErrorDetail {
  Code code{};
  std::string message;
  bool operator==(const EndpointErrorDetail&) const = default;
};

// The body of a failed call. Build it with `make`, which sets `success` to
// false; a decoded body keeps the Boolean it carried.
template <class Code>
struct EndpointErrorResponse {
  bool success = false;
  EndpointErrorDetail<Code> error;

  static EndpointErrorResponse make(EndpointErrorDetail<Code> errorDetail) { return {false, std::move(errorDetail)}; }
  bool operator==(const EndpointErrorResponse&) const = default;
};

using GetModulesErrorDetail = EndpointErrorDetail<GetModulesErrorCode>;
using OpenThreadsErrorDetail = EndpointErrorDetail<OpenThreadsErrorCode>;
using SearchThreadsErrorDetail = EndpointErrorDetail<SearchThreadsErrorCode>;

using GetModulesErrorResponse = EndpointErrorResponse<GetModulesErrorCode>;
using OpenThreadsErrorResponse = EndpointErrorResponse<OpenThreadsErrorCode>;
using SearchThreadsErrorResponse = EndpointErrorResponse<SearchThreadsErrorCode>;

// --- module listing ----------------------------------------------------------

struct VelkModule {
  std::string id;
  std::string displayName;
  bool operator==(const VelkModule&) const = default;
};
VELK_CODABLE(VelkModule);

struct GetModulesResponse {
  std::vector<VelkModule> modules;
  bool operator==(const GetModulesResponse&) const = default;
};
VELK_CODABLE(GetModulesResponse);

// --- thread listings ---------------------------------------------------------

// One thread of a page.
template <class Tag>
struct ThreadListingItem {
  std::string id;
  std::optional<std::string> name;
  std::optional<std::string> imageId;
  bool operator==(const ThreadListingItem&) const = default;
};

// One page of threads. The paging values are carried as received; nothing
// relates them to each other or to the number of threads.
template <class Tag>
struct ThreadListingPage {
  std::vector<ThreadListingItem<Tag>> threads;
  std::int64_t offset = 0;
  std::optional<std::int64_t> nextOffset;
  bool hasMore = false;
  bool operator==(const ThreadListingPage&) const = default;
};

using OpenThreadItem = ThreadListingItem<detail::OpenThreadsTag>;
using SearchThreadItem = ThreadListingItem<detail::SearchThreadsTag>;
using OpenThreadsResponse = ThreadListingPage<detail::OpenThreadsTag>;
using SearchThreadsResponse = ThreadListingPage<detail::SearchThreadsTag>;

// --- namespaces without members ----------------------------------------------

struct GetModulesFixtures {
  GetModulesFixtures() = delete;
};

template <class Tag>
struct ThreadListingFixtures {
  ThreadListingFixtures() = delete;
};
using OpenThreadsFixtures = ThreadListingFixtures<detail::OpenThreadsTag>;
using SearchThreadsFixtures = ThreadListingFixtures<detail::SearchThreadsTag>;

// --- codecs of the generic records -------------------------------------------

template <class Code>
auto velkFieldsOf(std::type_identity<EndpointErrorDetail<Code>>) {
  using R = EndpointErrorDetail<Code>;
  using namespace keys;
  return std::make_tuple(required("code", &R::code), required("message", &R::message));
}

template <class Code>
auto velkFieldsOf(std::type_identity<EndpointErrorResponse<Code>>) {
  using R = EndpointErrorResponse<Code>;
  using namespace keys;
  return std::make_tuple(required("success", &R::success), required("error", &R::error));
}

template <class Tag>
auto velkFieldsOf(std::type_identity<ThreadListingItem<Tag>>) {
  using R = ThreadListingItem<Tag>;
  using namespace keys;
  return std::make_tuple(required("id", &R::id), optional("name", &R::name), optional("image_id", &R::imageId));
}

template <class Tag>
auto velkFieldsOf(std::type_identity<ThreadListingPage<Tag>>) {
  using R = ThreadListingPage<Tag>;
  using namespace keys;
  return std::make_tuple(required("threads", &R::threads), required("offset", &R::offset),
                         optional("next_offset", &R::nextOffset), required("has_more", &R::hasMore));
}

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::GetModulesErrorCode);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::OpenThreadsErrorCode);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::SearchThreadsErrorCode);

#pragma once

// The start and end texts of a charted period ("start", "end", both
// required), used by the link analytics data and the QR analytics data. Kept
// on its own so that either can include it without the rest of the other.

#include <string>
#include <tuple>
#include <type_traits>

#include <velk/core/record.hpp>

namespace velk {

// The shape of a date range; each public range type is a type of its own
// over a tag, with this one JSON form.
template <class Tag>
struct BasicDateRange {
  std::string start;
  std::string end;
  bool operator==(const BasicDateRange&) const = default;
};

template <class Tag>
auto velkFieldsOf(std::type_identity<BasicDateRange<Tag>>) {
  using R = BasicDateRange<Tag>;
  using namespace keys;
  return std::make_tuple(required("start", &R::start), required("end", &R::end));
}

namespace detail {
struct AnalyticsDateRangeTag;
}  // namespace detail

using AnalyticsDateRange = BasicDateRange<detail::AnalyticsDateRangeTag>;

}  // namespace velk

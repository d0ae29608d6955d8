#pragma once

// Tables of a row record's columns: every column with its presence rule and
// the field it fills. expectColumns decodes the whole row, then the row
// without each column and with each column null, and without two columns
// at once, and checks each outcome against the rules: which error, at which
// key, which value each field reads, and (for rows that encode) the exact
// text written back, keys in key-list order.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <velk/core/json.hpp>

#include "support/json_testing.hpp"

namespace velk::testing {

enum class ColumnRule {
  required,     // missing: keyNotFound; null: valueNotFound
  optional,     // missing or null: absent, not written
  nullAsEmpty,  // missing: keyNotFound; null: the empty value, written
  defaulted,    // missing or null: the default, written
  lenient,      // missing, null or unreadable: absent, not written
};

template <class Row>
struct RowColumn {
  std::string key;
  ColumnRule rule;
  // The JSON text the column holds in the full row; each column's own, so
  // a key read into another column's field shows.
  std::string sample;
  // The field as the JSON text it encodes to, or nothing when absent.
  std::function<std::optional<std::string>(const Row&)> read;
  // What a nullAsEmpty or defaulted column reads as when it is null (or,
  // when defaulted, missing).
  std::string fallback;
};

namespace detail {
template <class M>
struct MemberPointer;
template <class R, class M>
struct MemberPointer<M R::*> {
  using Record = R;
  using Member = M;
};
template <class T>
struct IsOptionalMember : std::false_type {};
template <class T>
struct IsOptionalMember<std::optional<T>> : std::true_type {};

template <class T>
concept RowEncodable = requires(::velk::Encoder& e, const T& v) {
  velkEncode(e, v);
};
}  // namespace detail

// One column filling `member`. Without a sample the column holds its own key
// as text; without a fallback a nullAsEmpty column reads as the empty text.
template <auto member>
RowColumn<typename detail::MemberPointer<decltype(member)>::Record> column(std::string key, ColumnRule rule,
                                                                           std::string sample = {},
                                                                           std::string fallback = {}) {
  using Row = typename detail::MemberPointer<decltype(member)>::Record;
  using M = typename detail::MemberPointer<decltype(member)>::Member;
  if (sample.empty()) sample = "\"" + key + "\"";
  if (fallback.empty()) fallback = "\"\"";
  return RowColumn<Row>{std::move(key), rule, std::move(sample),
                        [](const Row& row) -> std::optional<std::string> {
                          const M& value = row.*member;
                          if constexpr (detail::IsOptionalMember<M>::value) {
                            if (!value) return std::nullopt;
                            return encode(*value);
                          } else {
                            return encode(value);
                          }
                        },
                        std::move(fallback)};
}

template <class Row>
void expectColumns(const std::vector<RowColumn<Row>>& columns) {
  using Rule = ColumnRule;
  using Kind = DecodingError::Kind;
  constexpr std::size_t none = static_cast<std::size_t>(-1);

  // The row object in key-list order: without `skip` and `skipToo`, and with
  // `replaced` holding `value`.
  auto rowText = [&](std::size_t skip, std::size_t skipToo, std::size_t replaced, const std::string& value) {
    std::string text = "{";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i == skip || i == skipToo) continue;
      if (text.size() > 1) text += ",";
      text += "\"" + columns[i].key + "\":" + (i == replaced ? value : columns[i].sample);
    }
    return text + "}";
  };
  // Each field holds its sample, except `changed`, which holds `expected`.
  auto expectFields = [&](const Row& row, std::size_t changed, const std::optional<std::string>& expected) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::optional<std::string> want = i == changed ? expected : std::optional<std::string>(columns[i].sample);
      EXPECT_EQ(columns[i].read(row), want) << "field of \"" << columns[i].key << "\"";
    }
  };
  auto failsWith = [&](const std::string& json, Kind kind, const std::string& key) {
    SCOPED_TRACE(json);
    const DecodingError e = decodeFailure<Row>(json);
    EXPECT_EQ(e.kind(), kind) << e.what();
    EXPECT_EQ(e.pathString(), key) << e.what();
  };
  // `json` decodes; column `i` reads as `expected` (nothing: absent) and the
  // row is written back as `written`.
  auto readsAs = [&](const std::string& json, std::size_t i, const std::optional<std::string>& expected,
                     const std::string& written) {
    SCOPED_TRACE(json);
    Row row{};
    ASSERT_NO_THROW(row = decode<Row>(json));
    expectFields(row, i, expected);
    if constexpr (detail::RowEncodable<Row>) {
      EXPECT_EQ(encode(row), written);
    }
  };

  const std::string full = rowText(none, none, none, "");
  readsAs(full, none, std::nullopt, full);

  for (std::size_t i = 0; i < columns.size(); ++i) {
    const RowColumn<Row>& c = columns[i];
    SCOPED_TRACE("column \"" + c.key + "\"");
    const std::string missing = rowText(i, none, none, "");
    const std::string null = rowText(none, none, i, "null");
    const std::string unreadable = rowText(none, none, i, "{}");
    switch (c.rule) {
      case Rule::required:
        failsWith(missing, Kind::keyNotFound, c.key);
        failsWith(null, Kind::valueNotFound, c.key);
        failsWith(unreadable, Kind::typeMismatch, c.key);
        break;
      case Rule::optional:
        readsAs(missing, i, std::nullopt, missing);
        readsAs(null, i, std::nullopt, missing);
        failsWith(unreadable, Kind::typeMismatch, c.key);
        break;
      case Rule::nullAsEmpty:
        failsWith(missing, Kind::keyNotFound, c.key);
        readsAs(null, i, c.fallback, rowText(none, none, i, c.fallback));
        failsWith(unreadable, Kind::typeMismatch, c.key);
        break;
      case Rule::defaulted:
        readsAs(missing, i, c.fallback, rowText(none, none, i, c.fallback));
        readsAs(null, i, c.fallback, rowText(none, none, i, c.fallback));
        failsWith(unreadable, Kind::typeMismatch, c.key);
        break;
      case Rule::lenient:
        readsAs(missing, i, std::nullopt, missing);
        readsAs(null, i, std::nullopt, missing);
        readsAs(unreadable, i, std::nullopt, missing);
        break;
    }
  }

  // Two columns missing at once: the first in key-list order is reported.
  auto mustBePresent = [](const RowColumn<Row>& c) { return c.rule == Rule::required || c.rule == Rule::nullAsEmpty; };
  for (std::size_t i = 0; i < columns.size(); ++i) {
    for (std::size_t j = i + 1; j < columns.size(); ++j) {
      if (mustBePresent(columns[i]) && mustBePresent(columns[j])) {
        SCOPED_TRACE("columns \"" + columns[i].key + "\" and \"" + columns[j].key + "\"");
        failsWith(rowText(i, j, none, ""), Kind::keyNotFound, columns[i].key);
      }
    }
  }
}

}  // namespace velk::testing

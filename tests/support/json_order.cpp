/*
 * Parses two JSON texts with simdjson and walks both trees together, depth first, returning a
 * message for the first difference or an empty string when there is none. The recursion carries
 * the path reached so far, so a message can name a place such as a.b[1], and a non-empty result
 * from a child ends the walk at once. The elements are views into the two parsers, which the entry
 * function keeps alive until the walk has built its message.
 */
#include "support/json_order.hpp"

#include <simdjson.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velk::testing {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

std::string describe(const std::string& path) { return path.empty() ? std::string("the root") : path; }

// Doubles print with six decimals, so 5.0 shows as 5.000000 and stays distinct from the integer 5
// in a message.
std::string numberText(element e) {
  switch (e.type()) {
    case element_type::INT64: return std::to_string(int64_t(e));
    case element_type::UINT64: return std::to_string(uint64_t(e));
    default: return std::to_string(double(e));
  }
}

bool sameNumber(element a, element b, JsonOrder order) {
  // Without order the comparison is that of two JSON values, where 5 and
  // 5.0 are the same number; otherwise the text's own kind counts, as the
  // writer keeps ".0" on an integral double.
  if (a.type() != b.type()) {
    // simdjson reports UINT64 only for integers above the int64 range, and such a value equals
    // only another UINT64, even without order.
    return order == JsonOrder::unordered && a.type() != element_type::UINT64 && b.type() != element_type::UINT64 &&
           double(a) == double(b);
  }
  switch (a.type()) {
    case element_type::INT64: return int64_t(a) == int64_t(b);
    case element_type::UINT64: return uint64_t(a) == uint64_t(b);
    default: return double(a) == double(b);
  }
}

// The first place where `a` and `b` differ, or the empty text.
std::string firstDifference(element a, element b, JsonOrder order, const std::string& path) {
  // Folds the three number types into one, so that 5 against 5.0 reaches sameNumber instead of
  // ending as a difference of kind.
  auto kindOf = [](element e) {
    auto t = e.type();
    return (t == element_type::INT64 || t == element_type::UINT64 || t == element_type::DOUBLE) ? element_type::DOUBLE
                                                                                                : t;
  };
  if (kindOf(a) != kindOf(b)) return "the kinds of value differ at " + describe(path);
  switch (a.type()) {
    case element_type::OBJECT: {
      simdjson::dom::object oa = a;
      simdjson::dom::object ob = b;
      // Vectors keep the members in text order with repeated keys intact, which the exact
      // comparison needs.
      std::vector<std::pair<std::string_view, element>> ma;
      std::vector<std::pair<std::string_view, element>> mb;
      for (auto field : oa) ma.emplace_back(field.key, field.value);
      for (auto field : ob) mb.emplace_back(field.key, field.value);
      auto at = [&](std::string_view key) { return path.empty() ? std::string(key) : path + "." + std::string(key); };
      if (order == JsonOrder::exact) {
        // The shared positions come before the sizes, so {"a":1} against {"a":2,"b":3} reports the
        // numbers at a, not the member count.
        for (std::size_t i = 0; i < ma.size() && i < mb.size(); ++i) {
          if (ma[i].first != mb[i].first) {
            return "member " + std::to_string(i) + " of " + describe(path) + " is \"" + std::string(ma[i].first) +
                   "\", expected \"" + std::string(mb[i].first) + "\"";
          }
          if (auto d = firstDifference(ma[i].second, mb[i].second, order, at(ma[i].first)); !d.empty()) return d;
        }
        if (ma.size() != mb.size()) {
          return describe(path) + " has " + std::to_string(ma.size()) + " members, expected " +
                 std::to_string(mb.size());
        }
        return {};
      }
      // Without order: the last of repeated keys counts, as when reading.
      std::map<std::string_view, element> ua;
      std::map<std::string_view, element> ub;
      for (auto& [k, v] : mb) ub.insert_or_assign(k, v);
      for (auto& [k, v] : ma) ua.insert_or_assign(k, v);
      // Walks the expected keys first, in sorted order, so a missing or differing member is
      // reported before an extra one.
      for (auto& [k, v] : ub) {
        auto it = ua.find(k);
        if (it == ua.end()) return describe(path) + " lacks \"" + std::string(k) + "\"";
        if (auto d = firstDifference(it->second, v, order, at(k)); !d.empty()) return d;
      }
      for (auto& [k, v] : ua) {
        if (!ub.count(k)) return describe(path) + " has the extra member \"" + std::string(k) + "\"";
      }
      return {};
    }
    case element_type::ARRAY: {
      simdjson::dom::array xa = a;
      simdjson::dom::array xb = b;
      std::vector<element> ea(xa.begin(), xa.end());
      std::vector<element> eb(xb.begin(), xb.end());
      // Elements pair up by index whatever the order setting, which concerns object members only.
      for (std::size_t i = 0; i < ea.size() && i < eb.size(); ++i) {
        if (auto d = firstDifference(ea[i], eb[i], order, path + "[" + std::to_string(i) + "]"); !d.empty()) return d;
      }
      if (ea.size() != eb.size()) {
        return describe(path) + " has " + std::to_string(ea.size()) + " elements, expected " +
               std::to_string(eb.size());
      }
      return {};
    }
    case element_type::STRING:
      if (std::string_view(a) != std::string_view(b)) return "the texts differ at " + describe(path);
      return {};
    case element_type::BOOL:
      if (bool(a) != bool(b)) return "the Booleans differ at " + describe(path);
      return {};
    case element_type::NULL_VALUE: return {};
    // Only the number types are left here.
    default:
      if (!sameNumber(a, b, order)) {
        return "the numbers differ at " + describe(path) + ": " + numberText(a) + " and " + numberText(b);
      }
      return {};
  }
}

}  // namespace

std::string jsonDifference(std::string_view actual, std::string_view expected, JsonOrder order) {
  // One parser for each text, because a parser's next parse overwrites the document its earlier
  // elements point into.
  simdjson::dom::parser pa;
  simdjson::dom::parser pb;
  // Copies the text with the spare bytes after its end that simdjson may read.
  simdjson::padded_string ta(actual);
  simdjson::padded_string tb(expected);
  element a;
  element b;
  if (pa.parse(ta).get(a) != simdjson::SUCCESS) return "the actual text is not JSON";
  if (pb.parse(tb).get(b) != simdjson::SUCCESS) return "the expected text is not JSON";
  return firstDifference(a, b, order, "");
}

}  // namespace velk::testing

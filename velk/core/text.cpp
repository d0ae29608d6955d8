#include <velk/core/text.hpp>

#include <locale.h>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include <simdjson.h>
#include <boost/url/parse.hpp>
#include <boost/url/pct_string_view.hpp>

namespace velk {

namespace {

// The C locale as a locale object, so that readNumber never depends on the
// process locale (which the host application may change at any time).
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

bool isCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isValidUtf8(std::string_view text) { return simdjson::validate_utf8(text.data(), text.size()); }

std::optional<std::string> decodePercent(std::string_view encoded) {
  auto view = boost::urls::make_pct_string_view(encoded);
  if (!view) return std::nullopt;
  std::string decoded = view->decode();
  if (!isValidUtf8(decoded)) return std::nullopt;
  return decoded;
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
  if (text.empty() || isCSpace(text.front()) || isCSpace(text.back())) return std::nullopt;
  const locale_t locale = cLocale();
  if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
  // strtod_l needs a terminated text; an embedded NUL stops it early, which
  // then fails the whole-text check below.
  const std::string copy(text);
  char* end = nullptr;
  const double value = strtod_l(copy.c_str(), &end, locale);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> readInteger(std::string_view text) {
  std::size_t digitsStart = 0;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) digitsStart = 1;
  const std::string_view digits = text.substr(digitsStart);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  // from_chars takes the minus sign itself but not a plus sign.
  const std::string_view number = text.front() == '-' ? text : digits;
  std::int64_t value = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc{} || ptr != number.data() + number.size()) return std::nullopt;
  return value;
}

const LinkQueryItem* LinkComponents::firstItem(std::string_view name) const {
  for (const auto& item : queryItems) {
    if (item.name == name) return &item;
  }
  return nullptr;
}

std::optional<LinkComponents> readLink(std::string_view text) {
  auto parsed = boost::urls::parse_uri_reference(text);
  if (!parsed) return std::nullopt;
  const boost::urls::url_view& link = *parsed;

  LinkComponents out;
  auto path = decodePercent(link.encoded_path());
  if (!path) return std::nullopt;
  out.path = std::move(*path);

  if (!link.has_query()) return out;
  const std::string_view query = link.encoded_query();
  if (query.empty()) return out;
  std::size_t start = 0;
  while (true) {
    const std::size_t amp = query.find('&', start);
    const std::string_view item =
        query.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    LinkQueryItem decoded;
    const std::size_t eq = item.find('=');
    auto name = decodePercent(item.substr(0, eq));
    if (!name) return std::nullopt;
    decoded.name = std::move(*name);
    if (eq != std::string_view::npos) {
      auto value = decodePercent(item.substr(eq + 1));
      if (!value) return std::nullopt;
      decoded.value = std::move(*value);
    }
    out.queryItems.push_back(std::move(decoded));
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return out;
}

}  // namespace velk

#include <velk/core/text.hpp>

#include <velk/core/detail/simdjson_kernel.hpp>

#include <locale.h>
#if defined(__APPLE__)
// Apple's C library declares newlocale and strtod_l here.
#include <xlocale.h>
#endif
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <system_error>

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

// The white space that the trimming readers take off, in UTF-8, each marked
// with whether it is a line break.
struct Blank {
  std::string_view text;
  bool lineBreak;
};

constexpr std::array<Blank, 25> kBlanks{{
    {" ", false},
    {"\t", false},
    {"\n", true},
    {"\v", true},
    {"\f", true},
    {"\r", true},
    {"\xC2\x85", true},       // next line
    {"\xC2\xA0", false},      // no-break space
    {"\xE1\x9A\x80", false},  // ogham space mark
    {"\xE2\x80\x80", false},  // en quad ..
    {"\xE2\x80\x81", false},
    {"\xE2\x80\x82", false},
    {"\xE2\x80\x83", false},
    {"\xE2\x80\x84", false},
    {"\xE2\x80\x85", false},
    {"\xE2\x80\x86", false},
    {"\xE2\x80\x87", false},
    {"\xE2\x80\x88", false},
    {"\xE2\x80\x89", false},
    {"\xE2\x80\x8A", false},  // .. hair space
    {"\xE2\x80\xA8", true},   // line separator
    {"\xE2\x80\xA9", true},   // paragraph separator
    {"\xE2\x80\xAF", false},  // narrow no-break space
    {"\xE2\x81\x9F", false},  // medium mathematical space
    {"\xE3\x80\x80", false},  // ideographic space
}};

// The length of the white space that `text` begins (or, with `atEnd`, ends)
// with; 0 when there is none. Line breaks count only with `lineBreaks`.
std::size_t blankAt(std::string_view text, bool atEnd, bool lineBreaks) {
  for (const Blank& blank : kBlanks) {
    if (blank.lineBreak && !lineBreaks) continue;
    if (atEnd ? text.ends_with(blank.text) : text.starts_with(blank.text)) return blank.text.size();
  }
  return 0;
}

std::string_view trimBlanks(std::string_view text, bool lineBreaks) {
  while (std::size_t n = blankAt(text, false, lineBreaks)) text.remove_prefix(n);
  while (std::size_t n = blankAt(text, true, lineBreaks)) text.remove_suffix(n);
  return text;
}

bool isCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isValidUtf8(std::string_view text) {
  return detail::simdjsonKernelForReading().validate_utf8(text.data(), text.size());
}

std::optional<std::string> decodePercent(std::string_view encoded) {
  auto view = boost::urls::make_pct_string_view(encoded);
  if (!view) return std::nullopt;
  std::string decoded = view->decode();
  if (!isValidUtf8(decoded)) return std::nullopt;
  return decoded;
}

}  // namespace

std::string_view trimWhitespace(std::string_view text) { return trimBlanks(text, false); }

std::string_view trimWhitespaceAndNewlines(std::string_view text) { return trimBlanks(text, true); }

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

// Number literals as the text wrote them: their exact integer value, and the
// rewrite of literals the reader refuses (beyond 64 bits, beyond doubles)
// into ones it takes.

#include <velk/core/detail/json_internal.hpp>

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace velk::detail {

namespace {

// A number literal as its significant digits, without leading or trailing
// zeros, and the power of ten at which they start: the value is
// 0.DIGITS x 10^point (DIGITS empty for zero).
struct Decimal {
  bool negative = false;
  std::string digits;
  long long point = 0;
};

Decimal decimalOf(std::string_view text) {
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    d.negative = true;
    ++i;
  }
  long long integerDigits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i, ++integerDigits) d.digits.push_back(text[i]);
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) d.digits.push_back(text[i]);
  }
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    // Saturates far beyond any digit count a text can hold.
    for (; i < text.size() && isDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 1LL << 40);
    if (negativeExponent) exponent = -exponent;
  }
  const std::size_t lead = std::min(d.digits.find_first_not_of('0'), d.digits.size());
  d.digits.erase(0, lead);
  d.point = integerDigits - static_cast<long long>(lead) + exponent;
  const std::size_t last = d.digits.find_last_not_of('0');
  d.digits.erase(last == std::string::npos ? 0 : last + 1);
  if (d.digits.empty()) d.point = 0;
  return d;
}

}  // namespace

// The exact value of a number literal when it is an integer in the signed
// 64-bit range.
std::optional<std::int64_t> exactInteger(std::string_view literal) {
  const Decimal d = decimalOf(literal);
  if (d.digits.empty()) return 0;
  const auto n = static_cast<long long>(d.digits.size());
  if (d.point < n || d.point > 19) return std::nullopt;
  std::string text = d.digits;
  text.append(static_cast<std::size_t>(d.point - n), '0');
  const std::string_view limit = d.negative ? "9223372036854775808" : "9223372036854775807";
  if (text.size() == limit.size() && std::string_view(text) > limit) return std::nullopt;
  std::uint64_t magnitude = 0;
  std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (!d.negative) return static_cast<std::int64_t>(magnitude);
  return static_cast<std::int64_t>(0 - magnitude);
}

namespace {

// Whether no double holds the literal (its magnitude overflows). The literal
// is read by fast_float, correctly rounded like std::from_chars, which not
// every standard library offers for double. Releases of fast_float differ on
// a literal out of range: older ones give infinity and no error, newer ones
// the range error as well; the literal's own magnitude tells an overflow
// from an underflow to zero.
bool overflowsDouble(std::string_view literal) {
  double value = 0;
  const auto r = fast_float::from_chars(literal.data(), literal.data() + literal.size(), value);
  if (r.ec == std::errc::invalid_argument) return false;
  return std::isinf(value) || (r.ec == std::errc::result_out_of_range && decimalOf(literal).point > 0);
}

bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// Whether the reader accepts an integer literal of these digits: negative
// ones down to -2^63, positive ones up to 2^64 - 1. JSON forbids leading
// zeros, so a longer text is a larger number.
bool readerTakesInteger(std::string_view digits, bool negative) {
  const std::string_view limit = negative ? "9223372036854775808" : "18446744073709551615";
  if (digits.size() != limit.size()) return digits.size() < limit.size();
  return digits <= limit;
}

}  // namespace

// The reader refuses the whole document over one number it cannot hold: an
// integer beyond 64 bits (which a double holds) or a number beyond the range
// of doubles. Rewrites such literals (outside strings) into ones it takes,
// the first kind with ".0" so they read as doubles, the second as a stand-in
// that the decoders refuse where a field reads it, and records each one;
// returns false when there is none, leaving the error as it was.
bool rewriteNumbers(std::string_view in, std::string& out, std::vector<NumberRewrite>& rewrites) {
  out.clear();
  rewrites.clear();
  out.reserve(in.size() + 16);
  std::size_t i = 0;
  while (i < in.size()) {
    char c = in[i];
    if (c == '"') {
      std::size_t j = i + 1;
      while (j < in.size() && in[j] != '"') j += (in[j] == '\\') ? 2 : 1;
      j = std::min(j + 1, in.size());
      out.append(in.substr(i, j - i));
      i = j;
      continue;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t j = i;
      while (j < in.size() && isNumberChar(in[j])) ++j;
      std::string_view token = in.substr(i, j - i);
      std::string_view digits = token.front() == '-' ? token.substr(1) : token;
      bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
      const std::size_t at = out.size();
      if (overflowsDouble(token)) {
        rewrites.push_back({at, std::string(token), true});
        out.append(kUnreadableStandIn);
      } else if (allDigits && !readerTakesInteger(digits, token.front() == '-')) {
        rewrites.push_back({at, std::string(token), false});
        out.append(token);
        out.append(".0");
      } else {
        out.append(token);
      }
      i = j;
      continue;
    }
    out.push_back(c);
    ++i;
  }
  return !rewrites.empty();
}

}  // namespace velk::detail

// DecodingError: its text (kind, coding path and description on one line)
// and the coding path it works out from the reader only when asked.

#include <velk/core/detail/json_internal.hpp>

#include <iterator>

namespace velk {

namespace {

// Appends text with its control characters escaped, so that an error message
// quoting input (an unknown raw value, a map key) stays on one line.
void appendOneLine(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c != 0x7F) {
      out.push_back(ch);
    } else if (c == '\n') {
      out.append("\\n");
    } else if (c == '\r') {
      out.append("\\r");
    } else if (c == '\t') {
      out.append("\\t");
    } else {
      const char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
      out.append(esc, 6);
    }
  }
}

}  // namespace

std::string_view kindName(DecodingError::Kind kind) {
  switch (kind) {
    case DecodingError::Kind::typeMismatch: return "typeMismatch";
    case DecodingError::Kind::valueNotFound: return "valueNotFound";
    case DecodingError::Kind::keyNotFound: return "keyNotFound";
    case DecodingError::Kind::dataCorrupted: return "dataCorrupted";
  }
  return "unknown";
}

std::string codingPathString(const std::vector<CodingKey>& path) {
  std::string s;
  for (const auto& k : path) {
    if (k.intValue) {
      s += '[';
      s += std::to_string(*k.intValue);
      s += ']';
    } else {
      if (!s.empty()) s += '.';
      s += k.stringValue;
    }
  }
  return s;
}

namespace {

std::string describeError(DecodingError::Kind kind, const std::vector<CodingKey>& codingPath,
                          const std::string& description) {
  std::string what(kindName(kind));
  std::string path = codingPathString(codingPath);
  what += " at ";
  appendOneLine(what, path.empty() ? "<root>" : path);
  what += ": ";
  appendOneLine(what, description);
  return what;
}

}  // namespace

DecodingError::DecodingError(Kind kind, std::vector<CodingKey> codingPath, std::string debugDescription)
    : kind_(kind), codingPath_(std::move(codingPath)), debugDescription_(std::move(debugDescription)) {
  what_ = describeError(kind_, codingPath_, debugDescription_);
}

DecodingError::DecodingError(Kind kind, const void* document, std::size_t index, std::vector<CodingKey> pathTail,
                             std::string debugDescription)
    : kind_(kind),
      codingPath_(std::move(pathTail)),
      debugDescription_(std::move(debugDescription)),
      document_(document),
      index_(index) {}

const char* DecodingError::what() const noexcept {
  try {
    resolvePath();
  } catch (...) {
    // Out of memory while working out the path: the text keeps what it has.
  }
  return what_.c_str();
}

void DecodingError::resolvePath() const {
  if (document_ == nullptr) return;
  const auto* doc = static_cast<const dom::document*>(document_);
  std::vector<CodingKey> path;
  if (detail::Reader* reader = detail::readerOf(doc)) path = reader->pathTo(*doc, index_);
  path.insert(path.end(), std::make_move_iterator(codingPath_.begin()), std::make_move_iterator(codingPath_.end()));
  std::string what = describeError(kind_, path, debugDescription_);
  codingPath_ = std::move(path);
  what_ = std::move(what);
  document_ = nullptr;
}

}  // namespace velk

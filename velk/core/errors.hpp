#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// One step of a coding path: an object key or an array index.
struct CodingKey {
  std::string stringValue;
  std::optional<std::size_t> intValue;

  static CodingKey key(std::string_view name) { return CodingKey{std::string(name), std::nullopt}; }
  static CodingKey index(std::size_t i) { return CodingKey{"Index " + std::to_string(i), i}; }
  bool isIndex() const { return intValue.has_value(); }

  bool operator==(const CodingKey&) const = default;
};

// Joins a coding path as text: keys separated by '.', indices as "[N]".
std::string codingPathString(const std::vector<CodingKey>& path);

namespace detail {
struct ErrorPlace;

// What failed a read or a write where the environment, not the value, is
// the cause: the reader could not get the memory for a text (its
// reservation error), or the processor runs none of simdjson's kernels.
enum class EnvironmentFailure : unsigned char { none, memory, noKernel };
struct EnvironmentMark;
}  // namespace detail

// Thrown by velk::decode and by every decoder of the library.
//
// An error raised by a decoder knows the place of its value in the document
// and works out the coding path from it only when asked, or when it leaves
// velk::decode: an untagged union that tries alternatives and drops their
// errors spends nothing on paths.
class DecodingError : public std::exception {
 public:
  enum class Kind { typeMismatch, valueNotFound, keyNotFound, dataCorrupted };

  DecodingError(Kind kind, std::vector<CodingKey> codingPath, std::string debugDescription);

  Kind kind() const noexcept { return kind_; }
  const std::vector<CodingKey>& codingPath() const {
    resolvePath();
    return codingPath_;
  }
  std::string pathString() const { return codingPathString(codingPath()); }
  const std::string& debugDescription() const noexcept { return debugDescription_; }
  const char* what() const noexcept override;

 private:
  friend struct detail::ErrorPlace;
  friend struct detail::EnvironmentMark;
  DecodingError(Kind kind, const void* document, std::size_t index, std::vector<CodingKey> pathTail,
                std::string debugDescription);
  void resolvePath() const;

  Kind kind_;
  // Until resolved: the steps below the value's place (the missing key).
  mutable std::vector<CodingKey> codingPath_;
  std::string debugDescription_;
  mutable std::string what_;
  // The value's document and place, while its path is still to be worked
  // out (document is null once it is).
  mutable const void* document_ = nullptr;
  std::size_t index_ = 0;
  detail::EnvironmentFailure environment_ = detail::EnvironmentFailure::none;
};

std::string_view kindName(DecodingError::Kind kind);

// Thrown by velk::encode when a value has no JSON form (a non-finite double,
// a string that is not valid UTF-8).
class EncodingError : public std::exception {
 public:
  explicit EncodingError(std::string description) : description_(std::move(description)) {}
  const std::string& debugDescription() const noexcept { return description_; }
  const char* what() const noexcept override { return description_.c_str(); }

 private:
  friend struct detail::EnvironmentMark;
  std::string description_;
  detail::EnvironmentFailure environment_ = detail::EnvironmentFailure::none;
};

namespace detail {

// The mark of an environment's failure, set where the library raises one
// and kept by every copy of the error. The readers that absorb bad stored
// data (a lenient JSON column, a feature's own error for a column it cannot
// read) pass a marked error on unchanged: the host is told what happened.
struct EnvironmentMark {
  template <class Error>
  static Error marked(Error error, EnvironmentFailure failure) noexcept {
    error.environment_ = failure;
    return error;
  }
  template <class Error>
  static EnvironmentFailure of(const Error& error) noexcept {
    return error.environment_;
  }
};

inline bool isEnvironmentFailure(const DecodingError& error) noexcept {
  return EnvironmentMark::of(error) != EnvironmentFailure::none;
}
inline bool isEnvironmentFailure(const EncodingError& error) noexcept {
  return EnvironmentMark::of(error) != EnvironmentFailure::none;
}

}  // namespace detail

}  // namespace velk

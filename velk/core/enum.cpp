/*
 * Raises the dataCorrupted errors with which Codec<E>::decode refuses a JSON value that gives no
 * enumeration case.
 */
#include <velk/core/enum.hpp>

namespace velk::detail {

// Reached when the table has no fallback; control characters in text stay raw here and are escaped
// when what() is built.
void failUnknownRawValue(const Decoder& d, std::string_view typeName, std::string_view text) {
  d.fail(DecodingError::Kind::dataCorrupted,
         "Cannot initialize " + std::string(typeName) + " from invalid String value " + std::string(text));
}

// Serves tables marked nonStringIsDataCorrupted; for others failType reports typeMismatch, or
// valueNotFound for null.
void failNonStringEnum(const Decoder& d, std::string_view typeName) {
  d.fail(DecodingError::Kind::dataCorrupted,
         "Cannot initialize " + std::string(typeName) + " from a value that is not a string");
}

}  // namespace velk::detail

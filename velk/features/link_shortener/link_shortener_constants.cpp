/*
 * Composes the error's description once, at construction, from the name of its kind and its
 * detail.
 */
#include <velk/features/link_shortener/link_shortener_constants.hpp>

namespace velk {

LinkShortenerMapperError::LinkShortenerMapperError(Kind kind, std::string detail)
    : kind_(kind), detail_(std::move(detail)) {
  std::string_view name;
  switch (kind_) {
    case Kind::missingRequiredField: name = "missingRequiredField"; break;
    case Kind::invalidFieldType: name = "invalidFieldType"; break;
    case Kind::unexpectedWidgetState: name = "unexpectedWidgetState"; break;
  }
  // Reads detail_ because the parameter was moved from; invalidFieldType with detail "x" gives
  // "MapperError: invalidFieldType (x)".
  description_.append("MapperError: ").append(name).append(" (").append(detail_).append(")");
}

}  // namespace velk

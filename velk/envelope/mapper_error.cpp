/*
 * Builds the description text in one plain function, which the BasicMapperError constructor calls
 * with its traits' name.
 */
#include <velk/envelope/mapper_error.hpp>

namespace velk::detail {

std::string mapperErrorDescription(std::string_view name, std::string_view caseName, std::string_view detail) {
  std::string description;
  // The 5 counts ": ", " (" and ")".
  description.reserve(name.size() + caseName.size() + detail.size() + 5);
  description.append(name).append(": ").append(caseName).append(" (").append(detail).append(")");
  return description;
}

}  // namespace velk::detail

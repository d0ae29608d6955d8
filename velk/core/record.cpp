// The shared member readers and writers of the plain types, compiled once
// here with the codec core (see record.hpp).

#include <velk/core/record.hpp>

namespace velk::detail {

VELK_PLAIN_RECORD_MEMBERS(template)

}  // namespace velk::detail

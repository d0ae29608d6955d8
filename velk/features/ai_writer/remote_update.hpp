#pragma once

// One numbered update of a document kept as a snapshot plus updates. The
// writer's contents carry a list of them, and so do the contents of the
// features that keep a writer document (transcribe, speech compose), which
// include this header without the writer's other records.

#include <cstdint>
#include <string>

#include <velk/core/record.hpp>

namespace velk {

struct RemoteUpdate {
  std::int64_t seq = 0;
  std::string updateB64;
  bool operator==(const RemoteUpdate&) const = default;
};
VELK_CODABLE(RemoteUpdate);

}  // namespace velk

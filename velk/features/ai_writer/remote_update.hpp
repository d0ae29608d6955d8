#pragma once

// One numbered update of a document kept as a snapshot plus updates. The
// writer's contents carry a list of them, and so do the contents of the
// features that keep a writer document (transcribe, speech compose), which
// include this header without the writer's other records. Its keys are
// the public enumeration `CodingKeys`, in key order.

#include <cstdint>
#include <string>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>

namespace velk {

struct RemoteUpdate {
  enum class CodingKeys { seq, updateB64 };

  std::int64_t seq = 0;
  std::string updateB64;
  bool operator==(const RemoteUpdate&) const = default;
};
VELK_CODABLE(RemoteUpdate);

constexpr auto velkEnumTable(RemoteUpdate::CodingKeys) {
  using enum RemoteUpdate::CodingKeys;
  return makeEnumTable<RemoteUpdate::CodingKeys>("RemoteUpdate.CodingKeys", {{seq, "seq"}, {updateB64, "update_b64"}});
}

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::RemoteUpdate::CodingKeys);

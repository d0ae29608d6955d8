#pragma once

// The second version of the model catalogue's thinking-effort row and its
// batch of changes. The row has the first version's fields, keys and key
// texts as types of its own; the batch names its deletions by id and
// deletion time (`DeletedRow`) where the first version's names row
// identities.

#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/core/uuid.hpp>
#include <velk/sync/model_catalogue.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

// One level of thinking effort. Every field is required; "id" is UUID text,
// read in either case and written in upper case.
struct ThinkingEffortsTableV2 {
  // The first version's keys, as a type of this version's own.
  using Key = detail::ThinkingEffortKeys<detail::ThinkingEffortsTableV2Tag>::Key;

  // The row's JSON keys, public, in field order.
  enum class CodingKeys { id, key, displayName, marketingLabel, createdAt, updatedAt };

  UUID id;
  Key key = Key::adaptive;
  std::string displayName;
  std::string marketingLabel;
  std::string createdAt;
  std::string updatedAt;
};

constexpr auto velkEnumTable(ThinkingEffortsTableV2::CodingKeys) {
  using enum ThinkingEffortsTableV2::CodingKeys;
  return makeEnumTable<ThinkingEffortsTableV2::CodingKeys>("CodingKeys", {{id, "id"},
                                                                          {key, "key"},
                                                                          {displayName, "display_name"},
                                                                          {marketingLabel, "marketing_label"},
                                                                          {createdAt, "created_at"},
                                                                          {updatedAt, "updated_at"}});
}
VELK_CODABLE(ThinkingEffortsTableV2);

struct ThinkingEffortsTableMutationV2 {
  std::vector<ThinkingEffortsTableV2> upserted;
  std::vector<DeletedRow> deleted;
};
VELK_CODABLE(ThinkingEffortsTableMutationV2);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::ThinkingEffortsTableV2::Key);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ThinkingEffortsTableV2::CodingKeys);

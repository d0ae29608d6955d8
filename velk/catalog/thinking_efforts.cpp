#include <velk/catalog/thinking_efforts.hpp>

namespace velk {

namespace {
using Row = ThinkingEffortsTableV2;
constexpr std::string_view keyOf(Row::CodingKeys k) { return rawValue(k); }
}  // namespace

// The keys come from the row's public key enumeration, so the two cannot
// drift apart.
VELK_RECORD(ThinkingEffortsTableV2, required(keyOf(Row::CodingKeys::id), &Row::id),
            required(keyOf(Row::CodingKeys::key), &Row::key),
            required(keyOf(Row::CodingKeys::displayName), &Row::displayName),
            required(keyOf(Row::CodingKeys::marketingLabel), &Row::marketingLabel),
            required(keyOf(Row::CodingKeys::createdAt), &Row::createdAt),
            required(keyOf(Row::CodingKeys::updatedAt), &Row::updatedAt))

VELK_RECORD(ThinkingEffortsTableMutationV2, required("upserted", &ThinkingEffortsTableMutationV2::upserted),
            required("deleted", &ThinkingEffortsTableMutationV2::deleted))

}  // namespace velk

#pragma once

// The peer the benchmark compares against: the same records coded with
// nlohmann::json (parse plus hand-written from_json; to_json plus dump),
// with the records' presence rules (required keys, absent-or-null optionals,
// strict Booleans and strings, UUID texts).

#include <string>
#include <string_view>

#include <velk/sync/metadata_tables.hpp>
#include <velk/sync/model_selection.hpp>

namespace velk::bench::peer {

ModelSelectionResponse decodeModelSelectionResponse(std::string_view json);
std::string encode(const ModelSelectionResponse& value);

MetadataTables decodeMetadataTables(std::string_view json);
std::string encode(const MetadataTables& value);

}  // namespace velk::bench::peer

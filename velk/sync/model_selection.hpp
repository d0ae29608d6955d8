#pragma once

// The model selection sync: the request with the user-engines table and the
// held rows of the providers and engines tables, and the answer with the
// newer mutation of each of the three tables and "has_more".

#include <optional>
#include <string>

#include <velk/core/record.hpp>
#include <velk/sync/model_catalogue.hpp>
#include <velk/sync/sync_envelope.hpp>

namespace velk {

struct ModelSelectionRequestTables {
  UserEnginesSyncRequest userEngines;
  ClientLocalIdsMutation modelProviders;
  ClientLocalIdsMutation featureEngine;
  bool operator==(const ModelSelectionRequestTables&) const = default;
};
VELK_CODABLE(ModelSelectionRequestTables);

struct ModelSelectionRequest {
  std::optional<std::string> query;
  ModelSelectionRequestTables tables;
  bool operator==(const ModelSelectionRequest&) const = default;
};
VELK_CODABLE(ModelSelectionRequest);

struct ModelSelectionResponseTables {
  UserEnginesTableMutationV2 userEngines;
  ModelProvidersTableMutationV2 modelProviders;
  FeatureEngineTableMutationV2 featureEngine;
  bool operator==(const ModelSelectionResponseTables&) const = default;
};
VELK_CODABLE(ModelSelectionResponseTables);

struct ModelSelectionResponse {
  ModelSelectionResponseTables tables;
  bool hasMore = false;
  bool operator==(const ModelSelectionResponse&) const = default;
};
VELK_CODABLE(ModelSelectionResponse);

}  // namespace velk

#include <velk/sync/model_selection.hpp>

namespace velk {

// The user-engines key has no table-name prefix; the other two do.
VELK_RECORD(ModelSelectionRequestTables, required("user_engines", &ModelSelectionRequestTables::userEngines),
            required("kiv_velk_core_model_providers", &ModelSelectionRequestTables::modelProviders),
            required("kiv_velk_core_feature_engine", &ModelSelectionRequestTables::featureEngine))

VELK_RECORD(ModelSelectionRequest, optional("query", &ModelSelectionRequest::query),
            required("tables", &ModelSelectionRequest::tables))

VELK_RECORD(ModelSelectionResponseTables, required("user_engines", &ModelSelectionResponseTables::userEngines),
            required("kiv_velk_core_model_providers", &ModelSelectionResponseTables::modelProviders),
            required("kiv_velk_core_feature_engine", &ModelSelectionResponseTables::featureEngine))

VELK_RECORD(ModelSelectionResponse, required("tables", &ModelSelectionResponse::tables),
            required("has_more", &ModelSelectionResponse::hasMore))

}  // namespace velk

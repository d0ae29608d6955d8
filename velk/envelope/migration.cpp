/*
 * Ties the snake_case JSON keys of the migration exchange to the C++ fields, so renaming a field
 * leaves the wire format alone while changing a key string breaks it. The error response nests the
 * error detail under "error", and only the ingest response mixes required keys with optional ones.
 */
#include <velk/envelope/migration.hpp>

#include <velk/core/record.hpp>

namespace velk {

// Encode-only, matching VELK_ENCODABLE in the header, while the responses use VELK_CODABLE. A
// request with just appId "a1" is written as {"app_id":"a1"}.
VELK_ENCODABLE_RECORD(ClientMigrationIngestRequest, optional("app_id", &ClientMigrationIngestRequest::appId),
                      optional("user_id", &ClientMigrationIngestRequest::userId),
                      optional("organization_id", &ClientMigrationIngestRequest::organizationId),
                      optional("device_id", &ClientMigrationIngestRequest::deviceId),
                      optional("device_type", &ClientMigrationIngestRequest::deviceType),
                      optional("os_version", &ClientMigrationIngestRequest::osVersion),
                      optional("app_version", &ClientMigrationIngestRequest::appVersion),
                      optional("object", &ClientMigrationIngestRequest::object))

VELK_RECORD(ClientMigrationErrorDetail, required("code", &ClientMigrationErrorDetail::code),
            required("message", &ClientMigrationErrorDetail::message))

VELK_RECORD(ClientMigrationErrorResponse, required("success", &ClientMigrationErrorResponse::success),
            required("error", &ClientMigrationErrorResponse::error))

VELK_RECORD(ClientMigrationIngestResponse, required("success", &ClientMigrationIngestResponse::success),
            required("message", &ClientMigrationIngestResponse::message),
            optional("migration_id", &ClientMigrationIngestResponse::migrationId),
            optional("duplicate", &ClientMigrationIngestResponse::duplicate))

}  // namespace velk

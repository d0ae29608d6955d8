#pragma once

// The client-migration ingest exchange: the client sends the data to migrate
// as a free-form JSON object with its app, user, organization and device;
// the back end answers with an ingest response or an error response.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include <velk/core/enum.hpp>
#include <velk/envelope/json_value.hpp>

namespace velk {

enum class DeviceType { iPhone, iPad };
constexpr auto velkEnumTable(DeviceType) {
  return makeEnumTable<DeviceType>("DeviceType", {{DeviceType::iPhone, "iPhone"}, {DeviceType::iPad, "iPad"}});
}

// Built and encoded by the client only; every field is optional and written
// only when present, so an empty request is {}.
struct ClientMigrationIngestRequest {
  std::optional<std::string> appId;
  std::optional<std::string> userId;
  std::optional<std::string> organizationId;
  std::optional<std::string> deviceId;
  std::optional<DeviceType> deviceType;
  std::optional<std::string> osVersion;
  std::optional<std::string> appVersion;
  std::optional<std::map<std::string, AnyCodableValue>> object;
  bool operator==(const ClientMigrationIngestRequest&) const = default;
};
VELK_ENCODABLE(ClientMigrationIngestRequest);

enum class ClientMigrationErrorCode { internalError, pubsubError, badRequest };
constexpr auto velkEnumTable(ClientMigrationErrorCode) {
  using enum ClientMigrationErrorCode;
  return makeEnumTable<ClientMigrationErrorCode>(
      "ClientMigrationErrorCode",
      {{internalError, "INTERNAL_ERROR"}, {pubsubError, "PUBSUB_ERROR"}, {badRequest, "BAD_REQUEST"}});
}

struct ClientMigrationErrorDetail {
  ClientMigrationErrorCode code{};
  std::string message;
  bool operator==(const ClientMigrationErrorDetail&) const = default;
};
VELK_CODABLE(ClientMigrationErrorDetail);

// `success` is read as sent; a response the library makes (make) has false.
struct ClientMigrationErrorResponse {
  bool success = false;
  ClientMigrationErrorDetail error;

  static ClientMigrationErrorResponse make(ClientMigrationErrorDetail error) {
    return ClientMigrationErrorResponse{false, std::move(error)};
  }
  bool operator==(const ClientMigrationErrorResponse&) const = default;
};
VELK_CODABLE(ClientMigrationErrorResponse);

struct ClientMigrationIngestResponse {
  bool success = false;
  std::string message;
  std::optional<std::string> migrationId;
  std::optional<bool> duplicate;
  bool operator==(const ClientMigrationIngestResponse&) const = default;
};
VELK_CODABLE(ClientMigrationIngestResponse);

// Exported for the host's own test fixtures; it has no members.
struct ClientMigrationFixtures {};

}  // namespace velk

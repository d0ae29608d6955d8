#pragma once

// The content of a scan-code message: the kind of the scanned code, how far
// the generation of its stored files has got, and the ids of those files and
// of its short link.

#include <optional>
#include <string>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>

namespace velk {

enum class ScanCodeType { qr, barcode };
constexpr auto velkEnumTable(ScanCodeType) {
  return makeEnumTable<ScanCodeType>("ScanCodeType", {{ScanCodeType::qr, "qr"}, {ScanCodeType::barcode, "barcode"}});
}

// "done" is lower case, the other three are capitals; matching is exact.
enum class ScanCodeGenerationStatus { pending, ready, failed, done };
constexpr auto velkEnumTable(ScanCodeGenerationStatus) {
  using enum ScanCodeGenerationStatus;
  return makeEnumTable<ScanCodeGenerationStatus>(
      "ScanCodeGenerationStatus", {{pending, "PENDING"}, {ready, "READY"}, {failed, "FAILED"}, {done, "done"}});
}

// The kind and status are required; every id is optional and written only
// when present.
struct ScanCodePayload {
  ScanCodeType type = ScanCodeType::qr;
  ScanCodeGenerationStatus generationStatus = ScanCodeGenerationStatus::pending;
  std::optional<std::string> thumbnailFileId;
  std::optional<std::string> shortUrlId;
  std::optional<std::string> shortUrl;
  std::optional<std::string> fileId;
  std::optional<std::string> contentType;
  std::optional<std::string> filename;
  bool operator==(const ScanCodePayload&) const = default;
};
VELK_CODABLE(ScanCodePayload);

// Both members optional; a "code_payload" that is present but does not read
// as a payload fails the content.
struct ScanCodeContent {
  std::optional<std::string> id;
  std::optional<ScanCodePayload> codePayload;
  bool operator==(const ScanCodeContent&) const = default;
};
VELK_CODABLE(ScanCodeContent);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::ScanCodeType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::ScanCodeGenerationStatus);

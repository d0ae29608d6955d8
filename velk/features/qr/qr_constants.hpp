#pragma once

// The fixed keys of the QR code feature, the default look of a standard QR
// style, and the error of the QR local road.

#include <exception>
#include <string>
#include <string_view>

#include <velk/core/enum.hpp>
#include <velk/envelope/mapper_error.hpp>

namespace velk {

struct QRCodeConstants {
  // The feature's key: the feature key of every QR action performed.
  static constexpr std::string_view featureKey = "create_qr_code";
  // The key of the QR widget.
  static constexpr std::string_view defaultWidgetKey = "qr_create_code";
  // The payload type of QR payloads built on the device.
  static constexpr std::string_view payloadType = "qr";
};

enum class QRCodeWidgetKey { qrCreateCode };
constexpr auto velkEnumTable(QRCodeWidgetKey) {
  return makeEnumTable<QRCodeWidgetKey>("QRCodeWidgetKey", {{QRCodeWidgetKey::qrCreateCode, "qr_create_code"}});
}

// The look of a standard QR style where the message parameters give none.
struct QRStyleDefaults {
  static constexpr std::string_view codeColor = "#000000";
  static constexpr std::string_view backgroundColor = "#FFFFFF";
  static constexpr std::string_view eyeForm = "rounded";
  static constexpr std::string_view shapeForm = "rounded";
};

// The error of the QR local road. Its description is
// "MapperError: <case> (<detail>)", the detail carried as it is.
class MapperError : public BasicMapperError<MapperError, detail::CommonMapperErrorKind> {
 public:
  static constexpr std::string_view descriptionPrefix = "MapperError";

 private:
  friend BasicMapperError;
  using BasicMapperError::BasicMapperError;
};

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::QRCodeWidgetKey);

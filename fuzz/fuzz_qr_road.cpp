// The QR local road: arbitrary row objects through the row record and every
// mapper.
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/qr/qr_mappers.hpp>

namespace {

bool checkQrRoad(std::string_view input) {
  using namespace velk;
  return fuzz::checkRoad<QrCodeQueryRow, MapperError>(
      input, mapToInitiateQRCodeResponse, mapToUpdateQRContentResponse, mapToEditQRContentResponse,
      mapToEditQRStyleResponse, mapToUpdateQRStyleResponse, mapToPublishQRResponse, mapToExportQRResponse);
}

}  // namespace

VELK_FUZZ_TARGET(checkQrRoad)

// The scan-code local road: arbitrary row objects through the row record
// and every mapper.
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/scan_code/scan_code_mappers.hpp>

namespace {

bool checkScanCodeRoad(std::string_view input) {
  using namespace velk;
  return fuzz::checkRoad<ScanCodeQueryRow, ScanCodeMapperError>(input, mapToInitiateScanCodeResponse,
                                                                mapToScanNewCodeResponse, mapToStoreScannedCodeResponse,
                                                                mapToExportCodeResponse);
}

}  // namespace

VELK_FUZZ_TARGET(checkScanCodeRoad)

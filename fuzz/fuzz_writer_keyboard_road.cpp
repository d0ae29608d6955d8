// The writer keyboard's local road: arbitrary row objects through the row
// record and every mapper.
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_mappers.hpp>

namespace {

bool checkWriterKeyboardRoad(std::string_view input) {
  using namespace velk;
  return fuzz::checkRoad<WriterKeyboardQueryRow, WriterKeyboardMapperError>(
      input, mapToWriterKeyboardOnboardingResponse, mapToWriterKeyboardLoadSettingsResponse,
      mapToWriterKeyboardSettingUpdateResponse, mapToWriterKeyboardInitiateResponse,
      mapToWriterKeyboardTextRegenerateResponse);
}

}  // namespace

VELK_FUZZ_TARGET(checkWriterKeyboardRoad)

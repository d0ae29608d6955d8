// The transcribe local road: arbitrary row objects through the row record
// and every mapper.
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/transcribe/transcribe_mappers.hpp>

namespace {

bool checkTranscribeRoad(std::string_view input) {
  using namespace velk;
  return fuzz::checkRoad<TranscribeQueryRow, TranscribeMapperError>(
      input, mapToTranscribeInitiateResponse, mapToStartRecordingResponse, mapToPauseRecordingResponse,
      mapToResumeRecordingResponse, mapToTakeNoteRecordingResponse, mapToBookmarkRecordingResponse,
      mapToStopRecordingResponse, mapToTakeNoteResultResponse, mapToBookmarkResultResponse, mapToEditSummaryResponse,
      // The transcribe overload, by its row type.
      static_cast<TranscribeExportTextResponse (*)(const TranscribeQueryRow&)>(mapToExportTextResponse),
      mapToUploadFileResultResponse, mapToUploadUrlResultResponse);
}

}  // namespace

VELK_FUZZ_TARGET(checkTranscribeRoad)

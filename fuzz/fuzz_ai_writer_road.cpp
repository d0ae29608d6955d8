// The AI writer's local road: arbitrary row objects through the row record
// and every mapper.
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/ai_writer/ai_writer_mappers.hpp>

namespace {

bool checkAiWriterRoad(std::string_view input) {
  using namespace velk;
  using Row = AiWriterQueryRow;
  // The names are overloaded on the row type; each is taken for this row.
  return fuzz::checkRoad<Row, AiWriterMapperError>(
      input, static_cast<AiWriterInitiateComposeResponse (*)(const Row&)>(mapToInitiateComposeResponse),
      static_cast<AiWriterCreateNewTextResponse (*)(const Row&)>(mapToCreateNewTextResponse),
      static_cast<AiWriterResultResponse (*)(const Row&)>(mapToExitEditModeResponse),
      static_cast<AiWriterExportTextResponse (*)(const Row&)>(mapToExportTextResponse), mapToUpdateTextResponse,
      mapToEditTextResponse, mapToUploadFileResponse, mapToUploadUrlResponse, mapToGenerateTextResponse,
      mapToGenerateReplyResponse, mapToProofreadResponse, mapToRewriteResponse, mapToUpdateToneResponse,
      mapToRewriteAllResponse, mapToUpdateToneAllResponse, mapToUpdateStructureResponse,
      mapToUpdateStructureAllResponse, mapToUpdateModelResponse, mapToApplySuggestionResponse,
      mapToApplyAllSuggestionsResponse);
}

}  // namespace

VELK_FUZZ_TARGET(checkAiWriterRoad)

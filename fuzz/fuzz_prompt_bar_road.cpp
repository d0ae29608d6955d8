// The prompt bar and AI chat local road: arbitrary row objects through the
// row record and every mapper, and through the user's own message's row and
// mapper.
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/prompt_bar/prompt_bar_mappers.hpp>
#include <velk/features/prompt_bar/prompt_bar_user_text.hpp>

namespace {

bool checkPromptBarRoad(std::string_view input) {
  using namespace velk;
  const bool actionRow = fuzz::checkRoad<PromptBarQueryRow, PromptBarMapperError>(
      input, mapToAiChatExportResponse, mapToAiChatInitiateResponse, mapToAiChatPlayResponse,
      mapToPromptBarSelectOptionResponse, mapToPromptBarStopResponse, mapToPromptBarUpdateModelResponse,
      mapToPromptBarUserMessageResponse);
  // The user-text mapper never fails: no mapper error may come out of it.
  struct NeverThrown {};
  const bool userTextRow = fuzz::checkRoad<PromptBarUserTextRow, NeverThrown>(input, mapToPromptBarUserTextResponse);
  return actionRow || userTextRow;
}

}  // namespace

VELK_FUZZ_TARGET(checkPromptBarRoad)

// The prompt bar and AI chat local roads: arbitrary row objects through the
// action row and every action mapper, the user's own message's row and
// mapper, and the message-parts row and mapper.
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/prompt_bar/message_parts.hpp>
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
  // The message-parts mapper returns a side with no JSON form of its own:
  // the side it holds must encode.
  auto messageParts = [](const MessagePartsQueryRow& row) {
    return std::visit([](const auto& side) { return encode(side); }, mapToMessageParts(row).value);
  };
  const bool partsRow = fuzz::checkRoad<MessagePartsQueryRow, MessagePartsMapperError>(input, messageParts);
  return actionRow || userTextRow || partsRow;
}

}  // namespace

VELK_FUZZ_TARGET(checkPromptBarRoad)

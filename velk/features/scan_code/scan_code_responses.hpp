#pragma once

// The answers of the scan-code endpoints. Each has the JSON shape of
// ActionResponse ("project", "widgets", "action_performed", all required)
// over the scan-code content, and is a record of its own; the widget type
// fixes which action sets it reads:
//
//   initiate, scan new code   Widget<ScanCodePreviewCoreActions, EmptyCodable>
//   store, export             Widget<ScanCodeResultCoreActions, ScanCodeResultFollowUpActions>

#include <map>
#include <string>

#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/scan_code/scan_code_content.hpp>
#include <velk/features/scan_code/scan_code_vocabulary.hpp>

namespace velk {

template <class Tag, class Core, class FollowUp>
struct ScanCodeActionResponse {
  using CoreActions = Core;
  using FollowUpActions = FollowUp;
  using WidgetType = Widget<Core, FollowUp>;
  ActionPerformed actionPerformed;
  Project<ScanCodeContent> project;
  std::map<std::string, WidgetType> widgets;
  bool operator==(const ScanCodeActionResponse&) const = default;
};
template <class Tag, class Core, class FollowUp>
void velkDecode(const Decoder& d, ScanCodeActionResponse<Tag, Core, FollowUp>& out);
template <class Tag, class Core, class FollowUp>
void velkEncode(Encoder& e, const ScanCodeActionResponse<Tag, Core, FollowUp>& value);

namespace detail {
struct InitiateScanCodeResponseTag;
struct ScanNewCodeResponseTag;
struct StoreScannedCodeResponseTag;
struct ExportCodeResponseTag;
}  // namespace detail

using InitiateScanCodeResponse =
    ScanCodeActionResponse<detail::InitiateScanCodeResponseTag, ScanCodePreviewCoreActions, EmptyCodable>;
using ScanNewCodeResponse =
    ScanCodeActionResponse<detail::ScanNewCodeResponseTag, ScanCodePreviewCoreActions, EmptyCodable>;
using StoreScannedCodeResponse = ScanCodeActionResponse<detail::StoreScannedCodeResponseTag, ScanCodeResultCoreActions,
                                                        ScanCodeResultFollowUpActions>;
using ExportCodeResponse =
    ScanCodeActionResponse<detail::ExportCodeResponseTag, ScanCodeResultCoreActions, ScanCodeResultFollowUpActions>;

}  // namespace velk

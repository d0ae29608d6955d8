#pragma once

// The answers of the QR code endpoints. Each action response has the JSON
// shape of ActionResponse ("project", "widgets", "action_performed") and is a
// record of its own; the widget type fixes which action sets it reads. The
// seven share one class template, told apart by a tag.

#include <map>
#include <string>
#include <variant>

#include <velk/core/record.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/qr/qr_content.hpp>
#include <velk/features/qr/qr_vocabulary.hpp>

namespace velk {

namespace detail {
struct InitiateQRCodeResponseTag;
struct PublishQRResponseTag;
struct EditQRContentResponseTag;
struct EditQRStyleResponseTag;
struct ExportQRResponseTag;
struct UpdateQRContentResponseTag;
struct UpdateQRStyleResponseTag;
}  // namespace detail

// The widget of an update-style answer: the preview widget of whichever
// preview state its own "state" names. Its JSON form is the carried widget's
// object, with no wrapper and no tag of its own.
struct UpdateQRStyleWidget {
  using PreviewNoContent = Widget<QRCodePreviewNoContentCoreActions, EmptyCodable>;
  using PreviewWithContent = Widget<QRCodePreviewWithContentCoreActions, EmptyCodable>;

  enum class Kind { previewNoContent, previewWithContent };

  // Alternatives in the order of Kind.
  std::variant<PreviewNoContent, PreviewWithContent> value;

  static UpdateQRStyleWidget previewNoContent(PreviewNoContent widget) {
    return UpdateQRStyleWidget{decltype(value)(std::in_place_index<0>, std::move(widget))};
  }
  static UpdateQRStyleWidget previewWithContent(PreviewWithContent widget) {
    return UpdateQRStyleWidget{decltype(value)(std::in_place_index<1>, std::move(widget))};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  bool operator==(const UpdateQRStyleWidget&) const = default;
};
VELK_CODABLE(UpdateQRStyleWidget);

template <class Tag, class WidgetT>
struct QRActionResponse {
  using WidgetType = WidgetT;
  ActionPerformed actionPerformed;
  Project<QRCodeContent> project;
  std::map<std::string, WidgetT> widgets;
  bool operator==(const QRActionResponse&) const = default;
};
template <class Tag, class WidgetT>
void velkDecode(const Decoder& d, QRActionResponse<Tag, WidgetT>& out);
template <class Tag, class WidgetT>
void velkEncode(Encoder& e, const QRActionResponse<Tag, WidgetT>& value);

using InitiateQRCodeResponse =
    QRActionResponse<detail::InitiateQRCodeResponseTag, Widget<QRCodePreviewNoContentCoreActions, EmptyCodable>>;
using PublishQRResponse =
    QRActionResponse<detail::PublishQRResponseTag, Widget<QRCodeResultCoreActions, QRCodeResultFollowUpActions>>;
using EditQRContentResponse =
    QRActionResponse<detail::EditQRContentResponseTag, Widget<QRCodePreviewWithContentCoreActions, EmptyCodable>>;
using EditQRStyleResponse =
    QRActionResponse<detail::EditQRStyleResponseTag, Widget<QRCodePreviewWithContentCoreActions, EmptyCodable>>;
using ExportQRResponse =
    QRActionResponse<detail::ExportQRResponseTag, Widget<QRCodeResultCoreActions, QRCodeResultFollowUpActions>>;
using UpdateQRContentResponse =
    QRActionResponse<detail::UpdateQRContentResponseTag, Widget<QRCodePreviewWithContentCoreActions, EmptyCodable>>;
using UpdateQRStyleResponse = QRActionResponse<detail::UpdateQRStyleResponseTag, UpdateQRStyleWidget>;

// The stored file of an upload.
struct UploadQRFileResponse {
  std::string fileId;
  std::string publicUrl;
  std::string kivUserCoreFileId;
  bool operator==(const UploadQRFileResponse&) const = default;
};
VELK_CODABLE(UploadQRFileResponse);

}  // namespace velk

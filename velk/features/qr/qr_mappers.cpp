/*
 * Turns one query row into the typed response of a QR action. The public mappers at the end pass
 * their own action key to the detail versions, which check the widget state, assemble project and
 * actions, require an action set, decode the typed widget and fill the response. That order
 * settles which error a row with several faults reports. Update style differs: it accepts two
 * states and looks at the state last. Nothing is kept between calls.
 */
#include <velk/features/qr/qr_mappers.hpp>

#include <string>
#include <string_view>

#include <velk/features/qr/qr_builders.hpp>

namespace velk {

namespace {

using PreviewWithContentWidget = Widget<QRCodePreviewWithContentCoreActions, EmptyCodable>;

// Runs before anything is built in the mappers that accept a single state, so a wrong state is
// reported ahead of bad content. A row in the empty preview where content was expected gives
// "widget_state_key: expected qr_code_preview_with_content, got qr_code_preview_no_content".
void checkState(const QrCodeQueryRow& row, QRCodeWidgetState expected) {
  if (row.widgetStateKey == expected) return;
  throw MapperError::unexpectedWidgetState("widget_state_key: expected " + std::string(rawValue(expected)) + ", got " +
                                           std::string(rawValue(row.widgetStateKey)));
}

// Treats "no actions at all" and "actions without a core set" alike. It tests only that the set is
// present; whether it holds each action the widget type needs is found out when buildTypedWidget
// decodes it.
void requireCore(const std::optional<WidgetActionsResult>& actions, QRActionKey action) {
  if (actions && actions->core) return;
  throw MapperError::missingRequiredField(std::string(rawValue(action)) +
                                          " requires core widget actions but none were found");
}

// The counterpart of requireCore for the result state. The action names in the message are fixed
// text and do not follow changes to the follow-up type.
void requireFollowUp(const std::optional<WidgetActionsResult>& actions, QRActionKey action) {
  if (actions && actions->followUp) return;
  throw MapperError::missingRequiredField(
      std::string(rawValue(action)) +
      " requires follow_up widget actions (edit_qr_content, edit_qr_style, export_qr, open_qr_content) but none "
      "were found");
}

// Only the action key varies; the feature key is the same for every QR response.
ActionPerformed performed(QRActionKey action) {
  return ActionPerformed{std::string(rawValue(action)), std::string(QRCodeConstants::featureKey)};
}

// A map with one entry under the fixed QR key. The row's own key is not needed, since
// buildQRCodeMappedData lets through only that key or an empty one. The widget is moved in by
// emplace because an initializer list would copy it.
template <class W>
std::map<std::string, W> widgetsOf(W widget) {
  std::map<std::string, W> widgets;
  widgets.emplace(std::string(rawValue(QRCodeWidgetKey::qrCreateCode)), std::move(widget));
  return widgets;
}

// What every mapper builds before its action-set requirement: the project
// (content, widget key) and the assembled actions.
struct Assembled {
  Project<QRCodeContent> project;
  QRCodeWidgetKey widgetKey;
  // May be empty here; each mapper decides afterwards which set it cannot do without.
  std::optional<WidgetActionsResult> actions;
};

// The mapped data has to come first: buildProject needs its key and content. Content and
// widget-key errors therefore win over those from the steps after it.
Assembled assemble(const QrCodeQueryRow& row) {
  QRCodeMappedData mapped = buildQRCodeMappedData(row);
  std::optional<WidgetActionsResult> actions = buildWidgetActionsFromRow(row);
  Project<QRCodeContent> project = buildProject(row, mapped.widgetKey, mapped.content);
  return Assembled{std::move(project), mapped.widgetKey, std::move(actions)};
}

struct QRCodePreviewWithContentResult {
  Project<QRCodeContent> project;
  QRCodeWidgetKey widgetKey;
  PreviewWithContentWidget widget;
};

// Common to updating content, editing content and editing style, which differ only in response
// type and reported action. Only the core set is required, as the follow-up side of this widget is
// EmptyCodable.
QRCodePreviewWithContentResult buildQRCodePreviewWithContentResult(const QrCodeQueryRow& row, QRActionKey action) {
  checkState(row, QRCodeWidgetState::qrCodePreviewWithContent);
  Assembled assembled = assemble(row);
  requireCore(assembled.actions, action);
  auto widget = buildTypedWidget<QRCodePreviewWithContentCoreActions, EmptyCodable>(row, assembled.actions);
  return QRCodePreviewWithContentResult{std::move(assembled.project), assembled.widgetKey, std::move(widget)};
}

// Response cannot be deduced, so callers name it. It must declare actionPerformed, project and
// widgets in this order, because designated initializers follow declaration order.
template <class Response>
Response previewWithContentResponse(const QrCodeQueryRow& row, QRActionKey action) {
  QRCodePreviewWithContentResult result = buildQRCodePreviewWithContentResult(row, action);
  return Response{
      .actionPerformed = performed(action),
      .project = std::move(result.project),
      .widgets = widgetsOf(std::move(result.widget)),
  };
}

// The result state insists on follow-up actions instead of core ones. A missing core set is not
// tested here, so it is left to the decoding of the widget.
template <class Response, class Core, class FollowUp>
Response resultStateResponse(const QrCodeQueryRow& row, QRActionKey action) {
  checkState(row, QRCodeWidgetState::qrCodeResult);
  Assembled assembled = assemble(row);
  requireFollowUp(assembled.actions, action);
  auto widget = buildTypedWidget<Core, FollowUp>(row, assembled.actions);
  return Response{
      .actionPerformed = performed(action),
      .project = std::move(assembled.project),
      .widgets = widgetsOf(std::move(widget)),
  };
}

}  // namespace

namespace detail {

// The reports key names the action in the response and in the missing-core error. It has no
// influence on the accepted state or the widget type.
InitiateQRCodeResponse mapToInitiateQRCodeResponse(const QrCodeQueryRow& row, QRActionKey reports) {
  checkState(row, QRCodeWidgetState::qrCodePreviewNoContent);
  Assembled assembled = assemble(row);
  requireCore(assembled.actions, reports);
  auto widget = buildTypedWidget<QRCodePreviewNoContentCoreActions, EmptyCodable>(row, assembled.actions);
  return InitiateQRCodeResponse{
      .actionPerformed = performed(reports),
      .project = std::move(assembled.project),
      .widgets = widgetsOf(std::move(widget)),
  };
}

UpdateQRContentResponse mapToUpdateQRContentResponse(const QrCodeQueryRow& row, QRActionKey reports) {
  return previewWithContentResponse<UpdateQRContentResponse>(row, reports);
}

UpdateQRStyleResponse mapToUpdateQRStyleResponse(const QrCodeQueryRow& row, QRActionKey reports) {
  // Update style keeps the widget's state, so it accepts both preview states
  // and checks the state only after everything else.
  Assembled assembled = assemble(row);
  requireCore(assembled.actions, reports);
  // Optional because the state decides which form is built. Each of the three cases either fills
  // it or throws, so it holds a value when it is dereferenced below.
  std::optional<UpdateQRStyleWidget> widget;
  switch (row.widgetStateKey) {
    case QRCodeWidgetState::qrCodePreviewNoContent:
      widget = UpdateQRStyleWidget::previewNoContent(
          buildTypedWidget<QRCodePreviewNoContentCoreActions, EmptyCodable>(row, assembled.actions));
      break;
    case QRCodeWidgetState::qrCodePreviewWithContent:
      widget = UpdateQRStyleWidget::previewWithContent(
          buildTypedWidget<QRCodePreviewWithContentCoreActions, EmptyCodable>(row, assembled.actions));
      break;
    // Reached only once content, project and core actions have passed: a result-state row without
    // core actions reports the missing actions, not its state.
    case QRCodeWidgetState::qrCodeResult:
      throw MapperError::unexpectedWidgetState(
          "widget_state_key: expected qr_code_preview_no_content or qr_code_preview_with_content, got " +
          std::string(rawValue(row.widgetStateKey)));
  }
  return UpdateQRStyleResponse{
      .actionPerformed = performed(reports),
      .project = std::move(assembled.project),
      .widgets = widgetsOf(std::move(*widget)),
  };
}

EditQRContentResponse mapToEditQRContentResponse(const QrCodeQueryRow& row, QRActionKey reports) {
  return previewWithContentResponse<EditQRContentResponse>(row, reports);
}

EditQRStyleResponse mapToEditQRStyleResponse(const QrCodeQueryRow& row, QRActionKey reports) {
  return previewWithContentResponse<EditQRStyleResponse>(row, reports);
}

// Publish and export use the same widget types and differ only in response type and reported
// action.
PublishQRResponse mapToPublishQRResponse(const QrCodeQueryRow& row, QRActionKey reports) {
  return resultStateResponse<PublishQRResponse, QRCodeResultCoreActions, QRCodeResultFollowUpActions>(row, reports);
}

ExportQRResponse mapToExportQRResponse(const QrCodeQueryRow& row, QRActionKey reports) {
  return resultStateResponse<ExportQRResponse, QRCodeResultCoreActions, QRCodeResultFollowUpActions>(row, reports);
}

}  // namespace detail

// The public overloads fix the reported key to the action each one is named for; all checks happen
// in the detail versions.
InitiateQRCodeResponse mapToInitiateQRCodeResponse(const QrCodeQueryRow& row) {
  return detail::mapToInitiateQRCodeResponse(row, QRActionKey::initiateQrCode);
}
UpdateQRContentResponse mapToUpdateQRContentResponse(const QrCodeQueryRow& row) {
  return detail::mapToUpdateQRContentResponse(row, QRActionKey::updateQrContent);
}
UpdateQRStyleResponse mapToUpdateQRStyleResponse(const QrCodeQueryRow& row) {
  return detail::mapToUpdateQRStyleResponse(row, QRActionKey::updateQrStyle);
}
EditQRContentResponse mapToEditQRContentResponse(const QrCodeQueryRow& row) {
  return detail::mapToEditQRContentResponse(row, QRActionKey::editQrContent);
}
EditQRStyleResponse mapToEditQRStyleResponse(const QrCodeQueryRow& row) {
  return detail::mapToEditQRStyleResponse(row, QRActionKey::editQrStyle);
}
PublishQRResponse mapToPublishQRResponse(const QrCodeQueryRow& row) {
  return detail::mapToPublishQRResponse(row, QRActionKey::publishQr);
}
ExportQRResponse mapToExportQRResponse(const QrCodeQueryRow& row) {
  return detail::mapToExportQRResponse(row, QRActionKey::exportQr);
}

}  // namespace velk

/*
 * Builds the content of a QR code message from its query row and wraps it for the response. The
 * parameters column is parsed once and feeds both payload and style, while analytics come from
 * their own column or a default. The finished content is then placed in a project with a single
 * message.
 */
#include <velk/features/qr/qr_builders.hpp>

#include <velk/core/clock.hpp>

namespace velk {

namespace {

QRAnalytics defaultAnalytics() {
  // One clock reading serves as both start and end, so the default range has zero length.
  const std::string now = internetDateTime(Clock::now());
  return QRAnalytics{
      .data = {},
      .dateRange = QRAnalyticsDateRange{.start = now, .end = now},
      .granularity = QRAnalyticsGranularity::hour,
      .totalScans = 0,
  };
}

QRAnalytics analyticsOf(const QrCodeQueryRow& row) {
  if (auto analytics = decodeJsonColumn<QRAnalytics>(row.analyticsJson)) return std::move(*analytics);
  return defaultAnalytics();
}

}  // namespace

QRCodeMappedData buildQRCodeMappedData(const QrCodeQueryRow& row) {
  const QRParameterMap params = parseParametersJson(row.parametersJson);
  QRCodeContent content = buildQRCodeContent(row, params);
  // An empty widget key is accepted and treated as qrCreateCode; any other text that differs from
  // that key's raw value throws. The content is built first, so a failure there surfaces before
  // this check.
  if (!row.widgetKey.empty() && row.widgetKey != rawValue(QRCodeWidgetKey::qrCreateCode)) {
    throw MapperError::invalidFieldType("widget_key: unrecognized value '" + row.widgetKey + "'");
  }
  return QRCodeMappedData{std::move(content), QRCodeWidgetKey::qrCreateCode};
}

QRCodeContent buildQRCodeContent(const QrCodeQueryRow& row, const QRParameterMap& params) {
  QRPayload payload = mapToQrPayload(row, params);
  return QRCodeContent{
      .id = row.qrCodeMessageId,
      .qrPayload = std::move(payload),
      .qrStyle = mapToQrStyle(params),
      .qrAnalytics = analyticsOf(row),
  };
}

Project<QRCodeContent> buildProject(const QrCodeQueryRow& row, QRCodeWidgetKey widgetKey,
                                    const QRCodeContent& content) {
  return projectWithOneMessage(row, rawValue(widgetKey), content);
}

namespace detail {

std::string encodeQRWidgetPayload(const QrCodeQueryRow& row, const std::optional<WidgetActionsResult>& widgetActions) {
  return encodeWidgetPayload(rawValue(row.widgetStateKey), row.messageId, widgetActions);
}

}  // namespace detail

}  // namespace velk

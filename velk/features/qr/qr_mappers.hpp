#pragma once

// The QR mappers (the road table in qr_local_queries.cpp names them): each turns one QrCodeQueryRow, decoded from the
// result of its action's SQL text, into the response the back end would send
// for that action, or throws MapperError (state, widget key, payload and
// missing actions) or the JSON reader's DecodingError (an action set that
// lacks one of its actions).

#include <velk/features/qr/qr_constants.hpp>
#include <velk/features/qr/qr_query_row.hpp>
#include <velk/features/qr/qr_responses.hpp>

namespace velk {

// Row state "qr_code_preview_no_content"; requires core actions.
InitiateQRCodeResponse mapToInitiateQRCodeResponse(const QrCodeQueryRow& row);
// Row state "qr_code_preview_with_content"; requires core actions.
UpdateQRContentResponse mapToUpdateQRContentResponse(const QrCodeQueryRow& row);
// Either preview state, checked last (after content, widget key and core
// actions); the widget type follows the row's state.
UpdateQRStyleResponse mapToUpdateQRStyleResponse(const QrCodeQueryRow& row);
// Row state "qr_code_preview_with_content"; requires core actions.
EditQRContentResponse mapToEditQRContentResponse(const QrCodeQueryRow& row);
// Row state "qr_code_preview_with_content"; requires core actions.
EditQRStyleResponse mapToEditQRStyleResponse(const QrCodeQueryRow& row);
// Row state "qr_code_result"; requires follow-up actions.
PublishQRResponse mapToPublishQRResponse(const QrCodeQueryRow& row);
// Row state "qr_code_result"; requires follow-up actions.
ExportQRResponse mapToExportQRResponse(const QrCodeQueryRow& row);

namespace detail {
// The mapper families the local road table names: each is the mapper of its
// name, answering for the action key it is given.
InitiateQRCodeResponse mapToInitiateQRCodeResponse(const QrCodeQueryRow& row, QRActionKey reports);
UpdateQRContentResponse mapToUpdateQRContentResponse(const QrCodeQueryRow& row, QRActionKey reports);
UpdateQRStyleResponse mapToUpdateQRStyleResponse(const QrCodeQueryRow& row, QRActionKey reports);
EditQRContentResponse mapToEditQRContentResponse(const QrCodeQueryRow& row, QRActionKey reports);
EditQRStyleResponse mapToEditQRStyleResponse(const QrCodeQueryRow& row, QRActionKey reports);
PublishQRResponse mapToPublishQRResponse(const QrCodeQueryRow& row, QRActionKey reports);
ExportQRResponse mapToExportQRResponse(const QrCodeQueryRow& row, QRActionKey reports);
}  // namespace detail

}  // namespace velk

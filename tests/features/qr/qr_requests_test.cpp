/*
 * Checks the JSON envelope shared by the QR action requests: an action key, a widget state from a
 * closed set, a thread id, a message id and, for all but publishing, a parameters object. One
 * template helper builds the envelope text around a given parameters body and runs the same
 * round-trip and failure checks for each request type. Further tests cover errors raised inside
 * the parameters, which keep their path below that key, and the export parameters on their own.
 * Several failure rows break more than one rule at once, so the expected error also fixes the
 * order in which members are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <velk/features/qr/qr_requests.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectFailures;
using testing::expectRoundTrip;
using Kind = DecodingError::Kind;

// Requests of one shape stay types of their own.
static_assert(!std::is_same_v<UpdateQRContentRequest, EditQRContentRequest>);
static_assert(!std::is_same_v<UpdateQRStyleRequest, EditQRStyleRequest>);
// The upload request carries bytes and has no JSON form.
static_assert(!detail::AdlEncodable<UploadQRFileRequest> && !detail::AdlDecodable<UploadQRFileRequest>);

// The state is an enum here, so decoding refuses a text outside its set, while the action key is a
// plain string that takes whatever it is given.
TEST(PublishQRRequest, FourKeysAndAClosedState) {
  PublishQRRequest request{.featureActionKey = std::string(rawValue(QRActionKey::publishQr)),
                           .widgetState = QRCodeWidgetState::qrCodePreviewWithContent,
                           .threadId = "t1",
                           .messageId = "m1"};
  // This one text serves both directions and is also the expected result after extra members are
  // dropped, so its key order must match the encoder's.
  const char* written =
      R"({"feature_action_key":"publish_qr","widget_state":"qr_code_preview_with_content","thread_id":"t1",)"
      R"("message_id":"m1"})";
  EXPECT_EQ(encode(request), written);
  EXPECT_EQ(decode<PublishQRRequest>(written), request);
  // Members the request does not have are read past and lost.
  EXPECT_EQ(encode(decode<PublishQRRequest>(
                R"({"parameters":{"a":1},"feature_key":"create_qr_code","feature_action_key":"publish_qr",)"
                R"("widget_state":"qr_code_preview_with_content","thread_id":"t1","message_id":"m1"})")),
            written);

  // The first bad state differs from a valid one only by the missing "with", and the second only
  // by letter case. The row holding just widget_state "x" has an invalid state too, but reports
  // feature_action_key because that member is read first.
  expectFailures<PublishQRRequest>({
      {R"({"feature_action_key":"publish_qr","widget_state":"qr_code_preview_content","thread_id":"t",)"
       R"("message_id":"m"})",
       Kind::dataCorrupted, "widget_state"},
      {R"({"feature_action_key":"publish_qr","widget_state":"QR_CODE_RESULT","thread_id":"t","message_id":"m"})",
       Kind::dataCorrupted, "widget_state"},
      {R"({"feature_action_key":"publish_qr","widget_state":"","thread_id":"t","message_id":"m"})", Kind::dataCorrupted,
       "widget_state", "Cannot initialize QRCodeWidgetState from invalid String value "},
      {R"({"widget_state":"x"})", Kind::keyNotFound, "feature_action_key"},
      {R"({"feature_action_key":"publish_qr","widget_state":"qr_code_result","thread_id":"t","message_id":null})",
       Kind::valueNotFound, "message_id"},
  });
}

// Each request with parameters, with a valid "parameters" body.
template <class Request>
void checkActionRequest(const char* actionKey, const char* parameters) {
  // The five request types run through the same assertions, so the action key in the trace tells
  // which call failed.
  SCOPED_TRACE(actionKey);
  // The object is left open on purpose: each use below appends its own members and the closing
  // brace. Closing it here would make every text built from it invalid.
  const std::string head = std::string(R"({"feature_action_key":")") + actionKey +
                           R"(","widget_state":"qr_code_result","thread_id":"t1","message_id":"m1")";
  // The parameters body is compared as text, so callers must pass it in the order the encoder
  // writes, such as style_type before ai_instructions.
  expectRoundTrip<Request>(head + R"(,"parameters":)" + parameters + "}");
  // "feature_key" is not a member of a QR request.
  EXPECT_EQ(encode(decode<Request>(head + R"(,"feature_key":"create_qr_code","parameters":)" + parameters + "}")),
            head + R"(,"parameters":)" + parameters + "}");
  // The strings joined here are temporaries that live until the end of the full expression, so
  // their c_str() pointers stay valid for the whole call but must not be kept beyond it. The third
  // row lacks thread_id and message_id yet fails on widget_state, and the fourth lacks parameters
  // yet fails on message_id, which shows that reading follows the written order.
  expectFailures<Request>({
      {(head + "}").c_str(), Kind::keyNotFound, "parameters"},
      {(head + R"(,"parameters":null})").c_str(), Kind::valueNotFound, "parameters"},
      {R"({"feature_action_key":"k","widget_state":"Qr_code_result","parameters":{}})", Kind::dataCorrupted,
       "widget_state"},
      {R"({"feature_action_key":"k","widget_state":"qr_code_result","thread_id":"t"})", Kind::keyNotFound,
       "message_id"},
  });
}

TEST(QRActionRequests, FiveFieldsInOrderParametersRequired) {
  // The update and edit requests for content take the same parameters, so one body serves both
  // calls.
  const char* content = R"({"code_content_type":"url","code_content_value":"https://example.org"})";
  checkActionRequest<UpdateQRContentRequest>("update_qr_content", content);
  checkActionRequest<EditQRContentRequest>("edit_qr_content", content);
  checkActionRequest<UpdateQRStyleRequest>("update_qr_style", R"({"template_key":"t1"})");
  checkActionRequest<EditQRStyleRequest>("edit_qr_style", R"({"style_type":"ai","ai_instructions":"neon"})");
  // Size and transparency are JSON strings even when they look like a number or a flag, so "1024"
  // and "1" come back with their quotes.
  checkActionRequest<ExportQRRequest>("export_qr",
                                      R"({"export_format":"png","export_size":"1024","transparent_background":"1"})");

  // The parameters' own errors carry the path beneath "parameters".
  expectFailures<EditQRStyleRequest>({
      {R"({"feature_action_key":"edit_qr_style","widget_state":"qr_code_result","thread_id":"t","message_id":"m",)"
       R"("parameters":{"style_type":"retro"}})",
       Kind::dataCorrupted, "parameters.style_type", "Unknown style_type: retro"},
  });
  // An sms value has to be an object, so the string "hi" fails at the value key and not at the
  // type key, with parameters in front of the path.
  expectFailures<UpdateQRContentRequest>({
      {R"({"feature_action_key":"k","widget_state":"qr_code_result","thread_id":"t","message_id":"m",)"
       R"("parameters":{"code_content_type":"sms","code_content_value":"hi"}})",
       Kind::typeMismatch, "parameters.code_content_value"},
  });

  // Builds the request in code instead of decoding it, which checks that the enum is written as
  // its text and that the factory's style type appears although it is not passed here. Of the five
  // style arguments only the second is set, and it becomes background_color.
  UpdateQRStyleRequest request{.featureActionKey = "update_qr_style",
                               .widgetState = QRCodeWidgetState::qrCodePreviewNoContent,
                               .threadId = "t",
                               .messageId = "m",
                               .parameters = StyleRequestParameters::standard(StandardStyleRequestParameters::make(
                                   std::nullopt, "#FFFFFF", std::nullopt, std::nullopt, std::nullopt))};
  EXPECT_EQ(encode(request),
            R"({"feature_action_key":"update_qr_style","widget_state":"qr_code_preview_no_content","thread_id":"t",)"
            R"("message_id":"m","parameters":{"style_type":"standard","background_color":"#FFFFFF"}})");
}

TEST(ExportQRRequestParameters, TransparentBackgroundIsAnOptionalText) {
  expectRoundTrip<ExportQRRequestParameters>(R"({"export_format":"svg","export_size":"512"})");
  expectRoundTrip<ExportQRRequestParameters>(
      R"({"export_format":"svg","export_size":"512","transparent_background":"true"})");
  // The keys arrive in reverse and leave in fixed order, and the null background is dropped
  // instead of being written back as null.
  EXPECT_EQ(encode(decode<ExportQRRequestParameters>(
                R"({"transparent_background":null,"export_size":"512","export_format":"svg"})")),
            R"({"export_format":"svg","export_size":"512"})");
  // A JSON true is refused where the text "true" is accepted, since nothing converts between the
  // two. Format and size have no default, so leaving out either one fails.
  expectFailures<ExportQRRequestParameters>({
      {R"({"export_format":"svg","export_size":"512","transparent_background":true})", Kind::typeMismatch,
       "transparent_background"},
      {R"({"export_format":"svg"})", Kind::keyNotFound, "export_size"},
      {R"({"export_size":"512"})", Kind::keyNotFound, "export_format"},
  });
}

}  // namespace
}  // namespace velk

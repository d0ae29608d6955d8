#include "allocation/first_calls.hpp"

#include <string>
#include <utility>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/core/text.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/qr/qr_local_queries.hpp>
#include <velk/features/qr/qr_mappers.hpp>
#include <velk/features/qr/qr_options.hpp>

#include "support/allocation/reservation_error.hpp"

namespace velk::testing::first_calls {
namespace {

AnyCodableValue sample(const char* text) {
  return AnyCodableValue::array({AnyCodableValue::int_(1), AnyCodableValue::string(text)});
}

// What the calls read is made when the program (or the shared library) is
// loaded, from moved parts only: copying a record with nested children is
// itself one of the calls.
ContentTypeOption option(const char* key, std::vector<ContentTypeOption> children = {}) {
  ContentTypeOption made{key, std::nullopt, "string", std::nullopt, key, false, std::nullopt};
  if (!children.empty()) made.values = NestedList<ContentTypeOption>(std::move(children));
  return made;
}
std::vector<ContentTypeOption> list(ContentTypeOption a, ContentTypeOption b) {
  std::vector<ContentTypeOption> both;
  both.push_back(std::move(a));
  both.push_back(std::move(b));
  return both;
}
// Content kinds with fields and a choice below a field; `leaf` names the
// deepest option.
ContentTypeOption contentOptions(const char* leaf) {
  return option(
      "code_content_type",
      list(option("url", list(option("url", list(option("scheme", list(option(leaf), option("http"))), option("port"))),
                              option("label"))),
           option("text", list(option("body"), option("title")))));
}
const ContentTypeOption kOptions = contentOptions("https");
const ContentTypeOption kSameOptions = contentOptions("https");
const ContentTypeOption kOtherOptions = contentOptions("ftp");

// A new code's row whose content and style actions each take a parameter
// tree.
QrCodeQueryRow qrRow() {
  QrCodeQueryRow row;
  row.projectId = "proj-1";
  row.threadId = "thread-1";
  row.messageId = "msg-1";
  row.widgetKey = "qr_create_code";
  row.qrCodeMessageId = "qr-1";
  row.thumbnailFileId = "thumb-1";
  row.widgetStateKey = QRCodeWidgetState::qrCodePreviewNoContent;
  row.paramTreeJson = R"([
    {"id":"cct","key":"code_content_type","type":"select","depth":0,"field_order":1},
    {"id":"k-file","key":"file","type":"option","parent_id":"cct","field_order":2,"depth":1},
    {"id":"k-url","key":"url","type":"option","parent_id":"cct","field_order":1,"depth":1},
    {"id":"f-url","key":"url","type":"string","value":"https://","parent_id":"k-url","depth":2},
    {"id":"f-scheme","key":"scheme","type":"select","parent_id":"f-url","depth":3},
    {"id":"st","key":"style_type","type":"group","depth":0},
    {"id":"std","key":"style_type_standard","type":"group","parent_id":"st","depth":1},
    {"id":"cc","key":"code_color","type":"group","parent_id":"std","depth":2},
    {"id":"cc-1","key":"plain","type":"color","parent_id":"cc","depth":3}])";
  row.widgetActionsJson = R"([{"action_key":"update_qr_content","action_type":"CORE","feature_key":"create_qr_code",)"
                          R"("feature_action_id":"fa-1","param_links":[{"parameter_id":"cct","is_required":true}]},)"
                          R"({"action_key":"update_qr_style","action_type":"CORE","feature_key":"create_qr_code",)"
                          R"("feature_action_id":"fa-2","param_links":[{"parameter_id":"st","is_required":false}]}])";
  return row;
}
const QrCodeQueryRow kQrRow = qrRow();

// The keys of a list of options.
std::vector<std::string> keysOf(const std::vector<ContentTypeOption>& options) {
  std::vector<std::string> keys;
  for (const ContentTypeOption& o : options) keys.push_back(o.key);
  return keys;
}

bool rightQrAnswer(const InitiateQRCodeResponse& response) {
  const auto& widget = response.widgets.at("qr_create_code");
  const auto& content = widget.actions.core->updateQrContent.parameters.codeContentType;
  if (!content || keysOf(content->values) != std::vector<std::string>{"url", "file"}) return false;
  const ContentTypeOption& url = content->values[0];
  return url.values && keysOf(*url.values) == std::vector<std::string>{"url"} && (*url.values)[0].values &&
         keysOf(*(*url.values)[0].values) == std::vector<std::string>{"scheme"} &&
         widget.actions.core->updateQrStyle.parameters.styleType;
}

// Each call reaches simdjson: the reader's parse; the writer's and the link
// reader's UTF-8 check, which a text that is not plain ASCII takes. A text
// longer than the encoder's inline buffer takes the thread's writer buffer.
// The mapper decodes its row's JSON columns and builds parameter trees; a
// copy and a comparison of nested options work through the lists of their
// nested records. A named feature key makes the key it stands for, once in
// the process.
const FirstCall kCalls[] = {
    {"decode", [] { return decode<AnyCodableValue>(R"([1,"a"])") == sample("a"); }},
    {"encode", [] { return encode(sample("\u00e9")) == "[1,\"\u00e9\"]"; }},
    {"encode_long",
     [] {
       const std::string text(3 * 4096, 'x');  // the inline buffer holds 4096 bytes
       return encode(text) == "\"" + text + "\"";
     }},
    {"read_link",
     [] {
       return readLink("https://example.com/%C3%A9?q=1") == LinkComponents{"/\u00e9", {{"q", "1"}}};
     }},
    {"qr_mapper", [] { return rightQrAnswer(mapToInitiateQRCodeResponse(kQrRow)); }},
    {"copy_nested",
     [] {
       const ContentTypeOption copy = kOptions;
       return copy == kSameOptions;
     }},
    {"compare_nested", [] { return kOptions == kSameOptions && !(kOptions == kOtherOptions); }},
    {"named_key",
     [] {
       // A named key's own AllFeatureKey is made on its first use, and
       // written as any key.
       const AllFeatureKey& key = AllFeatureKey::aiChat;
       return &key == &AllFeatureKey::allCases()[9] && encode(key) == "\"ai_chat_standard\"";
     }},
    {"dispatch",
     [] {
       const SQLBinding& binding =
           getSQLQueryAndMapper(QRCodeWidgetState::qrCodePreviewNoContent, QRActionKey::initiateQrCode);
       return binding.mapper != nullptr && binding.query.find("?1") != std::string::npos;
     }},
};

bool isReservation(const std::exception& e) {
  const auto* decoding = dynamic_cast<const DecodingError*>(&e);
  return decoding && allocation::isReservationError(*decoding);
}

const FirstCalls kFirstCalls{kCalls, sizeof kCalls / sizeof kCalls[0], releaseParserMemory, isReservation};

}  // namespace
}  // namespace velk::testing::first_calls

const velk::testing::first_calls::FirstCalls* velkFirstCalls() { return &velk::testing::first_calls::kFirstCalls; }

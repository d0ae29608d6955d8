/*
 * Maps the parameters of the QR update and edit requests to and from JSON. Records whose JSON
 * matches their struct use field tables; the two whose JSON does not are written by hand. Style
 * decoding first finds out which of the three records the object holds, then hands the same object
 * to that record's own decoder, and encoding goes the other way through the variant.
 */
#include <velk/features/qr/qr_request_parameters.hpp>

namespace velk {

void velkDecode(const Decoder& d, UpdateContentRequestParameters& out) {
  out.codeContent = d.as<QRPayload::QRCodeContent>();
  out.customAnalytics = d.decodeIfPresent<CustomAnalytics>("custom_analytics");
}

void velkEncode(Encoder& e, const UpdateContentRequestParameters& value) {
  e.beginObject();
  // Writes bare members into the object opened above. Encoding the content as a value would nest
  // it, and the decoder, which reads it from the top level, would not find it.
  detail::encodeQRCodeContentMembers(e, value.codeContent);
  e.fieldIfPresent("custom_analytics", value.customAnalytics);
  e.endObject();
}

VELK_RECORD(AIStyleRequestParameters, required("style_type", &AIStyleRequestParameters::styleType),
            required("ai_instructions", &AIStyleRequestParameters::aiInstructions))

VELK_RECORD(StandardStyleRequestParameters, required("style_type", &StandardStyleRequestParameters::styleType),
            optional("code_color", &StandardStyleRequestParameters::codeColor),
            optional("background_color", &StandardStyleRequestParameters::backgroundColor),
            optional("eye_form", &StandardStyleRequestParameters::eyeForm),
            optional("shape_form", &StandardStyleRequestParameters::shapeForm),
            optional("logo_image_file_id", &StandardStyleRequestParameters::logoImageFileId))

VELK_RECORD(TemplateStyleRequestParameters, required("template_key", &TemplateStyleRequestParameters::templateKey))

void velkDecode(const Decoder& d, StyleRequestParameters& out) {
  d.requireObject();
  // A template key wins over any style type beside it, even when it is null.
  if (d.contains("template_key")) {
    // {"template_key": "t1", "style_type": "ai"} becomes a template style; the style type is
    // dropped and not written back.
    out = StyleRequestParameters::template_(
        TemplateStyleRequestParameters{.templateKey = d.decode<std::string>("template_key")});
    return;
  }
  std::string styleType = d.decode<std::string>("style_type");
  if (styleType == "ai") {
    out = StyleRequestParameters::ai(d.as<AIStyleRequestParameters>());
  } else if (styleType == "standard") {
    out = StyleRequestParameters::standard(d.as<StandardStyleRequestParameters>());
  } else {
    // Fails on the member, not on the whole object. The match is exact, so "AI" ends here too.
    d.member("style_type")->fail(DecodingError::Kind::dataCorrupted, "Unknown style_type: " + styleType);
  }
}

void velkEncode(Encoder& e, const StyleRequestParameters& value) {
  std::visit([&](const auto& parameters) { e.value(parameters); }, value.value);
}

}  // namespace velk

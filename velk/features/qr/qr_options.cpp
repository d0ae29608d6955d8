/*
 * Binds the QR option records to their JSON keys, with a list of fields per record that names each
 * key and says whether it must be present. Plain records get their list from a macro, the tagged
 * leaf and list families from function templates, and ContentTypeOption from a nested reader and
 * writer because it contains itself. Decoding a parameter record works down through groups and
 * lists to the leaves, and encoding takes the same path. The header only declares the templates,
 * so their bodies are instantiated here for the public aliases.
 */
#include <velk/features/qr/qr_options.hpp>

namespace velk {

// The leaves write their label last, after "required" (and after "values"
// for the content-kind leaf), although it is not their last field.
VELK_RECORD_FIELDS(ContentTypeOption, required("key", &ContentTypeOption::key),
                   optional("icon", &ContentTypeOption::icon), required("type", &ContentTypeOption::type),
                   optional("value", &ContentTypeOption::value), required("required", &ContentTypeOption::required),
                   optional("values", &ContentTypeOption::values),
                   required("display_name", &ContentTypeOption::displayName))

// The children nest to any depth: they are read and written from a stack of
// open options on the heap.
static const auto& contentTypeOptionFields() { return velkFieldsOf(std::type_identity<ContentTypeOption>{}); }
// Handles one option for the nested reader. It uses the same field list as the writer below, so a
// key changed in that list changes for both directions and at every depth.
static void readContentTypeOption(detail::NestedReader<ContentTypeOption>& reader, const Decoder& d,
                                  ContentTypeOption& out) {
  reader.open(d, out, contentTypeOptionFields());
}
static void writeContentTypeOption(detail::NestedWriter<ContentTypeOption>& writer, Encoder& e,
                                   const ContentTypeOption& value) {
  writer.open(e, value, contentTypeOptionFields());
}
// Joins the field list and the two callbacks into the codec of ContentTypeOption.
// VELK_RECORD_FIELDS above supplies only the list, which is why this second step is needed.
VELK_NESTED_RECORD_WITH_FIELDS(ContentTypeOption, ContentTypeOption, contentTypeOptionFields(), readContentTypeOption,
                               writeContentTypeOption)

template <class Tag>
static const auto& leafOptionFields() {
  using R = QRLeafOption<Tag>;
  using namespace keys;
  // Built once per Tag on the first call and then shared by reference, so decoding a long list
  // does not rebuild it. The order here, not the member order of the struct, puts "display_name"
  // after "required".
  static const auto fields = std::make_tuple(
      required("key", &R::key), optional("icon", &R::icon), required("type", &R::type), optional("value", &R::value),
      required("required", &R::required), required("display_name", &R::displayName));
  return fields;
}

template <class Tag>
void velkDecode(const Decoder& d, QRLeafOption<Tag>& out) {
  detail::decodeRecord(d, out, leafOptionFields<Tag>());
}
template <class Tag>
void velkEncode(Encoder& e, const QRLeafOption<Tag>& value) {
  detail::encodeRecord(e, value, leafOptionFields<Tag>());
}

template <class Tag>
static const auto& presetOptionFields() {
  using R = QRPresetOption<Tag>;
  using namespace keys;
  // Differs from leafOptionFields in that "icon" and "value" are required, matching the plain
  // strings of QRPresetOption. A colour without "value" therefore fails to decode, while an
  // analytics option without it is read.
  static const auto fields = std::make_tuple(
      required("key", &R::key), required("icon", &R::icon), required("type", &R::type), required("value", &R::value),
      required("required", &R::required), required("display_name", &R::displayName));
  return fields;
}

template <class Tag>
void velkDecode(const Decoder& d, QRPresetOption<Tag>& out) {
  detail::decodeRecord(d, out, presetOptionFields<Tag>());
}
template <class Tag>
void velkEncode(Encoder& e, const QRPresetOption<Tag>& value) {
  detail::encodeRecord(e, value, presetOptionFields<Tag>());
}

template <class Tag, class Values>
void velkDecode(const Decoder& d, QRRequiredOptionValues<Tag, Values>& out) {
  using R = QRRequiredOptionValues<Tag, Values>;
  // The encoder below holds its own copy of this list, so a change to the key or its presence rule
  // has to be made in both.
  static const auto fields = std::make_tuple(keys::required("values", &R::values));
  detail::decodeRecord(d, out, fields);
}
template <class Tag, class Values>
void velkEncode(Encoder& e, const QRRequiredOptionValues<Tag, Values>& value) {
  using R = QRRequiredOptionValues<Tag, Values>;
  static const auto fields = std::make_tuple(keys::required("values", &R::values));
  detail::encodeRecord(e, value, fields);
}

template <class Tag, class Values>
void velkDecode(const Decoder& d, QROptionValues<Tag, Values>& out) {
  using R = QROptionValues<Tag, Values>;
  // An object without "values" is accepted here and leaves the member empty, where
  // QRRequiredOptionValues would fail on the same input. An absent list and a present but empty
  // one are different values and compare unequal.
  static const auto fields = std::make_tuple(keys::optional("values", &R::values));
  detail::decodeRecord(d, out, fields);
}
template <class Tag, class Values>
void velkEncode(Encoder& e, const QROptionValues<Tag, Values>& value) {
  using R = QROptionValues<Tag, Values>;
  static const auto fields = std::make_tuple(keys::optional("values", &R::values));
  detail::encodeRecord(e, value, fields);
}

// Leaves off the final semicolon so that each use supplies it. The template arguments are deduced
// from the parameter type, which lets an alias be passed as Type.
#define VELK_QR_INSTANTIATE(Type)                        \
  template void velkDecode(const Decoder& d, Type& out); \
  template void velkEncode(Encoder& e, const Type& value)

// Each alias has its own tag and so is a type of its own, even where the shape is shared, as with
// EyeFormOptions and ShapeFormOptions. A new alias needs a line here, or code in other source
// files that reads or writes it will not link.
VELK_QR_INSTANTIATE(AnalyticsOption);
VELK_QR_INSTANTIATE(AIInstructionOption);
VELK_QR_INSTANTIATE(ColorOption);
VELK_QR_INSTANTIATE(SelectOption);
VELK_QR_INSTANTIATE(LogoOption);
VELK_QR_INSTANTIATE(QRCodeContentTypeOptions);
VELK_QR_INSTANTIATE(CustomAnalyticsOptions);
VELK_QR_INSTANTIATE(ColorOptions);
VELK_QR_INSTANTIATE(EyeFormOptions);
VELK_QR_INSTANTIATE(ShapeFormOptions);
VELK_QR_INSTANTIATE(LogoImageOptions);
VELK_QR_INSTANTIATE(AIStyleOptions);
VELK_QR_INSTANTIATE(ExportFormatOptions);
VELK_QR_INSTANTIATE(ExportSizeOptions);
VELK_QR_INSTANTIATE(TransparentBackgroundOptions);
VELK_QR_INSTANTIATE(StandardStyleOptions);
VELK_QR_INSTANTIATE(StyleTypeOptions);

#undef VELK_QR_INSTANTIATE

// From here on the records are plain structs. As an example of how they nest, a standard code
// colour list is reached through the keys "style_type", "values", "standard", "values",
// "code_color", "values" from StyleParameters. The member template_ has its underscore because
// "template" is a C++ keyword; the JSON key has none.
VELK_RECORD(ExportOption, required("key", &ExportOption::key), required("type", &ExportOption::type),
            optional("value", &ExportOption::value), required("display_name", &ExportOption::displayName))

VELK_RECORD(TemplateOption, required("key", &TemplateOption::key), required("image_id", &TemplateOption::imageId))

VELK_RECORD(TemplateOptions, optional("value", &TemplateOptions::value))

VELK_RECORD(StandardStyleValues, optional("code_color", &StandardStyleValues::codeColor),
            optional("background_color", &StandardStyleValues::backgroundColor),
            optional("eye_form", &StandardStyleValues::eyeForm),
            optional("shape_form", &StandardStyleValues::shapeForm),
            optional("logo_image", &StandardStyleValues::logoImage))

VELK_RECORD(StyleTypeValues, optional("standard", &StyleTypeValues::standard), optional("ai", &StyleTypeValues::ai))

VELK_RECORD(ContentParameters, optional("code_content_type", &ContentParameters::codeContentType),
            optional("custom_analytics", &ContentParameters::customAnalytics))

VELK_RECORD(StyleParameters, optional("template", &StyleParameters::template_),
            optional("style_type", &StyleParameters::styleType))

VELK_RECORD(ExportParameters, optional("export_format", &ExportParameters::exportFormat),
            optional("export_size", &ExportParameters::exportSize),
            optional("transparent_background", &ExportParameters::transparentBackground))

}  // namespace velk

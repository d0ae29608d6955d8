#pragma once

// Descriptors of the options that the QR content, style and export actions
// offer: a parameter record per kind of action, group and list records
// beneath it, and option leaves. They only describe what may be chosen; the
// user's choices travel in the request parameter records.
//
// Records of the same shape (the leaves with optional icon and value, the
// leaves with required ones, and the lists) share one class template each,
// told apart by a tag so that every public name stays a type of its own.

#include <optional>
#include <string>
#include <vector>

#include <velk/core/record.hpp>
#include <velk/envelope/nested_records.hpp>

namespace velk {

namespace detail {
struct AnalyticsOptionTag;
struct AIInstructionOptionTag;
struct ColorOptionTag;
struct SelectOptionTag;
struct LogoOptionTag;
struct QRCodeContentTypeOptionsTag;
struct CustomAnalyticsOptionsTag;
struct ColorOptionsTag;
struct EyeFormOptionsTag;
struct ShapeFormOptionsTag;
struct LogoImageOptionsTag;
struct AIStyleOptionsTag;
struct ExportFormatOptionsTag;
struct ExportSizeOptionsTag;
struct TransparentBackgroundOptionsTag;
struct StandardStyleOptionsTag;
struct StyleTypeOptionsTag;
}  // namespace detail

// One content kind or one input field of a content kind; its children (for
// example the input fields of a kind) may nest to any depth. The label is
// written last: "key", "icon", "type", "value", "required", "values",
// "display_name". Reading, writing, copying and destroying take no stack
// frame per level of children.
struct ContentTypeOption {
  std::string key;
  std::optional<std::string> icon;
  std::string type;
  std::optional<std::string> value;
  std::string displayName;
  bool required = false;
  std::optional<NestedList<ContentTypeOption>> values;
  bool operator==(const ContentTypeOption&) const = default;
};
VELK_CODABLE(ContentTypeOption);

// A leaf whose icon and value may be absent; keys "key", "icon", "type",
// "value", "required", "display_name".
template <class Tag>
struct QRLeafOption {
  std::string key;
  std::optional<std::string> icon;
  std::string type;
  std::optional<std::string> value;
  std::string displayName;
  bool required = false;
  bool operator==(const QRLeafOption&) const = default;
};
template <class Tag>
void velkDecode(const Decoder& d, QRLeafOption<Tag>& out);
template <class Tag>
void velkEncode(Encoder& e, const QRLeafOption<Tag>& value);

// A leaf whose icon and value are required; same keys as QRLeafOption.
template <class Tag>
struct QRPresetOption {
  std::string key;
  std::string icon;
  std::string type;
  std::string value;
  std::string displayName;
  bool required = false;
  bool operator==(const QRPresetOption&) const = default;
};
template <class Tag>
void velkDecode(const Decoder& d, QRPresetOption<Tag>& out);
template <class Tag>
void velkEncode(Encoder& e, const QRPresetOption<Tag>& value);

using AnalyticsOption = QRLeafOption<detail::AnalyticsOptionTag>;
using AIInstructionOption = QRLeafOption<detail::AIInstructionOptionTag>;
using ColorOption = QRPresetOption<detail::ColorOptionTag>;
using SelectOption = QRPresetOption<detail::SelectOptionTag>;
using LogoOption = QRPresetOption<detail::LogoOptionTag>;

// One export format, size or background choice; keys "key", "type", "value",
// "display_name".
struct ExportOption {
  std::string key;
  std::string displayName;
  std::string type;
  std::optional<std::string> value;
  bool operator==(const ExportOption&) const = default;
};
VELK_CODABLE(ExportOption);

// One style template.
struct TemplateOption {
  std::string key;
  std::string imageId;
  bool operator==(const TemplateOption&) const = default;
};
VELK_CODABLE(TemplateOption);

// A record whose one member "values" must be present.
template <class Tag, class Values>
struct QRRequiredOptionValues {
  Values values;
  bool operator==(const QRRequiredOptionValues&) const = default;
};
template <class Tag, class Values>
void velkDecode(const Decoder& d, QRRequiredOptionValues<Tag, Values>& out);
template <class Tag, class Values>
void velkEncode(Encoder& e, const QRRequiredOptionValues<Tag, Values>& value);

// A record whose one member "values" may be absent.
template <class Tag, class Values>
struct QROptionValues {
  std::optional<Values> values;
  bool operator==(const QROptionValues&) const = default;
};
template <class Tag, class Values>
void velkDecode(const Decoder& d, QROptionValues<Tag, Values>& out);
template <class Tag, class Values>
void velkEncode(Encoder& e, const QROptionValues<Tag, Values>& value);

using QRCodeContentTypeOptions =
    QRRequiredOptionValues<detail::QRCodeContentTypeOptionsTag, std::vector<ContentTypeOption>>;
using CustomAnalyticsOptions = QRRequiredOptionValues<detail::CustomAnalyticsOptionsTag, std::vector<AnalyticsOption>>;
using ColorOptions = QROptionValues<detail::ColorOptionsTag, std::vector<ColorOption>>;
using EyeFormOptions = QROptionValues<detail::EyeFormOptionsTag, std::vector<SelectOption>>;
using ShapeFormOptions = QROptionValues<detail::ShapeFormOptionsTag, std::vector<SelectOption>>;
using LogoImageOptions = QROptionValues<detail::LogoImageOptionsTag, std::vector<LogoOption>>;
using AIStyleOptions = QROptionValues<detail::AIStyleOptionsTag, std::vector<AIInstructionOption>>;
using ExportFormatOptions = QROptionValues<detail::ExportFormatOptionsTag, std::vector<ExportOption>>;
using ExportSizeOptions = QROptionValues<detail::ExportSizeOptionsTag, std::vector<ExportOption>>;
using TransparentBackgroundOptions = QROptionValues<detail::TransparentBackgroundOptionsTag, std::vector<ExportOption>>;

// The templates, under the singular key "value".
struct TemplateOptions {
  std::optional<std::vector<TemplateOption>> value;
  bool operator==(const TemplateOptions&) const = default;
};
VELK_CODABLE(TemplateOptions);

// The choices of the standard style type.
struct StandardStyleValues {
  std::optional<ColorOptions> codeColor;
  std::optional<ColorOptions> backgroundColor;
  std::optional<EyeFormOptions> eyeForm;
  std::optional<ShapeFormOptions> shapeForm;
  std::optional<LogoImageOptions> logoImage;
  bool operator==(const StandardStyleValues&) const = default;
};
VELK_CODABLE(StandardStyleValues);

using StandardStyleOptions = QROptionValues<detail::StandardStyleOptionsTag, StandardStyleValues>;

// The two style types.
struct StyleTypeValues {
  std::optional<StandardStyleOptions> standard;
  std::optional<AIStyleOptions> ai;
  bool operator==(const StyleTypeValues&) const = default;
};
VELK_CODABLE(StyleTypeValues);

using StyleTypeOptions = QROptionValues<detail::StyleTypeOptionsTag, StyleTypeValues>;

// The parameters of "update_qr_content" and "edit_qr_content".
struct ContentParameters {
  std::optional<QRCodeContentTypeOptions> codeContentType;
  std::optional<CustomAnalyticsOptions> customAnalytics;
  bool operator==(const ContentParameters&) const = default;
};
VELK_CODABLE(ContentParameters);

// The parameters of "update_qr_style" and "edit_qr_style".
struct StyleParameters {
  std::optional<TemplateOptions> template_;
  std::optional<StyleTypeOptions> styleType;
  bool operator==(const StyleParameters&) const = default;
};
VELK_CODABLE(StyleParameters);

// The parameters of "export_qr".
struct ExportParameters {
  std::optional<ExportFormatOptions> exportFormat;
  std::optional<ExportSizeOptions> exportSize;
  std::optional<TransparentBackgroundOptions> transparentBackground;
  bool operator==(const ExportParameters&) const = default;
};
VELK_CODABLE(ExportParameters);

}  // namespace velk

#pragma once

// The user's content and style choices, carried as the `parameters` of the
// QR update and edit requests.

#include <optional>
#include <string>
#include <variant>

#include <velk/core/record.hpp>
#include <velk/features/qr/qr_content.hpp>

namespace velk {

// The new content of a QR code. The content's "code_content_type" and
// "code_content_value" stand at the top level of this object, beside
// "custom_analytics".
struct UpdateContentRequestParameters {
  QRPayload::QRCodeContent codeContent;
  std::optional<CustomAnalytics> customAnalytics;
  bool operator==(const UpdateContentRequestParameters&) const = default;
};
VELK_CODABLE(UpdateContentRequestParameters);

// An AI style. Decoded on its own it keeps whatever "style_type" it reads;
// make() sets "ai".
struct AIStyleRequestParameters {
  std::string styleType = "ai";
  std::string aiInstructions;

  static AIStyleRequestParameters make(std::string aiInstructions) {
    return AIStyleRequestParameters{.styleType = "ai", .aiInstructions = std::move(aiInstructions)};
  }

  bool operator==(const AIStyleRequestParameters&) const = default;
};
VELK_CODABLE(AIStyleRequestParameters);

// A standard style made of individual choices; make() sets "standard".
struct StandardStyleRequestParameters {
  std::string styleType = "standard";
  std::optional<std::string> codeColor;
  std::optional<std::string> backgroundColor;
  std::optional<std::string> eyeForm;
  std::optional<std::string> shapeForm;
  std::optional<std::string> logoImageFileId;

  static StandardStyleRequestParameters make(std::optional<std::string> codeColor,
                                             std::optional<std::string> backgroundColor,
                                             std::optional<std::string> eyeForm, std::optional<std::string> shapeForm,
                                             std::optional<std::string> logoImageFileId) {
    return StandardStyleRequestParameters{.styleType = "standard",
                                          .codeColor = std::move(codeColor),
                                          .backgroundColor = std::move(backgroundColor),
                                          .eyeForm = std::move(eyeForm),
                                          .shapeForm = std::move(shapeForm),
                                          .logoImageFileId = std::move(logoImageFileId)};
  }

  bool operator==(const StandardStyleRequestParameters&) const = default;
};
VELK_CODABLE(StandardStyleRequestParameters);

// A style taken from a template.
struct TemplateStyleRequestParameters {
  std::string templateKey;
  bool operator==(const TemplateStyleRequestParameters&) const = default;
};
VELK_CODABLE(TemplateStyleRequestParameters);

// One of the three style forms, written as the carried record's own object.
// Decoding picks `template_` whenever "template_key" is present, else reads
// "style_type": "ai" or "standard", anything else is dataCorrupted
// ("Unknown style_type: <text>").
struct StyleRequestParameters {
  enum class Kind { ai, standard, template_ };

  // Alternatives in the order of Kind.
  std::variant<AIStyleRequestParameters, StandardStyleRequestParameters, TemplateStyleRequestParameters> value;

  static StyleRequestParameters ai(AIStyleRequestParameters v) {
    return StyleRequestParameters{decltype(value)(std::in_place_index<0>, std::move(v))};
  }
  static StyleRequestParameters standard(StandardStyleRequestParameters v) {
    return StyleRequestParameters{decltype(value)(std::in_place_index<1>, std::move(v))};
  }
  static StyleRequestParameters template_(TemplateStyleRequestParameters v) {
    return StyleRequestParameters{decltype(value)(std::in_place_index<2>, std::move(v))};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  bool operator==(const StyleRequestParameters&) const = default;
};
VELK_CODABLE(StyleRequestParameters);

}  // namespace velk

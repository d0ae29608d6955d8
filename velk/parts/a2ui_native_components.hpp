/*
 * Models native A2UI components as plain records whose fields carry no range checks and no look-up
 * of the ids they name. A card's child or a modal's trigger is such an id, so a surface can stay a
 * flat list instead of a tree of nested records. The component name selects one alternative of a
 * single variant when decoding, and the position of that alternative later yields the kind.
 * Enumeration tables, variant alternatives and factories therefore depend on each other, and
 * adding a component or an option means changing several of these places together.
 */
#pragma once

// The native catalogue of A2UI components: eighteen display, layout and
// input components, their option enumerations, and `A2uiNativeComponent`,
// which picks the record by the "component" name.
//
// Every component record has `id` first, `component` second (the
// component's name by default, the text read when decoded, and the one
// field a holder changes) and `weight` last. Option enumerations match their
// raw texts (spelled like the case names) exactly and have no fallback.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/core/record.hpp>
#include <velk/parts/a2ui_bindings.hpp>
#include <velk/parts/a2ui_values.hpp>

namespace velk {

// --- option enumerations ----------------------------------------------------

enum class A2uiTextVariant { caption, body };
// The unnamed parameter only selects the overload; its value is not read. The enumerations below
// follow the same pattern, and a case added without a table entry has no raw text to be read from
// or written as.
constexpr auto velkEnumTable(A2uiTextVariant) {
  using enum A2uiTextVariant;
  return makeEnumTable<A2uiTextVariant>("A2uiTextVariant", {{caption, "caption"}, {body, "body"}});
}

// `none` is a real case with the value 3, not the absence of a fit. An image with "fit": "none"
// holds A2uiImageFit::none, while one without the key holds an empty optional.
enum class A2uiImageFit { contain, cover, fill, none, scaleDown };
constexpr auto velkEnumTable(A2uiImageFit) {
  using enum A2uiImageFit;
  return makeEnumTable<A2uiImageFit>(
      "A2uiImageFit",
      {{contain, "contain"}, {cover, "cover"}, {fill, "fill"}, {none, "none"}, {scaleDown, "scaleDown"}});
}

enum class A2uiImageVariant { icon, avatar, smallFeature, mediumFeature, largeFeature, header };
constexpr auto velkEnumTable(A2uiImageVariant) {
  using enum A2uiImageVariant;
  // Because matching is exact, "smallFeature" gives smallFeature, but "SmallFeature" or
  // "small-feature" matches no case.
  return makeEnumTable<A2uiImageVariant>("A2uiImageVariant", {{icon, "icon"},
                                                              {avatar, "avatar"},
                                                              {smallFeature, "smallFeature"},
                                                              {mediumFeature, "mediumFeature"},
                                                              {largeFeature, "largeFeature"},
                                                              {header, "header"}});
}

enum class A2uiJustification { start, center, end, spaceBetween, spaceAround, spaceEvenly, stretch };
// The `using enum` stays inside the function body. A2uiAlignment also has start, center, end and
// stretch, so pulling both enumerations into the namespace would make those names clash.
constexpr auto velkEnumTable(A2uiJustification) {
  using enum A2uiJustification;
  return makeEnumTable<A2uiJustification>("A2uiJustification", {{start, "start"},
                                                                {center, "center"},
                                                                {end, "end"},
                                                                {spaceBetween, "spaceBetween"},
                                                                {spaceAround, "spaceAround"},
                                                                {spaceEvenly, "spaceEvenly"},
                                                                {stretch, "stretch"}});
}

// Four names are shared with A2uiJustification, but not all of their numbers: stretch is 3 here
// and 6 there, where 3 is spaceBetween. Casting from one to the other can therefore change the
// meaning.
enum class A2uiAlignment { start, center, end, stretch };
constexpr auto velkEnumTable(A2uiAlignment) {
  using enum A2uiAlignment;
  return makeEnumTable<A2uiAlignment>("A2uiAlignment",
                                      {{start, "start"}, {center, "center"}, {end, "end"}, {stretch, "stretch"}});
}

// vertical comes first here and second in A2uiDividerAxis, so it is 0 in one and 1 in the other.
// Convert between them by name, not by number.
enum class A2uiListDirection { vertical, horizontal };
constexpr auto velkEnumTable(A2uiListDirection) {
  using enum A2uiListDirection;
  return makeEnumTable<A2uiListDirection>("A2uiListDirection", {{vertical, "vertical"}, {horizontal, "horizontal"}});
}

enum class A2uiDividerAxis { horizontal, vertical };
constexpr auto velkEnumTable(A2uiDividerAxis) {
  using enum A2uiDividerAxis;
  return makeEnumTable<A2uiDividerAxis>("A2uiDividerAxis", {{horizontal, "horizontal"}, {vertical, "vertical"}});
}

// The trailing underscore is needed because `default` is a C++ keyword. It stays out of the JSON:
// the table maps default_ to "default", the one case here whose text differs from its name.
enum class A2uiButtonVariant { default_, primary, borderless };
constexpr auto velkEnumTable(A2uiButtonVariant) {
  using enum A2uiButtonVariant;
  return makeEnumTable<A2uiButtonVariant>("A2uiButtonVariant",
                                          {{default_, "default"}, {primary, "primary"}, {borderless, "borderless"}});
}

enum class A2uiTextFieldVariant { longText, number, shortText, obscured };
constexpr auto velkEnumTable(A2uiTextFieldVariant) {
  using enum A2uiTextFieldVariant;
  return makeEnumTable<A2uiTextFieldVariant>(
      "A2uiTextFieldVariant",
      {{longText, "longText"}, {number, "number"}, {shortText, "shortText"}, {obscured, "obscured"}});
}

enum class A2uiChoicePickerVariant { multipleSelection, mutuallyExclusive };
constexpr auto velkEnumTable(A2uiChoicePickerVariant) {
  using enum A2uiChoicePickerVariant;
  return makeEnumTable<A2uiChoicePickerVariant>(
      "A2uiChoicePickerVariant", {{multipleSelection, "multipleSelection"}, {mutuallyExclusive, "mutuallyExclusive"}});
}

enum class A2uiChoiceDisplayStyle { checkbox, chips };
constexpr auto velkEnumTable(A2uiChoiceDisplayStyle) {
  using enum A2uiChoiceDisplayStyle;
  return makeEnumTable<A2uiChoiceDisplayStyle>("A2uiChoiceDisplayStyle", {{checkbox, "checkbox"}, {chips, "chips"}});
}

// --- display and layout components ------------------------------------------

struct A2uiTextComponent {
  // Member order matters to brace initialisation: A2uiTextComponent{"t1"} sets the id and leaves
  // component as "Text". A string field inserted ahead of id would silently take that first value.
  std::string id;
  std::string component = "Text";
  A2uiDynamicValue<std::string> text;
  std::optional<A2uiTextVariant> variant;
  // Optional so that no weight and a weight of 0 stay different. The record itself limits neither
  // sign nor size.
  std::optional<double> weight;
};
VELK_CODABLE(A2uiTextComponent);

struct A2uiImageComponent {
  std::string id;
  std::string component = "Image";
  A2uiDynamicValue<std::string> url;
  // There are two layers here: the optional tells whether a description exists, and the
  // A2uiDynamicValue inside it holds what was given. Test the outer layer before reading the inner
  // one.
  std::optional<A2uiDynamicValue<std::string>> description;
  std::optional<A2uiImageFit> fit;
  std::optional<A2uiImageVariant> variant;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiImageComponent);

struct A2uiIconComponent {
  std::string id;
  std::string component = "Icon";
  // A JSON string becomes a name; an object is tried as an SVG path first and as a data path
  // second. Check the reference's kind() before using it as text.
  A2uiIconReference name;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiIconComponent);

struct A2uiVideoComponent {
  std::string id;
  std::string component = "Video";
  A2uiDynamicValue<std::string> url;
  std::optional<A2uiDynamicValue<std::string>> posterUrl;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiVideoComponent);

struct A2uiAudioPlayerComponent {
  std::string id;
  std::string component = "AudioPlayer";
  A2uiDynamicValue<std::string> url;
  std::optional<A2uiDynamicValue<std::string>> description;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiAudioPlayerComponent);

namespace detail {
// Carries a string into a template argument, since a string literal can't be passed as one
// directly. The two tags also make Row and Column different types.
struct A2uiRowName {
  static constexpr const char* name = "Row";
};
struct A2uiColumnName {
  static constexpr const char* name = "Column";
};
}  // namespace detail

// Row and Column have the same fields and one key table; they differ only
// in their name.
template <class Name>
struct A2uiLinearLayoutComponent {
  std::string id;
  // Copied from the tag into each new record, so changing the text in one record affects neither
  // the tag nor other records.
  std::string component = Name::name;
  // Either a fixed list of ids or one template: ["a", "b"] gives componentIds, and an object with
  // "componentId" and "path" gives template_. Code walking a layout has to handle both kinds.
  A2uiChildren children;
  std::optional<A2uiJustification> justify;
  std::optional<A2uiAlignment> align;
  std::optional<double> weight;
};

using A2uiRowComponent = A2uiLinearLayoutComponent<detail::A2uiRowName>;
using A2uiColumnComponent = A2uiLinearLayoutComponent<detail::A2uiColumnName>;
// Each instantiation is a separate type, so Row and Column are declared codable one by one.
VELK_CODABLE(A2uiRowComponent);
VELK_CODABLE(A2uiColumnComponent);

struct A2uiListComponent {
  std::string id;
  std::string component = "List";
  A2uiChildren children;
  // A list keeps its direction as a field of one record, whereas Row and Column express theirs
  // through the type. An absent direction stays empty and doesn't turn into vertical.
  std::optional<A2uiListDirection> direction;
  std::optional<A2uiAlignment> align;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiListComponent);

// A card showing one child component, by id.
struct A2uiCardComponent {
  std::string id;
  std::string component = "Card";
  // A plain string, so it can name an id that no component has, or even this card's own id. Code
  // that follows children must cope with missing targets and cycles.
  std::string child;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiCardComponent);

// Tabs; an empty list of tabs is valid.
struct A2uiTabsComponent {
  std::string id;
  std::string component = "Tabs";
  std::vector<A2uiTab> tabs;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiTabsComponent);

// A modal opened by its trigger component, showing its content component.
struct A2uiModalComponent {
  std::string id;
  std::string component = "Modal";
  // Both trigger and content are ids in the same flat list, and nothing here keeps them different
  // from each other.
  std::string trigger;
  std::string content;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiModalComponent);

struct A2uiDividerComponent {
  std::string id;
  std::string component = "Divider";
  // An empty axis is not the same as horizontal, although horizontal is the enumeration's first
  // case and has the value 0.
  std::optional<A2uiDividerAxis> axis;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiDividerComponent);

// --- input components -------------------------------------------------------

struct A2uiButtonComponent {
  std::string id;
  std::string component = "Button";
  // The button has no label field of its own; it refers to a child by a string, as a card does.
  std::string child;
  std::optional<A2uiButtonVariant> variant;
  // Not optional, so a button record holds one action. The event form is tried before the function
  // call, so an object in which both would decode becomes an event.
  A2uiAction action;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiButtonComponent);

struct A2uiTextFieldComponent {
  std::string id;
  std::string component = "TextField";
  A2uiDynamicValue<std::string> label;
  // Text even when variant is number: the variant doesn't change the type of the value, so a
  // reader that needs a number has to parse it.
  A2uiDynamicValue<std::string> value;
  std::optional<A2uiDynamicValue<std::string>> placeholder;
  std::optional<A2uiTextFieldVariant> variant;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiTextFieldComponent);

struct A2uiCheckBoxComponent {
  std::string id;
  std::string component = "CheckBox";
  A2uiDynamicValue<std::string> label;
  // Typed as a dynamic bool, so the checked state is not kept as text such as "true".
  A2uiDynamicValue<bool> value;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiCheckBoxComponent);

// A picker; its value may name texts that are not among its options.
struct A2uiChoicePickerComponent {
  std::string id;
  std::string component = "ChoicePicker";
  std::optional<A2uiDynamicValue<std::string>> label;
  std::optional<A2uiChoicePickerVariant> variant;
  std::vector<A2uiChoiceOption> options;
  // A list for both variants. With mutuallyExclusive the type still allows ["a", "b"] or an empty
  // list, so code that expects one choice has to check the size.
  A2uiDynamicValue<std::vector<std::string>> value;
  std::optional<A2uiChoiceDisplayStyle> displayStyle;
  // Three states: absent, true and false. Testing the optional itself only tells whether the key
  // was given; read its value for the answer.
  std::optional<bool> filterable;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiChoicePickerComponent);

// A slider: `max` is required, `min` is not; nothing is filled in for absent
// fields and no relation between them is checked.
struct A2uiSliderComponent {
  std::string id;
  std::string component = "Slider";
  std::optional<A2uiDynamicValue<std::string>> label;
  std::optional<double> min;
  // The initialiser keeps a record built in code from holding an indeterminate number. It is no
  // fallback for decoding, where the key must be present.
  double max = 0;
  // A 64-bit integer, unlike the bounds, so it can't hold a fraction such as 2.5.
  std::optional<std::int64_t> steps;
  A2uiDynamicValue<double> value;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiSliderComponent);

struct A2uiDateTimeInputComponent {
  std::string id;
  std::string component = "DateTimeInput";
  std::optional<A2uiDynamicValue<std::string>> label;
  A2uiDynamicValue<std::string> value;
  std::optional<bool> enableDate;
  std::optional<bool> enableTime;
  // Dynamic text, unlike the slider's plain numeric bounds. The record neither parses these
  // strings nor compares min with max.
  std::optional<A2uiDynamicValue<std::string>> min;
  std::optional<A2uiDynamicValue<std::string>> max;
  std::optional<double> weight;
};
VELK_CODABLE(A2uiDateTimeInputComponent);

// --- the catalogue ----------------------------------------------------------

// One native component, picked by its "component" name (exact, case-
// sensitive, untrimmed); an unknown name is dataCorrupted at the component
// object, "Unknown A2UI component: <name>". Written as the held record's own
// flat object, with the record's stored "component" text.
struct A2uiNativeComponent {
  // The key that names the component's record.
  enum class ComponentKey { component };

  // The order must match the variant's alternatives exactly, because kind() casts the index.
  // Swapping row and column here alone would make every Row report itself as a column.
  enum class Kind {
    text,
    image,
    icon,
    video,
    audioPlayer,
    row,
    column,
    list,
    card,
    tabs,
    modal,
    divider,
    button,
    textField,
    checkBox,
    choicePicker,
    slider,
    dateTimeInput
  };

  // Alternatives in the order of Kind.
  std::variant<A2uiTextComponent, A2uiImageComponent, A2uiIconComponent, A2uiVideoComponent, A2uiAudioPlayerComponent,
               A2uiRowComponent, A2uiColumnComponent, A2uiListComponent, A2uiCardComponent, A2uiTabsComponent,
               A2uiModalComponent, A2uiDividerComponent, A2uiButtonComponent, A2uiTextFieldComponent,
               A2uiCheckBoxComponent, A2uiChoicePickerComponent, A2uiSliderComponent, A2uiDateTimeInputComponent>
      value;

  // The factories move the record into the variant and let its type choose the alternative. That
  // works because all eighteen types differ; two identical alternatives would make the conversion
  // ambiguous. The record's component text is not checked against the factory's name.
  static A2uiNativeComponent text(A2uiTextComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent image(A2uiImageComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent icon(A2uiIconComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent video(A2uiVideoComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent audioPlayer(A2uiAudioPlayerComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent row(A2uiRowComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent column(A2uiColumnComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent list(A2uiListComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent card(A2uiCardComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent tabs(A2uiTabsComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent modal(A2uiModalComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent divider(A2uiDividerComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent button(A2uiButtonComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent textField(A2uiTextFieldComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent checkBox(A2uiCheckBoxComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent choicePicker(A2uiChoicePickerComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent slider(A2uiSliderComponent v) { return A2uiNativeComponent{std::move(v)}; }
  static A2uiNativeComponent dateTimeInput(A2uiDateTimeInputComponent v) { return A2uiNativeComponent{std::move(v)}; }

  // Follows the stored type, not the component text. A slider sits at index 16 and gives
  // Kind::slider. A Row whose text was changed to "Column" still reports row, yet is written as
  // "Column" and would be decoded as a column.
  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(A2uiNativeComponent);

// Stands after the struct because the nested enumeration can't be named from outside before then.
constexpr auto velkEnumTable(A2uiNativeComponent::ComponentKey) {
  return makeEnumTable<A2uiNativeComponent::ComponentKey>(
      "A2uiNativeComponent.ComponentKey", {{A2uiNativeComponent::ComponentKey::component, "component"}});
}

}  // namespace velk

// These lines stand outside the namespace, hence the qualified names. Every enumeration with a
// table above has one line here; Kind has neither a table nor a line.
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiNativeComponent::ComponentKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiTextVariant);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiImageFit);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiImageVariant);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiJustification);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiAlignment);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiListDirection);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiDividerAxis);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiButtonVariant);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiTextFieldVariant);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiChoicePickerVariant);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::A2uiChoiceDisplayStyle);

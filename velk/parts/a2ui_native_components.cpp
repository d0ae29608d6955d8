/*
 * Defines how the native catalogue's records are read from and written to JSON. The component
 * macro builds a key table for each record, except for Row and Column, which share one template of
 * keys. The union's decoder at the end uses the "component" name to pick the alternative and then
 * that record's table to read the whole object; its encoder writes whichever record is held.
 */
#include <velk/parts/a2ui_catalogue.hpp>
#include <velk/parts/a2ui_native_components.hpp>

namespace velk {

// Tables keep the order in which keys are listed, required and optional ones mixed: a button's
// runs id, component, child, variant, action, weight.
VELK_A2UI_COMPONENT(A2uiTextComponent, required("text", &A2uiTextComponent::text),
                    optional("variant", &A2uiTextComponent::variant))

VELK_A2UI_COMPONENT(A2uiImageComponent, required("url", &A2uiImageComponent::url),
                    optional("description", &A2uiImageComponent::description),
                    optional("fit", &A2uiImageComponent::fit), optional("variant", &A2uiImageComponent::variant))

VELK_A2UI_COMPONENT(A2uiIconComponent, required("name", &A2uiIconComponent::name))

VELK_A2UI_COMPONENT(A2uiVideoComponent, required("url", &A2uiVideoComponent::url),
                    optional("posterUrl", &A2uiVideoComponent::posterUrl))

VELK_A2UI_COMPONENT(A2uiAudioPlayerComponent, required("url", &A2uiAudioPlayerComponent::url),
                    optional("description", &A2uiAudioPlayerComponent::description))

namespace {

// The own keys of Row and Column, one list for both.
template <class R>
const auto& linearLayoutKeys() {
  using namespace keys;
  // Yields six keys in the order id, component, children, justify, align, weight. Being static
  // inside a template, the table is built once for each R, on first use, from that record's own
  // member pointers, and it outlives the call, so returning a reference to it is valid.
  static const auto fields = detail::a2uiComponentKeys<R>(
      required("children", &R::children), optional("justify", &R::justify), optional("align", &R::align));
  return fields;
}

}  // namespace

// A key added to linearLayoutKeys reaches both records at once, so both must have a member of that
// name. A key meant for just one of them cannot go into the shared list.
VELK_RECORD_WITH_FIELDS(A2uiRowComponent, linearLayoutKeys<A2uiRowComponent>())
VELK_RECORD_WITH_FIELDS(A2uiColumnComponent, linearLayoutKeys<A2uiColumnComponent>())

VELK_A2UI_COMPONENT(A2uiListComponent, required("children", &A2uiListComponent::children),
                    optional("direction", &A2uiListComponent::direction), optional("align", &A2uiListComponent::align))

VELK_A2UI_COMPONENT(A2uiCardComponent, required("child", &A2uiCardComponent::child))

VELK_A2UI_COMPONENT(A2uiTabsComponent, required("tabs", &A2uiTabsComponent::tabs))

VELK_A2UI_COMPONENT(A2uiModalComponent, required("trigger", &A2uiModalComponent::trigger),
                    required("content", &A2uiModalComponent::content))

VELK_A2UI_COMPONENT(A2uiDividerComponent, optional("axis", &A2uiDividerComponent::axis))

VELK_A2UI_COMPONENT(A2uiButtonComponent, required("child", &A2uiButtonComponent::child),
                    optional("variant", &A2uiButtonComponent::variant),
                    required("action", &A2uiButtonComponent::action))

VELK_A2UI_COMPONENT(A2uiTextFieldComponent, required("label", &A2uiTextFieldComponent::label),
                    required("value", &A2uiTextFieldComponent::value),
                    optional("placeholder", &A2uiTextFieldComponent::placeholder),
                    optional("variant", &A2uiTextFieldComponent::variant))

VELK_A2UI_COMPONENT(A2uiCheckBoxComponent, required("label", &A2uiCheckBoxComponent::label),
                    required("value", &A2uiCheckBoxComponent::value))

VELK_A2UI_COMPONENT(A2uiChoicePickerComponent, optional("label", &A2uiChoicePickerComponent::label),
                    optional("variant", &A2uiChoicePickerComponent::variant),
                    required("options", &A2uiChoicePickerComponent::options),
                    required("value", &A2uiChoicePickerComponent::value),
                    optional("displayStyle", &A2uiChoicePickerComponent::displayStyle),
                    optional("filterable", &A2uiChoicePickerComponent::filterable))

VELK_A2UI_COMPONENT(A2uiSliderComponent, optional("label", &A2uiSliderComponent::label),
                    optional("min", &A2uiSliderComponent::min), required("max", &A2uiSliderComponent::max),
                    optional("steps", &A2uiSliderComponent::steps), required("value", &A2uiSliderComponent::value))

VELK_A2UI_COMPONENT(A2uiDateTimeInputComponent, optional("label", &A2uiDateTimeInputComponent::label),
                    required("value", &A2uiDateTimeInputComponent::value),
                    optional("enableDate", &A2uiDateTimeInputComponent::enableDate),
                    optional("enableTime", &A2uiDateTimeInputComponent::enableTime),
                    optional("min", &A2uiDateTimeInputComponent::min),
                    optional("max", &A2uiDateTimeInputComponent::max))

void velkDecode(const Decoder& d, A2uiNativeComponent& out) {
  // The lookup key comes from the ComponentKey enumeration, while a2uiComponentKeys spells
  // "component" as a literal for the records; the two texts must stay equal, or the dispatch would
  // look under a different key than the record reads. The prefix differs from the custom
  // catalogue's, so an error tells which of the two refused the name.
  detail::decodeComponent(d, out.value, rawValue(A2uiNativeComponent::ComponentKey::component),
                          "Unknown A2UI component: ");
}

// Passes on the variant itself, so the held record's table decides the keys written.
void velkEncode(Encoder& e, const A2uiNativeComponent& value) { e.value(value.value); }

}  // namespace velk

#include <velk/envelope/widget_params.hpp>

#include <velk/core/record.hpp>

namespace velk {

VELK_RECORD(WidgetOptionValue, required("key", &WidgetOptionValue::key), required("type", &WidgetOptionValue::type),
            required("value", &WidgetOptionValue::value), required("required", &WidgetOptionValue::required),
            optional("icon", &WidgetOptionValue::icon), required("display_name", &WidgetOptionValue::displayName))

VELK_RECORD(WidgetOptionsParam, required("required", &WidgetOptionsParam::required),
            required("values", &WidgetOptionsParam::values), required("display_name", &WidgetOptionsParam::displayName))

namespace {

template <class P>
const auto& valueParamFields() {
  using namespace keys;
  static const auto fields =
      std::make_tuple(required("key", &P::key), required("type", &P::type), optional("value", &P::value),
                      required("required", &P::required), required("display_name", &P::displayName));
  return fields;
}

}  // namespace

void velkDecode(const Decoder& d, WidgetBooleanParam& out) {
  detail::decodeRecord(d, out, valueParamFields<WidgetBooleanParam>());
}
void velkEncode(Encoder& e, const WidgetBooleanParam& value) {
  detail::encodeRecord(e, value, valueParamFields<WidgetBooleanParam>());
}
void velkDecode(const Decoder& d, WidgetStringParam& out) {
  detail::decodeRecord(d, out, valueParamFields<WidgetStringParam>());
}
void velkEncode(Encoder& e, const WidgetStringParam& value) {
  detail::encodeRecord(e, value, valueParamFields<WidgetStringParam>());
}

}  // namespace velk

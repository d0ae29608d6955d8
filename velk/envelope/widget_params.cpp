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

VELK_RECORD_WITH_FIELDS(WidgetBooleanParam, valueParamFields<WidgetBooleanParam>())
VELK_RECORD_WITH_FIELDS(WidgetStringParam, valueParamFields<WidgetStringParam>())

}  // namespace velk

/*
 * Defines the JSON codecs of the widget parameters. The two option records list their keys here,
 * while the Boolean and string parameters take theirs from one template in the header, so a key
 * changed there changes for both.
 */
#include <velk/envelope/widget_params.hpp>

#include <velk/core/record.hpp>

namespace velk {

VELK_RECORD(WidgetOptionValue, required("key", &WidgetOptionValue::key), required("type", &WidgetOptionValue::type),
            required("value", &WidgetOptionValue::value), required("required", &WidgetOptionValue::required),
            optional("icon", &WidgetOptionValue::icon), required("display_name", &WidgetOptionValue::displayName))

VELK_RECORD(WidgetOptionsParam, required("required", &WidgetOptionsParam::required),
            required("values", &WidgetOptionsParam::values), required("display_name", &WidgetOptionsParam::displayName))

VELK_RECORD_WITH_FIELDS(WidgetBooleanParam, detail::valueParamFields<WidgetBooleanParam>())
VELK_RECORD_WITH_FIELDS(WidgetStringParam, detail::valueParamFields<WidgetStringParam>())

}  // namespace velk

#include <velk/core/record.hpp>
#include <velk/core/union.hpp>
#include <velk/parts/a2ui_values.hpp>

namespace velk {

VELK_RECORD(A2uiChildTemplate, required("componentId", &A2uiChildTemplate::componentId),
            required("path", &A2uiChildTemplate::path))

VELK_RECORD(A2uiEvent, required("name", &A2uiEvent::name), optional("userMessage", &A2uiEvent::userMessage),
            optional("context", &A2uiEvent::context))

VELK_RECORD(A2uiEventAction, required("event", &A2uiEventAction::event))

VELK_RECORD(A2uiFunctionCallAction, required("functionCall", &A2uiFunctionCallAction::functionCall))

VELK_RECORD(A2uiTab, required("title", &A2uiTab::title), required("child", &A2uiTab::child))

VELK_RECORD(A2uiChoiceOption, required("label", &A2uiChoiceOption::label), required("value", &A2uiChoiceOption::value))

VELK_RECORD(A2uiIconSvgPath, required("svgPath", &A2uiIconSvgPath::svgPath))

// Children: the list of ids, then the template.
VELK_UNTAGGED_UNION(A2uiChildren, 0, 1)
// Actions: the event, then the function call.
VELK_UNTAGGED_UNION(A2uiAction, 0, 1)
// Icons: the name, then the SVG path, then the data path.
VELK_UNTAGGED_UNION(A2uiIconReference, 0, 1, 2)

}  // namespace velk

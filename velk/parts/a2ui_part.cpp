#include <velk/core/record.hpp>
#include <velk/core/union.hpp>
#include <velk/parts/a2ui_catalogue.hpp>
#include <velk/parts/a2ui_part.hpp>

namespace velk {

// Surface components: the custom catalogue, then the native one (an object
// whose "component" names no custom component goes to the native one
// without a custom try).
VELK_UNTAGGED_UNION(A2uiSurfaceComponent, 1, 0)

VELK_RECORD(A2uiPartContent, required("version", &A2uiPartContent::version),
            required("catalogId", &A2uiPartContent::catalogId), required("surfaceId", &A2uiPartContent::surfaceId),
            required("rootComponentId", &A2uiPartContent::rootComponentId),
            required("components", &A2uiPartContent::components))

}  // namespace velk

/*
 * Binds the two module-listing records to their JSON keys, all of them required.
 */
#include <velk/sync/modules.hpp>

namespace velk {

VELK_RECORD(VelkModule, required("id", &VelkModule::id), required("display_name", &VelkModule::displayName))

VELK_RECORD(GetModulesResponse, required("modules", &GetModulesResponse::modules))

}  // namespace velk

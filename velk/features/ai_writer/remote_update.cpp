#include <velk/features/ai_writer/remote_update.hpp>

namespace velk {

VELK_RECORD(RemoteUpdate, required("seq", &RemoteUpdate::seq), required("update_b64", &RemoteUpdate::updateB64))

}  // namespace velk

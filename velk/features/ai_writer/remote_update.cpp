/*
 * Binds both members of RemoteUpdate to their keys; neither may be missing.
 */
#include <velk/features/ai_writer/remote_update.hpp>

namespace velk {

VELK_CODING_KEYS_RECORD(RemoteUpdate, required(rawValue(Key::seq), &RemoteUpdate::seq),
                        required(rawValue(Key::updateB64), &RemoteUpdate::updateB64))

}  // namespace velk

/*
 * Keeps a reference to the writer's table entry; at() throws std::out_of_range without one.
 */
#include <velk/features/ai_writer/ai_writer_constants.hpp>

namespace velk {

const FileUploadLimits& AI_WRITER_FILE_UPLOAD_LIMITS() {
  static const FileUploadLimits& limits = FILE_UPLOAD_LIMITS_BY_FEATURE().at(AllFeatureKey::aiWriter);
  return limits;
}

}  // namespace velk

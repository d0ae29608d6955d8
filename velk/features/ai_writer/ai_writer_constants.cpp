#include <velk/features/ai_writer/ai_writer_constants.hpp>

namespace velk {

namespace {
std::string_view caseName(AiWriterMapperError::Kind kind) {
  using Kind = AiWriterMapperError::Kind;
  switch (kind) {
    case Kind::missingRequiredField: return "missingRequiredField";
    case Kind::invalidFieldType: return "invalidFieldType";
    case Kind::unexpectedWidgetState: return "unexpectedWidgetState";
    case Kind::unsupportedAction: return "unsupportedAction";
  }
  return {};
}
}  // namespace

AiWriterMapperError::AiWriterMapperError(Kind kind, std::string detail) : kind_(kind), detail_(std::move(detail)) {
  description_.append("AiWriterMapperError: ").append(caseName(kind_)).append(" (").append(detail_).append(")");
}

const FileUploadLimits& AI_WRITER_FILE_UPLOAD_LIMITS() {
  static const FileUploadLimits& limits = FILE_UPLOAD_LIMITS_BY_FEATURE().at(AllFeatureKey::aiWriter);
  return limits;
}

}  // namespace velk

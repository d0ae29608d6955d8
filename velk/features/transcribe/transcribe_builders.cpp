#include <velk/features/transcribe/transcribe_builders.hpp>

namespace velk {

TranscribeMappedData buildTranscribeMappedData(const TranscribeQueryRow& row) {
  // The content is only checked to be JSON here; the mappers decode it as
  // their state's content.
  (void)decodeJsonColumnOr<EmptyCodable>(
      row.contentJson, [] { return TranscribeMapperError::invalidFieldType("content_json: malformed JSON"); });
  if (!row.widgetKey.empty() && row.widgetKey != transcribeWidgetKey) {
    throw TranscribeMapperError::invalidFieldType("widget_key: unrecognized value '" + row.widgetKey + "'");
  }
  return TranscribeMappedData{EmptyCodable{}, std::string(transcribeWidgetKey)};
}

}  // namespace velk

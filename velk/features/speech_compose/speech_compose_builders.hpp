#pragma once

// The pieces of a speech compose response that the mappers assemble from
// one query row: the selected voice options, the two contents and the
// project with its thread and single message.

#include <utility>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/ai_writer/ai_writer_content.hpp>
#include <velk/features/speech_compose/speech_compose_content.hpp>
#include <velk/features/speech_compose/speech_compose_options.hpp>
#include <velk/features/speech_compose/speech_compose_query_row.hpp>
#include <velk/features/speech_compose/speech_compose_vocabulary.hpp>

namespace velk {

// The voice options stored among the message's parameters: the five texts
// as stored (an empty text stays empty), the age, gender and scenario when
// their text is a raw value. An unreadable list (a pair without a text
// "key" or "value") selects nothing; a repeated key keeps its last value.
SpeechOptions buildSpeechSelectedOptions(const SpeechComposeQueryRow& row);

// The document read aloud: id the writer message id, seq the latest seq (0
// without one), the row's snapshot, no remote updates, the stored
// suggestions (absent when none or unreadable), the model unless it is
// empty, the selected voice options and the audio file; no player state.
SpeechResultContent buildSpeechResultContent(const SpeechComposeQueryRow& row);

// seq the latest seq (0 without one) and the model as stored; no snapshot.
AiWriterInitiateComposeContent buildSpeechInitiateComposeContent(const SpeechComposeQueryRow& row);

// The project with its thread and the one speech message carrying the
// content under the widget key "speech_compose"; every timestamp is the
// row's.
template <class Content>
Project<Content> buildSpeechComposeProject(const SpeechComposeQueryRow& row, Content content) {
  return projectWithOneMessage(row, SPEECH_COMPOSE_WIDGET_KEY, std::move(content));
}

}  // namespace velk

#pragma once

// What each fuzz target decodes: one check per family of records that reads
// outside input. The fuzzers and the regression tests call the same checks;
// each returns whether any of its types decoded the input.

#include <map>
#include <string>
#include <string_view>

#include <fuzz/round_trip.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/writer_keyboard/writer_keyboard_mappers.hpp>
#include <velk/sync/metadata_tables.hpp>
#include <velk/sync/model_selection.hpp>
#include <velk/sync/thread_files.hpp>

namespace velk::fuzz {

// An action set as a feature declares it: one Action per action key.
using AnyActionSet = std::map<std::string, Action<AnyCodableValue>>;

// The feature response envelope over free content and widgets, over typed
// action sets, and over the empty placeholder; with the envelope's small
// records and key types.
inline bool checkEnvelope(std::string_view input) {
  return roundTripAll<ActionResponse<AnyCodableValue, Widget<AnyCodableValue, AnyCodableValue>>,
                      ActionResponse<AnyCodableValue, Widget<AnyActionSet, AnyActionSet>>,
                      ActionResponse<EmptyCodable, Widget<EmptyCodable, EmptyCodable>>, ErrorResponse, MessageRequest,
                      AllFeatureKey, ActionPerformedKey>(input);
}

// The general JSON value on its own, at the top level and inside containers.
inline bool checkJsonValue(std::string_view input) {
  return roundTripAll<AnyCodableValue, std::vector<AnyCodableValue>, std::map<std::string, AnyCodableValue>>(input);
}

// The model selection sync: the back end's answer, and the request.
inline bool checkModelSelection(std::string_view input) {
  return roundTripAll<ModelSelectionResponse, ModelSelectionRequest>(input);
}

// The metadata tables: seven older-shape mutations, and the held row ids.
inline bool checkMetadataTables(std::string_view input) {
  return roundTripAll<MetadataTables, MetadataLocalIDs>(input);
}

// The thread-files sync: the request envelope, an answer envelope over the
// table-sync output of thread files, and a whole row as a stream line
// carries it.
inline bool checkThreadFiles(std::string_view input) {
  return roundTripAll<ThreadFilesSyncEnvelope<ThreadFilesSyncTableInput>,
                      ThreadFilesSyncEnvelope<TableSyncOutput<ThreadFile>>, ThreadFile>(input);
}

// The writer keyboard's local road: a row object through the row record and
// every mapper of the feature (which read the row's JSON text columns
// themselves). A mapper may refuse the row with its own error; a response it
// gives must encode and read back as itself.
template <class Response>
void mapsOrRefuses(Response (*mapper)(const WriterKeyboardQueryRow&), const WriterKeyboardQueryRow& row) {
  std::optional<Response> response;
  try {
    response = mapper(row);
  } catch (const WriterKeyboardMapperError&) {
    return;
  }
  const std::string text = encode(*response);
  try {
    if (!(decode<Response>(text) == *response)) throw RoundTripMismatch("a mapped response reads back unlike itself");
  } catch (const DecodingError& e) {
    throw RoundTripMismatch("a mapped response does not read back: " + std::string(e.what()) + "\nencoded: " + text);
  }
}

inline bool checkWriterKeyboardRoad(std::string_view input) {
  std::optional<WriterKeyboardQueryRow> row;
  try {
    row = decode<WriterKeyboardQueryRow>(input);
  } catch (const DecodingError&) {
    return false;
  }
  mapsOrRefuses(&mapToWriterKeyboardOnboardingResponse, *row);
  mapsOrRefuses(&mapToWriterKeyboardLoadSettingsResponse, *row);
  mapsOrRefuses(&mapToWriterKeyboardSettingUpdateResponse, *row);
  mapsOrRefuses(&mapToWriterKeyboardInitiateResponse, *row);
  mapsOrRefuses(&mapToWriterKeyboardTextRegenerateResponse, *row);
  return true;
}

}  // namespace velk::fuzz

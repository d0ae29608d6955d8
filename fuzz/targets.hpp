#pragma once

// What each fuzz target decodes: one check per family of records that reads
// outside input. The fuzzers and the regression tests call the same checks.

#include <map>
#include <string>
#include <string_view>

#include <fuzz/round_trip.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/response.hpp>

namespace velk::fuzz {

// An action set as a feature declares it: one Action per action key.
using AnyActionSet = std::map<std::string, Action<AnyCodableValue>>;

// The feature response envelope over free content and widgets, over typed
// action sets, and over the empty placeholder; with the envelope's small
// records and key types.
inline void checkEnvelope(std::string_view input) {
  roundTripAll<ActionResponse<AnyCodableValue, Widget<AnyCodableValue, AnyCodableValue>>,
               ActionResponse<AnyCodableValue, Widget<AnyActionSet, AnyActionSet>>,
               ActionResponse<EmptyCodable, Widget<EmptyCodable, EmptyCodable>>, ErrorResponse, MessageRequest,
               AllFeatureKey, ActionPerformedKey>(input);
}

// The general JSON value on its own, at the top level and inside containers.
inline void checkJsonValue(std::string_view input) {
  roundTripAll<AnyCodableValue, std::vector<AnyCodableValue>, std::map<std::string, AnyCodableValue>>(input);
}

}  // namespace velk::fuzz

#pragma once

// Key tables that several speech compose records share (internal).

#include <string_view>
#include <tuple>

#include <velk/core/record.hpp>

namespace velk::detail {

struct SpeechRequiredKey {
  template <class R, class M>
  constexpr auto operator()(std::string_view key, M R::*member) const {
    return keys::required(key, member);
  }
};

struct SpeechOptionalKey {
  template <class R, class M>
  constexpr auto operator()(std::string_view key, M R::*member) const {
    return keys::optional(key, member);
  }
};

// The eight voice options in their key order ("voice", "language",
// "country", "age", "gender", "scenario", "voice_genre", "voice_platform"),
// each with the presence rule `presence` makes: the selected options and
// the voice-update descriptors list the same keys.
template <class R, class Presence>
const auto& speechVoiceOptionFields(Presence presence) {
  static const auto fields = std::make_tuple(
      presence("voice", &R::voice), presence("language", &R::language), presence("country", &R::country),
      presence("age", &R::age), presence("gender", &R::gender), presence("scenario", &R::scenario),
      presence("voice_genre", &R::voiceGenre), presence("voice_platform", &R::voicePlatform));
  return fields;
}

}  // namespace velk::detail

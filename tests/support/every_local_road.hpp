#pragma once

// Every feature's local road table, in the features' alphabetical order: the
// list the checks over all tables walk, so that a new feature's table is
// added in one place.

#include <vector>

#include <velk/features/ai_writer.hpp>
#include <velk/features/homework_helper.hpp>
#include <velk/features/link_shortener.hpp>
#include <velk/features/prompt_bar.hpp>
#include <velk/features/qr.hpp>
#include <velk/features/qr_analytics.hpp>
#include <velk/features/scan_code.hpp>
#include <velk/features/speech_compose.hpp>
#include <velk/features/transcribe.hpp>
#include <velk/features/writer_keyboard.hpp>

namespace velk::testing {

inline std::vector<LocalRoadDescription> everyLocalRoad() {
  return {detail::aiWriterLocalRoad(),
          detail::homeworkHelperLocalRoad(),
          detail::linkShortenerLocalRoad(),
          detail::promptBarLocalRoad(),
          detail::qrLocalRoad(),
          detail::analyticsLocalRoad(),
          detail::scanCodeLocalRoad(),
          detail::speechComposeLocalRoad(),
          detail::transcribeLocalRoad(),
          detail::writerKeyboardLocalRoad()};
}

}  // namespace velk::testing

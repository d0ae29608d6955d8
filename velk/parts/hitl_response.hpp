#pragma once

// Human-in-the-loop answers: the choice of one option, of several options,
// or a free text, as a part row carries them under "hitl_response". The
// records check no values; names and labels are stored as given.

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>

namespace velk {

// The choice of one option, by its name and its label.
struct HitlResponseContent {
  enum class CodingKeys { optionName, optionLabel, comment };
  std::string optionName;
  std::string optionLabel;
  std::optional<std::string> comment;
};
VELK_CODABLE(HitlResponseContent);

// The choice of several options; the two lists are independent of each
// other (their lengths may differ, and they may hold repeats).
struct HitlMultiSelectResponseContent {
  enum class CodingKeys { optionNames, optionLabels, comment };
  std::vector<std::string> optionNames;
  std::vector<std::string> optionLabels;
  std::optional<std::string> comment;
};
VELK_CODABLE(HitlMultiSelectResponseContent);

struct HitlTextResponseContent {
  std::string text;
};
VELK_CODABLE(HitlTextResponseContent);

// One answer. Decoding chooses the case by the keys present alone (a key
// holding null counts): "option_names" gives a multi-select, else "text" a
// text answer, else a single choice; the chosen record's error is the
// answer's error, with no other case tried. Written as the held record's own
// object, whose keys choose the same case again.
struct HitlResponse {
  enum class Kind { singleChoice, multiSelect, text };

  // Alternatives in the order of Kind.
  std::variant<HitlResponseContent, HitlMultiSelectResponseContent, HitlTextResponseContent> value;

  static HitlResponse singleChoice(HitlResponseContent v) { return HitlResponse{std::move(v)}; }
  static HitlResponse multiSelect(HitlMultiSelectResponseContent v) { return HitlResponse{std::move(v)}; }
  static HitlResponse text(HitlTextResponseContent v) { return HitlResponse{std::move(v)}; }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(HitlResponse);

constexpr auto velkEnumTable(HitlResponseContent::CodingKeys) {
  using enum HitlResponseContent::CodingKeys;
  return makeEnumTable<HitlResponseContent::CodingKeys>(
      "HitlResponseContent.CodingKeys",
      {{optionName, "option_name"}, {optionLabel, "option_label"}, {comment, "comment"}});
}
constexpr auto velkEnumTable(HitlMultiSelectResponseContent::CodingKeys) {
  using enum HitlMultiSelectResponseContent::CodingKeys;
  return makeEnumTable<HitlMultiSelectResponseContent::CodingKeys>(
      "HitlMultiSelectResponseContent.CodingKeys",
      {{optionNames, "option_names"}, {optionLabels, "option_labels"}, {comment, "comment"}});
}

}  // namespace velk

#pragma once

// The name of a widget state's script in docs/schema, which adds to the
// feature's schema script the rows the state's pairs need: the feature, a
// dot and the state ("qr.qr_code_result"); a road key that is no widget
// state (the prompt bar's "(the message's own)") by its words, joined with
// "_" ("prompt_bar.the_messages_own"). The road reference names the scripts
// and the state-script tests run them by it.

#include <cctype>
#include <string>
#include <string_view>

namespace statescripts {

inline std::string scriptName(std::string_view feature, std::string_view state) {
  std::string name = std::string(feature) + ".";
  for (char c : state) {
    if (c == ' ') name += '_';
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') name += c;
  }
  return name;
}

}  // namespace statescripts

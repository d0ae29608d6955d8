#pragma once

#include <string_view>

namespace velk {

// The widget key of the prompt bar widget, for the host.
inline constexpr std::string_view PROMPT_BAR_WIDGET_KEY = "prompt_bar";

}  // namespace velk

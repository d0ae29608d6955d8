#pragma once

// A failure of a text run on a feature's docs/schema script, with the way to
// mend it where the text reads a column or table the script lacks: the
// script was written before the text, and the target that writes the schema
// scripts rewrites it.

#include <string>
#include <string_view>

namespace staleschema {

inline std::string withHint(std::string failure, std::string_view feature) {
  if (failure.find("no such column") != std::string::npos || failure.find("no such table") != std::string::npos) {
    failure += " (docs/schema/" + std::string(feature) +
               ".sql is older than the texts: `cmake --build <build> --target velk_docs` rewrites it)";
  }
  return failure;
}

}  // namespace staleschema

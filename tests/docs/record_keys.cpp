// Writes docs/record-keys.md from the key tables themselves: every record
// whose codec a key table defines, with its keys in key-list order and each
// key's presence rule, from the entries the tables leave in a build with
// VELK_KEY_REFERENCE. Records that a header declares with VELK_CODABLE,
// VELK_DECODABLE or VELK_ENCODABLE but no key table defines have a
// hand-written codec; the document names them beside the others.
//
// The test docs.record_keys_current compares the document with the committed
// one; `cmake --build <build> --target velk_docs` rewrites it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <velk/core/record.hpp>

namespace {

namespace fs = std::filesystem;
using velk::keys::Presence;

const char* presenceName(Presence presence) {
  switch (presence) {
    case Presence::required: return "required";
    case Presence::optional: return "optional";
    case Presence::optionalOrNull: return "optional, null when absent";
    case Presence::defaulted: return "default when missing";
    case Presence::nullAsEmpty: return "null as empty";
    case Presence::lenient: return "lenient";
  }
  return "?";
}

// velk/... of a path the compiler gave (__FILE__ may be absolute).
std::string repoPath(std::string_view path) {
  const auto at = path.rfind("/velk/");
  return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string headerOf(const std::string& source) {
  return source.substr(0, source.size() - std::string_view(".cpp").size()) + ".hpp";
}

struct Entry {
  std::string type;
  std::string sides;
  std::vector<velk::keys::KeyEntry> keys;
};

// A header's text without its comments: a comment that names a macro, as in
// VELK_CODABLE(Type), declares nothing.
std::string withoutComments(std::istream& in) {
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string code;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
    } else if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 2;
      code += ' ';
    } else if (text[i] == '"') {  // a string literal, copied whole (it may hold "//")
      std::size_t end = i + 1;
      while (end < text.size() && text[end] != '"' && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
      code.append(text, i, end + 1 - i);
      i = end + 1;
    } else {
      code += text[i++];
    }
  }
  return code;
}

// The types that headers declare a codec of, by header. Each must be a type
// the header defines (its last name after `struct`, `class`, `enum` or
// `using`): a name read from anything else fails the generator, naming it.
std::map<std::string, std::set<std::string>> declaredCodecs(const fs::path& root) {
  static const std::regex declaration(R"(VELK_(?:CODABLE|DECODABLE|ENCODABLE)\(\s*([A-Za-z_][A-Za-z0-9_:]*)\s*\))");
  std::map<std::string, std::set<std::string>> declared;
  for (const auto& file : fs::recursive_directory_iterator(root / "velk")) {
    if (file.path().extension() != ".hpp") continue;
    const std::string header = fs::relative(file.path(), root).generic_string();
    if (header == "velk/core/json.hpp") continue;  // the macros' own definitions
    std::ifstream in(file.path());
    const std::string code = withoutComments(in);
    std::istringstream lines(code);
    // Lines of macro definitions declare a parameter's codec, not a record's.
    for (std::string line; std::getline(lines, line);) {
      if (line.find("#define") != std::string::npos || (!line.empty() && line.back() == '\\')) continue;
      for (std::sregex_iterator it(line.begin(), line.end(), declaration), end; it != end; ++it) {
        const std::string type = (*it)[1];
        const std::string last = type.substr(type.rfind(':') == std::string::npos ? 0 : type.rfind(':') + 1);
        const std::regex definition("\\b(?:struct|class|enum(?:\\s+class)?|using)\\s+" + last + "\\b");
        if (!std::regex_search(code, definition)) {
          throw std::runtime_error(header + " declares a codec of " + type + ", which it defines no type of");
        }
        declared[header].insert(type);
      }
    }
  }
  return declared;
}

}  // namespace

int main() {
  // By the header beside the key table's .cpp (or the .cpp where no header
  // has its name), records in name order.
  std::map<std::string, std::vector<Entry>> byFile;
  std::size_t count = 0;
  for (const velk::keys::RecordKeys* entry : velk::keys::recordKeys()) {
    const velk::keys::RecordKeys& r = *entry;
    const std::string source = repoPath(r.source);
    const std::string header = headerOf(source);
    const bool hasHeader = fs::exists(fs::path(VELK_SOURCE_DIR) / header);
    byFile[hasHeader ? header : source].push_back({std::string(r.type), std::string(r.sides), r.keys()});
    ++count;
  }
  std::map<std::string, std::set<std::string>> handWritten = declaredCodecs(VELK_SOURCE_DIR);
  std::set<std::string> tabled;
  for (const auto& [file, entries] : byFile) {
    for (const auto& entry : entries) tabled.insert(entry.type);
  }
  std::size_t handCount = 0;
  for (auto& [header, types] : handWritten) {
    std::erase_if(types, [&](const std::string& type) { return tabled.count(type) > 0; });
    handCount += types.size();
  }

  std::cout << "# The JSON keys of every record\n\n"
               "Generated by `tests/docs/record_keys.cpp` from the records' key tables; do not edit. Rewrite it "
               "with\n`cmake --build <build> --target velk_docs`; the test `docs.record_keys_current` checks that "
               "it is current.\n\n"
               "Each record reads and writes its keys in the order listed. Presence rules:\n\n"
               "- required: a missing key is `keyNotFound`; the value's type judges null (most refuse it,\n"
               "  `valueNotFound`);\n"
               "- optional: missing or null reads as absent; absent is not written;\n"
               "- optional, null when absent: as optional, but absent is written as `null`;\n"
               "- default when missing: missing or null reads as the default; always written;\n"
               "- null as empty: a missing key is `keyNotFound`, null reads as the empty value (a NULL text column as "
               "\"\"); always written;\n"
               "- lenient: any failure reads as absent (or as the field's fallback); written like optional or\n"
               "  required.\n\n"
               "Records are listed under their header. "
            << count << " records have key tables; " << handCount
            << " declared in headers have codecs written by hand in\n"
               "their header's .cpp (tagged or untagged unions, flattened or dynamic keys, values such as `UUID`) and\n"
               "are named at the end of their header's list. Generic records (class templates such as\n"
               "`ActionResponse<Content, WidgetType>`) take their key tables from their headers and are not\n"
               "listed.\n";
  std::set<std::string> files;
  for (const auto& [file, entries] : byFile) files.insert(file);
  for (const auto& [header, types] : handWritten) {
    if (!types.empty()) files.insert(header);
  }
  for (const std::string& file : files) {
    std::cout << "\n## `" << file << "`\n\n";
    auto entries = byFile[file];
    if (!entries.empty()) {
      std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.type < b.type; });
      std::cout << "| Record | Keys in order |\n|---|---|\n";
      for (const auto& entry : entries) {
        std::cout << "| `" << entry.type << "`" << (entry.sides == "decode and encode" ? "" : " (" + entry.sides + ")")
                  << " |";
        if (entry.keys.empty()) std::cout << " no keys (any object)";
        for (std::size_t i = 0; i < entry.keys.size(); ++i) {
          std::cout << (i ? ", " : " ") << "`" << entry.keys[i].key << "` " << presenceName(entry.keys[i].presence);
        }
        std::cout << " |\n";
      }
    }
    const auto& hand = handWritten[file];
    if (!hand.empty()) {
      std::cout << (entries.empty() ? "" : "\n") << "Hand-written codecs:";
      std::size_t i = 0;
      for (const auto& type : hand) std::cout << (i++ ? ", " : " ") << "`" << type << "`";
      std::cout << ".\n";
    }
  }
  return 0;
}

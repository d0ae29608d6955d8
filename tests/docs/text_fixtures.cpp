// Rewrites the byte-exact copies of the SQL texts that the road tests compare
// the library's texts with (tests/fixtures/...): after a deliberate change of
// a text, `cmake --build <build> --target velk_text_fixtures` writes them
// anew and `git diff tests/fixtures` shows the change for review. The list
// of copies is tests/support/text_copies.hpp, which the tests read too.
//
//   velk_text_fixture_writer <fixtures directory>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "support/text_copies.hpp"

namespace {

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: velk_text_fixture_writer <fixtures directory>\n";
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  for (const velk::testing::TextCopy& copy : velk::testing::textCopies()) {
    const std::filesystem::path path = root / copy.file;
    const std::string& text = copy.text();
    if (std::filesystem::exists(path) && contentOf(path) == text) continue;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      std::cerr << "velk_text_fixture_writer: cannot write " << path << "\n";
      return 1;
    }
    std::cout << "wrote " << path.string() << "\n";
  }
  return 0;
}

// Rewrites the byte-exact copies of the SQL texts that the road tests compare
// the library's texts with (tests/fixtures/...): after a deliberate change of
// a text, `cmake --build <build> --target velk_text_fixtures` writes them
// anew and `git diff tests/fixtures` shows the change for review.
//
//   velk_text_fixture_writer <fixtures directory>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <velk/velk.hpp>

namespace {

struct Copy {
  const char* file;  // under the fixtures directory
  const std::string& text;
};

std::vector<Copy> copies() {
  return {
      {"homework_helper/no_content_query.sql", velk::HomeworkHelperInitiateQuery::sql()},
      {"link_shortener/initiate_query.sql", velk::LinkShortenerInitiateQuery::sql()},
      {"qr_analytics/message_state_query.sql", velk::GetFilterValuesQuery::sql()},
      {"qr_update_style_query.sql", velk::UpdateQrStyleQuery::sql()},
      {"scan_code/result_query.sql", velk::StoreScannedCodeQuery::sql()},
      {"transcribe/message_state_query.sql", velk::TakeNoteTranscribeQuery::sql()},
  };
}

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
  for (const Copy& copy : copies()) {
    const std::filesystem::path path = root / copy.file;
    if (std::filesystem::exists(path) && contentOf(path) == copy.text) continue;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << copy.text;
    if (!out) {
      std::cerr << "velk_text_fixture_writer: cannot write " << path << "\n";
      return 1;
    }
    std::cout << "wrote " << path.string() << "\n";
  }
  return 0;
}

// The example host program.
//
//   local_road                      every feature's road with its defaults
//   local_road FEATURE [ARGS...]    one feature's road (its defaults when no
//                                   ARGS are given)
//
// For each road it builds an in-memory SQLite database from the local schema
// and the feature's small data set, asks the library for the SQL text and
// mapper of the action, runs the SQL with ?1 bound to the message id, hands
// the one result row to the library as a velk::ResultRow (the host loop,
// demo::Database::singleRow in demo_host.cpp), decodes the row record, calls
// the mapper and prints the response JSON: the same body the back end would
// send for the action.

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <velk/core/errors.hpp>

#include "demo_host.hpp"

namespace {

std::string answer(const demo::Road& road, const std::vector<std::string>& arguments) {
  demo::Database db;
  db.execFile(VELK_SCHEMA_FILE);
  db.execFile(std::string(VELK_DEMO_DATA_DIR) + "/" + road.feature + ".sql");
  return road.answer(db, arguments);
}

int usage(const char* program, const std::vector<demo::Road>& roads) {
  std::cerr << "usage: " << program << " [FEATURE [ARGS...]]\n";
  for (const auto& road : roads) std::cerr << "  " << program << " " << road.feature << " " << road.usage << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<demo::Road> roads = demo::roads();

  std::vector<const demo::Road*> chosen;
  std::vector<std::string> arguments;
  if (argc == 1) {
    for (const auto& road : roads) chosen.push_back(&road);
  } else {
    auto found = std::find_if(roads.begin(), roads.end(), [&](const auto& road) { return road.feature == argv[1]; });
    if (found == roads.end()) return usage(argv[0], roads);
    chosen.push_back(&*found);
    arguments.assign(argv + 2, argv + argc);
  }

  int status = 0;
  for (const demo::Road* road : chosen) {
    const std::vector<std::string>& args = arguments.empty() ? road->defaultArguments : arguments;
    std::string shown = road->feature;
    for (const auto& arg : args) shown += " " + arg;
    try {
      const std::string response = answer(*road, args);
      if (argc == 1) std::cout << "# " << shown << "\n";
      std::cout << response << "\n";
    } catch (const velk::DecodingError& e) {
      std::cerr << shown << ": DecodingError: " << e.what() << "\n";
      status = 1;
    } catch (const std::exception& e) {
      std::cerr << shown << ": " << e.what() << "\n";
      status = 1;
    }
  }
  return status;
}

// Decodes a back-end body and answers one row through the installed
// library's public headers.
#include <iostream>

#include <velk/velk.hpp>

int main() {
  const auto error = velk::decode<velk::ErrorResponse>(R"({"error":"E1","message":"no"})");
  velk::ResultRow row;
  row.text("error", error.error).text("message", error.message);
  std::cout << velk::encode(row.decode<velk::ErrorResponse>()) << "\n";
  return error.error == "E1" ? 0 : 1;
}

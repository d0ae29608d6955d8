// The host's shared library: one entry point, which decodes a back-end body
// through the library (the call makes the calling thread's state) and writes
// the answer.
#include <cstddef>
#include <cstring>
#include <new>
#include <string>

#include <velk/core/json.hpp>
#include <velk/envelope/response.hpp>

// Writes the answer, or "bad_alloc" where memory was refused, into `out`
// (`size` bytes, NUL-terminated); 0 on an answer.
extern "C" __attribute__((visibility("default"))) int hostAnswer(char* out, std::size_t size) {
  std::string text;
  int status = 0;
  try {
    text = velk::encode(velk::decode<velk::ErrorResponse>(R"({"error":"E1","message":"no"})"));
  } catch (const std::bad_alloc&) {
    text = "bad_alloc";
    status = 1;
  } catch (const std::exception& e) {
    text = e.what();
    status = 2;
  }
  std::strncpy(out, text.c_str(), size - 1);
  out[size - 1] = '\0';
  return status;
}

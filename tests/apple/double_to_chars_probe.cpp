// The availability check's own probe: writes a double with std::to_chars,
// which Apple's system C++ library has only from the release that libc++'s
// markup dates it to, so the check must refuse it below the stated minimum.
#include <charconv>

char* writeDouble(char* first, char* last, double value) { return std::to_chars(first, last, value).ptr; }

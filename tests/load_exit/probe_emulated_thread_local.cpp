// Refused: emulated thread-local storage, which clang's -femulated-tls
// makes (Android's default below API level 29); the build compiles this
// probe with that option.

#include "probe_thread_local.cpp"

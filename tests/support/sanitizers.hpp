#pragma once

// VELK_TESTING_ASAN is 1 in a build with AddressSanitizer, whichever
// compiler made it: GCC defines __SANITIZE_ADDRESS__, clang answers
// __has_feature(address_sanitizer) instead.

#if defined(__SANITIZE_ADDRESS__)
#define VELK_TESTING_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELK_TESTING_ASAN 1
#endif
#endif
#ifndef VELK_TESTING_ASAN
#define VELK_TESTING_ASAN 0
#endif

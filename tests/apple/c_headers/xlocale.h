/* Stands in for Apple's <xlocale.h> over glibc's headers in the availability
   check (check_availability.sh): Apple's declares the C library's functions
   that take a locale. glibc declares most of them with _GNU_SOURCE; the
   three that libc++'s <locale> calls on Apple and glibc lacks are declared
   here with Apple's signatures. Nothing is linked against them. */
#ifndef VELK_APPLE_XLOCALE_STAND_IN
#define VELK_APPLE_XLOCALE_STAND_IN
#include <locale.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#ifdef __cplusplus
extern "C" {
#endif
int snprintf_l(char*, size_t, locale_t, const char*, ...);
int asprintf_l(char**, locale_t, const char*, ...);
int sscanf_l(const char*, locale_t, const char*, ...);
#ifdef __cplusplus
}
#endif
#endif

/* Stands in for Apple's <mach-o/dyld.h> over glibc's headers in the
   availability check (check_availability.sh): the library asks dyld for the
   main program's image header (json_memory.cpp), declared here with Apple's
   signature. Nothing is linked against it. */
#ifndef VELK_APPLE_DYLD_STAND_IN
#define VELK_APPLE_DYLD_STAND_IN
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif
struct mach_header;
const struct mach_header* _dyld_get_image_header(uint32_t image_index);
#ifdef __cplusplus
}
#endif
#endif

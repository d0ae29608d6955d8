# 64-bit ARM (arm64, AArch64): the CPU of Android's arm64-v8a and of iOS
# devices. See debian-cross.cmake.
set(VELK_TARGET_TRIPLET aarch64-linux-gnu)
set(VELK_TARGET_PROCESSOR aarch64)
set(VELK_TARGET_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

# 32-bit ARM (armhf, ARMv7 with hardware floating point): the word size of
# Android's armeabi-v7a. See debian-cross.cmake.
set(VELK_TARGET_TRIPLET arm-linux-gnueabihf)
set(VELK_TARGET_PROCESSOR arm)
set(VELK_TARGET_QEMU qemu-arm)
# GCC notes, on every call that passes a vector iterator, that GCC 7.1
# changed how such arguments are passed; nothing here links code that old.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

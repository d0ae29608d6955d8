// Refused: thread-local storage (also compiled with clang's
// -femulated-tls, as probe_emulated_thread_local, where the build has clang).

thread_local int probeCount = 0;

int* probeCounter() { return &probeCount; }

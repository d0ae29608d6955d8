// Refused: a function run at the process's exit.

int probeExits = 0;

[[gnu::destructor]] void probeAtExit() { ++probeExits; }

// Refused: a function-local static with a destructor registers it for the
// process's exit on first use.

struct ProbeClosing {
  ProbeClosing();
  ~ProbeClosing();  // defined nowhere: only the object is read
};

ProbeClosing& probeClosing() {
  static ProbeClosing closing;
  return closing;
}

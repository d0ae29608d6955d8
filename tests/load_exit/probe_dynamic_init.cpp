// Refused: a namespace-scope object whose initialiser is not a constant runs
// code at load.

int probeSeed();  // defined nowhere: only the object is read

int probeValue = probeSeed();

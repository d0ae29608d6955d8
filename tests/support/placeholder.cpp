// Keeps the support library non-empty before the SQLite host lands.

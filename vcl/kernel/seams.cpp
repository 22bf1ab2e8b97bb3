/*
 * Holds the one mutable Seams that all callers share, initially empty.
 */
#include "kernel/seams.h"

Seams& CurrentSeams() {
  static Seams seams;
  return seams;
}

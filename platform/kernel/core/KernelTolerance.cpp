/*
 * Defines three writable tolerance globals with C linkage, all starting at 1e-6.
 */
#include "KernelTolerance.h"

extern "C" {
double dbEps = 1e-6;
double dbEps0 = 1e-6;
double dbTolerance = 1e-6;
}

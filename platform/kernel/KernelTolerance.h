// The kit's length and angle tolerances, exported under the names the system reads.
#pragma once

extern "C" {
extern double dbEps;    // length tolerance: lengths within it are equal, magnitudes within it are zero
extern double dbEps0;   // angular tolerance in radians
}

// The kit's length and angle tolerances, exported under the names the system reads.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif
extern double dbEps;        // length tolerance: lengths within it are equal, magnitudes within it are zero
extern double dbEps0;       // angular tolerance in radians
extern double dbTolerance;  // valid-length tolerance of the 2D side: magnitudes not above it count as zero
#ifdef __cplusplus
}
#endif

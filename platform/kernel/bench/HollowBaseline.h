// The hollow benchmark's baseline: coves of radius r cut along the four top edges of a block by sweeping their
// sections with Open CASCADE's pipe shell and cutting them directly, with no kit around them. No Open CASCADE type
// crosses this header, so Formcore's benchmark can link it.
#pragma once

// The block's bottom centred at the origin, sizes lx, ly, lz; returns the volume left.
double CoveTopEdgesDirectly(double lx, double ly, double lz, double r);

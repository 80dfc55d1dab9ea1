// Booleans of whole bodies: every face-bearing shell of one body against every one of another.
#pragma once

namespace kit {

enum BodyOperation : int { kBodyUnion = 1, kBodyDifference = 2, kBodyIntersection = 3 };

// Combines the solids and sheets of body b with those of body a (a or b, a minus b, a and b) in the current
// model; the result shells replace a's solids and sheets, a's wires stay, b is left as it was. False with the
// kit's error raised: a dead body, both the same body (3498), a negated shell (2005), a failed operation (2050).
bool bodyBoolean(int a, int b, BodyOperation op);

}  // namespace kit

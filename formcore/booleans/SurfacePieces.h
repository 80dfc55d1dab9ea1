// The pieces of two surface shells that a union, difference or intersection keeps beside its result.
#pragma once

// Divides the copies of two surface shells by each other, deletes from each piece the first face that repeats a
// face of the result shells (in bodyA) and glues each operand's remaining pieces together again. Returns 1, or 0
// with a translated boolean error when the division fails.
int KeepDividedPieces(int bodyA, int copyA, int bodyB, int copyB, int resultCount, const int* resultShells);

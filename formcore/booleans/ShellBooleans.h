// Shell booleans that survive the kit's operand-order failure: a boolean that fails with kit error 3495 is undone
// to a fence and tried once more with the operands swapped. For use inside custom words and other kit callbacks.
#pragma once

// Union, intersection and difference (A minus B) of two shells. On success the result shells lie in bodyA and
// come back as a kit array (db_Free) with their count; returns 1. Returns 0 on failure with the kit error word
// set (rewritten by ScTranslateBooleanError where the kit's number has a message of the system), and 0 with no
// error when either operand is not alive.
int ScShellUnion(int bodyA, int shellA, int bodyB, int shellB, int** shells, int* count);
int ScShellIntersect(int bodyA, int shellA, int bodyB, int shellB, int** shells, int* count);
int ScShellDiffer(int bodyA, int shellA, int bodyB, int shellB, int** shells, int* count);

// Rewrites the kit's boolean error numbers in dbErrCode to the system's boolean messages (3890-3895, 2050).
void ScTranslateBooleanError();

// Moves the listed shells of bodyB into bodyA (when the bodies differ), writing each new number into the list.
int ScMoveShellsToBody(int bodyA, int bodyB, int* shells, int count);

// Reading the stone attributes a shell carries on its faces.
#pragma once

#include "stone/StoneAttr.h"

// The stone attributes of the shell from its first loop that is no inner loop: SHNAME, the body's MATE
// overwritten by SHMATE, SHFINI, SHUSER1, SHUSER2 (each only when present) and SHNUM (0 when absent). Returns
// 1 when SHNUM was present; 0 otherwise, also when body or shell is 0 or the shell has no such loop.
int GetShellStoneAttributes(int body, int shell, CStoneAttr& attributes);

// BDNAME into name (1 when present; 0 also for body 0); MATE, USER1 and USER2 into the others when present.
int GetBodyStoneAttributes(int body, CString& name, CString& material, CString& user1, CString& user2);
// The placement of a stone, a row-major 4 by 4 matrix: identity unless a P_MATRIX of 128 bytes is stored on
// the shell's attribute loop. A body of one shell takes that shell's; a body of more shells its own.
void GetShellPlacement(int body, int shell, double matrix[16]);
void GetBodyPlacement(int body, double matrix[16]);

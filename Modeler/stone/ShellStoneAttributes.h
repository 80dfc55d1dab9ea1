// Reading the stone attributes a shell carries on its faces.
#pragma once

#include "StoneAttr.h"

// The stone attributes of the shell from its first loop that is no inner loop: SHNAME, the body's MATE
// overwritten by SHMATE, SHFINI, SHUSER1, SHUSER2 (each only when present) and SHNUM (0 when absent). Returns
// 1 when SHNUM was present; 0 otherwise, also when body or shell is 0 or the shell has no such loop.
int GetShellStoneAttributes(int body, int shell, CStoneAttr& attributes);

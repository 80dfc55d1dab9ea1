// The command table: for each command id of the 3D side, the button bitmap of the command in the
// resource library, the default context-menu row and whether it runs as a main (0) or a
// transparent (1) command. Row 0 answers for every id that is not in the table. The table holds
// the rows of the commands the program's bars and menus name so far; the command index of the 3D
// command images is filled in at start-up.
#pragma once

#include "AfxTypes.h"

struct tagCommandInfo {
    int nID;
    int nBitmapID;    // 16 × 15 button bitmap; 0: none
    int nMenuRow;     // default context-menu row
    int nStackMode;   // 0 main, 1 transparent, -1 not a command (row 0)
    int nImage;       // index in the 3D command image list
};

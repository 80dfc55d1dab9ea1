// The command table of the 3D commands: one row per command id with its button bitmap in the
// resource library (0: none), its default context-menu row (3 or 4), its stack mode (0 main command,
// 1 transparent command, -1 row 0: not a command) and its index in the 3D command image list, which
// the main frame fills at start-up. Row 0 answers every id that has no row; lookup takes the first
// row of an id. The context-menu table: rows of 41 entries from which the 3D view's context menus are
// built (0 separator, -1 nothing, 1 a submenu whose caption string is the next entry, 2 the end of the
// submenu, anything else a command id).
#pragma once

struct tagCommandInfo {
    int nID;
    int nBitmapID;
    int nMenuRow;
    int nStackMode;
    int nImage;
};

int GetCommandTableSize();
// A copy of the row of the id, or of row 0 when it has none.
tagCommandInfo FindCommandInfo(int id);
// A copy of the row at the index; row 0 outside the table.
tagCommandInfo GetCommandInfoAt(int index);
void SetCommandImageIndex(int index, int image);
int GetCommandStackMode(int id);
int GetCommandMenuRow(int id);

constexpr int kContextMenuRowCount = 42;
constexpr int kContextMenuRowLength = 41;
int GetContextMenuRowLength();
// Stores the address of the row's entries in out; 0 for a row outside the table.
int GetContextMenuTable(int row, const int** out);

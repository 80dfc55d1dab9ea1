// Lists the definition rows of the 3D and the 2D toolbar sets, in order, for scripts/icon-sheet:
// a line "bar <id> <title>" for each toolbar, then "<command id> <bitmap id>" for each button
// (separators left out).
#include "shell/ToolbarManager2D.h"
#include "shell/ToolbarManager3D.h"

#include <cstdio>

namespace {

void List(const CToolbarManagerEx& manager)
{
    const CToolbarRows& rows = manager.GetRows();
    for (int index = 0; index < rows.GetCount(); ++index) {
        const tagToolbarData& row = rows.Row(index);
        std::printf("bar %u %s\n", row.nID, row.szTitle);
        for (int button = 0; button < row.nButtons; ++button) {
            const TBBUTTON& record = row.pButtons[button];
            if (!(record.fsStyle & TBSTYLE_SEP))
                std::printf("%d %lu\n", record.idCommand, static_cast<unsigned long>(record.dwData));
        }
    }
}

}  // namespace

int main()
{
    List(CToolbarManager3D());
    List(CToolbarManager2D());
    return 0;
}

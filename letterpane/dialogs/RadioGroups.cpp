/*
 * Turns a value into a button id and back by its offset from the group's first id.
 */
#include "RadioGroups.h"

void ShowRadioIndex(CDialog& dialog, int firstId, int lastId, int value)
{
    const bool inGroup = value >= 0 && value <= lastId - firstId;
    // Id 0 matches no button, which unchecks the whole group.
    dialog.CheckRadioButton(firstId, lastId, inGroup ? firstId + value : 0);
}

void ReadRadioIndex(const CDialog& dialog, int firstId, int lastId, int& value)
{
    if (const int checked = dialog.GetCheckedRadioButton(firstId, lastId)) value = checked - firstId;
}

/*
 * Looks radios and direction values up in each other by position in one table, so both functions
 * agree that the fourth radio means 5, not 3.
 */
#include "GrowDirection.h"

#include "Dialog.h"

namespace {

constexpr int kDirectionValues[4] = {0, 1, 2, 5};

}  // namespace

int ShowGrowDirection(CDialog& dialog, const int (&radios)[4], int direction)
{
    int shown = 0;
    for (int i = 0; i < 4; ++i)
        if (direction == kDirectionValues[i]) shown = i;
    dialog.CheckRadioButton(radios[0], radios[3], radios[shown]);
    return kDirectionValues[shown];
}

int GrowDirectionOfRadio(const int (&radios)[4], UINT clicked, int direction)
{
    for (int i = 0; i < 4; ++i)
        if (int(clicked) == radios[i]) return kDirectionValues[i];
    return direction;
}

// The direction radios the rib and boss panels share: four radios for the directions 0, 1, 2 (the work
// plane's axes) and 5 (the normal of the profile's face).
#pragma once

#include "AfxTypes.h"

class CDialog;

// Checks the radio of the direction, the first when the direction is none of the four, and answers the
// direction shown.
int ShowGrowDirection(CDialog& dialog, const int (&radios)[4], int direction);
// The direction of the clicked radio; the direction as it was for another control.
int GrowDirectionOfRadio(const int (&radios)[4], UINT clicked, int direction);

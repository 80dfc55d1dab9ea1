// The keyboard value window as the commands see it: its prompt, the point, value or count it shows and its
// opening. The window installs itself; while none is installed the calls do nothing and typed values reach the
// commands through their parameter sheets.
#pragma once

#include "Coord.h"

class IValueInput {
public:
    virtual ~IValueInput() = default;
    virtual void SetPrompt(int stringId) = 0;
    // The point shown, which relative input is measured from; convert: shown in the display unit.
    virtual void SetPointText(const CCoord& point, int convert) = 0;
    virtual void SetValueText(double value, int convert) = 0;
    virtual void SetIntegerText(int value) = 0;
    // Opens or activates the window; select: its text selected.
    virtual void Show(int select) = 0;
};

namespace ValueInput {

// The installed window, or null; returns the one installed before.
IValueInput* Install(IValueInput* window);

void SetPrompt(int stringId);
void SetPointText(const CCoord& point, int convert);
void SetValueText(double value, int convert);
void SetIntegerText(int value);
void Show(int select);

}  // namespace ValueInput

/*
 * Passes each call on to the one window held in a pointer that all commands share.
 */
#include "ValueInput.h"

namespace {

IValueInput* g_window = nullptr;

}  // namespace

namespace ValueInput {

// The window is not owned here: whoever installs it must install another, or null, before
// destroying it.
IValueInput* Install(IValueInput* window)
{
    IValueInput* before = g_window;
    g_window = window;
    return before;
}

void SetPrompt(int stringId)
{
    if (g_window) g_window->SetPrompt(stringId);
}

void SetPointText(const CCoord& point, int convert)
{
    if (g_window) g_window->SetPointText(point, convert);
}

void SetValueText(double value, int convert)
{
    if (g_window) g_window->SetValueText(value, convert);
}

void SetIntegerText(int value)
{
    if (g_window) g_window->SetIntegerText(value);
}

void Show(int select)
{
    if (g_window) g_window->Show(select);
}

}  // namespace ValueInput

// The controls the dimension text dialogs share, by id, and the reading of their mark groups.
#pragma once

#include "Dialog.h"

namespace dimtext {

constexpr int kText = 7031;
constexpr int kBefore = 7015;
constexpr int kAfter = 5227;
constexpr int kSymbol = 7035;
constexpr int kStartMarkFirst = 7044;
constexpr int kEndMarkFirst = 7053;

constexpr double kToDegrees = 57.29577951308232;
constexpr double kToRadians = 0.017453292519943295;

// The symbol side's radios, whose ids do not run in order.
inline void CheckSymbolSide(CDialog& dialog, int symbolAfter)
{
    dialog.CheckDlgButton(kBefore, symbolAfter ? BST_UNCHECKED : BST_CHECKED);
    dialog.CheckDlgButton(kAfter, symbolAfter ? BST_CHECKED : BST_UNCHECKED);
}

// The checked radio of a group of eight as its mark code; 0 when the first or none is checked.
inline int MarkOf(const CDialog& dialog, int first)
{
    const int checked = dialog.GetCheckedRadioButton(first, first + 7);
    return checked > first ? checked - first : 0;
}

}   // namespace dimtext

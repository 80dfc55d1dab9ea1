// The apply check boxes of the panels that edit several stones at once: each check box holds the flag
// of one value and enables that value's control while it is on.
#pragma once

#include <vector>

class CDialog;

struct ApplyCheck {
    int check;     // the check box
    int control;   // the value control it enables
    int* flag;     // 1: the panel's value is applied
};

class CApplyChecks {
public:
    CApplyChecks(CDialog& dialog, std::vector<ApplyCheck> checks);

    // Every check box shows its flag; every value control is enabled by its flag.
    void Show();
    // A click on the check box: its flag toggles and its control follows.
    void Toggle(int check);
    // Every flag becomes 1, except those of disabled check boxes, which become 0.
    void AllOn();
    // The value has nothing to offer: its flag becomes 0, its check box cleared and disabled.
    void Withdraw(int check);

private:
    CDialog& m_dialog;
    std::vector<ApplyCheck> m_checks;
};

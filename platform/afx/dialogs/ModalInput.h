// Inside the dialog layer: the input of the windows while modal runs go on. Only the innermost
// run's dialog and the windows it owns (with popups and Qt's own modal boxes) take input. A mouse
// button pressed or released on a disabled window -- the owner a run disabled, or a child of it --
// becomes WM_SETCURSOR (window under the mouse, MAKELPARAM (HTERROR, button message)) sent to its
// top-level window, as Win32 does for a click on a disabled window, so that the owner can hand it on;
// when that window does not take it, the run's dialog comes forward. Their keys go to the run's
// focus. Nothing else reaches the other windows. Not part of the layer's interface.
#pragma once

// Open while a modal run lasts; the first one opened installs the gate, the last one closed removes it.
class AfxModalInputGate {
public:
    AfxModalInputGate();
    ~AfxModalInputGate();
    AfxModalInputGate(const AfxModalInputGate&) = delete;
    AfxModalInputGate& operator=(const AfxModalInputGate&) = delete;
};

// CBCGKeyboardManager: keeps the keyboard shortcuts of the main frame and of every document
// template of the application. SaveState writes each table as one readable key, "Keys" in the
// section "<section>Keyboard-<resource id>": the shortcuts separated by ";", each the key with its
// modifiers ("Ctrl+Shift+N", "Alt+F4", "Delete") and "=" and the command id. LoadState puts a
// table whose key is well formed back in place of the frame's or template's; one that is not is
// left as it was.
#pragma once

#include "AfxTypes.h"

class CFrameWnd;

class CBCGKeyboardManager {
public:
    // pDefaultFrame null: the application's main window.
    BOOL LoadState(const char* lpszProfileName = nullptr, CFrameWnd* pDefaultFrame = nullptr);
    BOOL SaveState(const char* lpszProfileName = nullptr, CFrameWnd* pDefaultFrame = nullptr);
};

// How the facades run their dialogs: with Letterpane's resource set current for the run, so that the
// templates come from the library, and the set before current again on every way out.
#pragma once

class CDialog;

// 1 when the dialog ended with OK; 2 for any other ending, also when it could not be made.
int RunLetterpaneDialog(CDialog& dialog);

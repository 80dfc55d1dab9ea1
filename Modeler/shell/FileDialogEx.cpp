/*
 * Moves the dialog near the cursor after the base class has initialised it.
 */
#include "shell/FileDialogEx.h"

#include "Helper.h"

IMPLEMENT_DYNAMIC(CFileDialogEx, CFileDialog)

BOOL CFileDialogEx::OnInitDialog()
{
    const BOOL result = CFileDialog::OnInitDialog();
    PlaceWindowNearCursor(this, -1);
    return result;
}

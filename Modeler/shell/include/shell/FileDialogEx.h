// CFileDialogEx: the program's plain file dialog (exports, imports and other file choices). It is the
// common file dialog placed by the dialog placement rule when it opens.
#pragma once

#include "FileDialog.h"

class CFileDialogEx : public CFileDialog {
    DECLARE_DYNAMIC(CFileDialogEx)
public:
    using CFileDialog::CFileDialog;

protected:
    BOOL OnInitDialog() override;
};

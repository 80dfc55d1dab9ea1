// The presentation types of the settings ("PresenItem0" and up): template workbook, sheet, layout
// picture, picture slots and the captions of the material fields.
#pragma once

#include "AfxString.h"

#include <vector>

struct ImageSlot {
    CString File;
    CString Cap;
    CString Alt;
    int Dir = 0;
};

struct PresentationType {
    CString Book;    // full path
    CString Sheet;
    CString Image;   // full path
    std::vector<ImageSlot> Slots;   // at most 10
    std::vector<CString> Cmb;       // at most 9
};

// The types of the settings, up to the first section without "Image".
std::vector<PresentationType> LoadPresentationTypes();

// A file name made of the text: "/", "\", ":", "*", "?", '"', "<", ">", "|" and control characters become "_".
CString SafeFileName(const CString& text);
// folder + name + ".xlsx", else with 2, 3, ... before the extension while such a file exists.
CString ProposeWorkbookPath(const CString& folder, const CString& name);
// Millimetres shown in the unit of the list: "#0.0", "#0.00" for ｍ, "#0" for mm; halves away from zero.
// Empty when the text is not a number.
CString FormatWizardLength(const CString& millimetres, int unitIndex);

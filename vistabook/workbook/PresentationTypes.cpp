/*
 * Reads the presentation types from the settings file and supplies helpers for naming a workbook
 * and showing lengths. Sections and their numbered keys are read upwards from 0, and a list ends
 * at its first gap, so entries must be numbered without holes. The helpers keep no state and do
 * not depend on one another.
 */
#include "PresentationTypes.h"

#include "AppState.h"
#include "FileRoutines.h"
#include "NarrowText.h"
#include "ProjectRecord.h"
#include "SettingsFile.h"

#include <cmath>
#include <cstdio>
#include <cstring>

std::vector<PresentationType> LoadPresentationTypes()
{
    std::vector<PresentationType> types;
    for (int n = 0;; ++n) {
        const CString section = "PresenItem" + std::to_string(n);
        CString value;
        if (!ReadIniValue(section.c_str(), "Image", value)) break;
        PresentationType type;
        type.Image = AppState().AppFolder + value;
        ReadIniValue(section.c_str(), "Book", value);
        type.Book = AppState().AppFolder + value;
        ReadIniValue(section.c_str(), "Sheet", type.Sheet);
        for (int k = 0; k < 10; ++k) {
            ImageSlot slot;
            const std::string index = std::to_string(k);
            if (!ReadIniValue(section.c_str(), ("Cap" + index).c_str(), slot.Cap)) break;
            ReadIniValue(section.c_str(), ("Alt" + index).c_str(), slot.Alt);
            CString dir;
            ReadIniValue(section.c_str(), ("Dir" + index).c_str(), dir);
            slot.Dir = std::atoi(dir.c_str());
            type.Slots.push_back(slot);
        }
        for (int j = 0; j < 9; ++j) {
            CString caption;
            if (!ReadIniValue(section.c_str(), ("Cmb" + std::to_string(j)).c_str(), caption)) break;
            type.Cmb.push_back(caption);
        }
        types.push_back(type);
    }
    return types;
}

CString SafeFileName(const CString& text)
{
    CString name = text;
    // The cast keeps bytes from 0x80 up, such as those of UTF-8 letters, out of the control range
    // where char is signed.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c)) c = '_';
    return name;
}

CString ProposeWorkbookPath(const CString& folder, const CString& name)
{
    CString path = folder + name + ".xlsx";
    // With "Plan.xlsx" taken, "Plan2.xlsx" is tried next; the name with 65536 is returned whether
    // or not it is taken.
    for (int c = 2; FileExists(path) && c <= 65536; ++c) path = folder + name + std::to_string(c) + ".xlsx";
    return path;
}

CString FormatWizardLength(const CString& millimetres, int unitIndex)
{
    const auto value = ParseNumeric(NarrowText(millimetres));
    // Text that is no number comes back unchanged at index 5 and empty at the others.
    if (!value) return unitIndex == 5 ? millimetres : CString();
    static const double kDivisors[] = {303, 30.3, 3.03, 1000, 10, 1};
    const double shown = *value / kDivisors[unitIndex >= 0 && unitIndex < 6 ? unitIndex : 5];
    const int decimals = unitIndex == 3 ? 2 : unitIndex == 5 ? 0 : 1;
    const double scale = std::pow(10.0, decimals);
    // Rounded before printing because "%.0f" alone may turn 2.5 into 2; here it becomes 3.
    const double rounded = std::round(shown * scale) / scale;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    return buffer;
}

/*
 * Builds a project's comma-separated record line and writes it, converted to CP932, to a CSV file
 * named after the project folder.
 */
#include "ProjectRecord.h"

#include "Cp932.h"
#include "FileReplace.h"
#include "InfModel.h"

#include <filesystem>
#include <string>

// The order here sets the column order, and an item's name must equal the text exactly for its
// value to be found.
const char* const kProjectItemNames[12] = {"施工場所住所", "間口", "奥行", "墓石タイプ", "色・材質", "見積価格",
                                           "施工年",       "施工月", "施工日", "改修年",     "改修月",   "改修日"};

bool IsAllowedProjectName(const CString& name)
{
    return name.find_first_of("/:,;*?<>|\"\\") == std::string::npos;
}

CString ProjectRecordLine(const CInfModel& information, const CString& modelName)
{
    CString line = modelName + "," + information.text3 + "," + information.text2 + ",";
    for (const char* name : kProjectItemNames) {
        for (const CItemText& item : information.items)
            if (item.name == name) {
                // The first match wins. An item that isn't found still gets its comma below, so
                // the line has 3 + 12 = 15 separators and the columns never shift.
                line += item.value;
                break;
            }
        line += ",";
    }
    return line;
}

BOOL WriteProjectRecord(const CString& projectFolder, const CString& line)
{
    const std::filesystem::path folder(projectFolder.c_str());
    // A folder path ending in Site1 gives Site1/Site1.csv.
    const std::filesystem::path file = folder / (folder.filename().string() + ".csv");
    const std::string bytes = Cp932FromUtf8(line.c_str());
    return AfxWriteFileReplacing(file.c_str(), bytes.data(), bytes.size());
}

/*
 * Checks project names and builds the CSV record of a project from its information, then writes it
 * into the project folder in CP932.
 */
#include "ProjectRecord.h"

#include "Cp932.h"
#include "CsvField.h"
#include "FileReplace.h"
#include "Lib/InfModel.h"

#include <filesystem>
#include <string>
#include <vector>

const char* const kProjectItemNames[12] = {"施工場所住所", "間口", "奥行", "墓石タイプ", "色・材質", "見積価格",
                                           "施工年",       "施工月", "施工日", "改修年",     "改修月",   "改修日"};

bool IsAllowedProjectName(const CString& name)
{
    // An empty name passes; the emptiness test only keeps back() off an empty string.
    if (!name.IsEmpty() && (name.back() == '.' || name.back() == ' ')) return false;
    return name.find_first_of("/:,;*?<>|\"\\") == std::string::npos;
}

CString ProjectRecordLine(const CInfModel& information, const CString& modelName)
{
    std::vector<std::string> fields{modelName.c_str(), information.text3.c_str(), information.text2.c_str()};
    for (const char* name : kProjectItemNames) {
        std::string value;
        // The first item of a given name wins, and a name that is not found still adds an empty
        // field, so later fields keep their columns.
        for (const CItemText& item : information.items)
            if (item.name == name) {
                value = item.value.c_str();
                break;
            }
        fields.push_back(value);
    }
    fields.emplace_back();   // every item is followed by a comma
    return CString(CsvLine(fields));
}

std::string ProjectRecordFile(const CString& projectFolder)
{
    const std::filesystem::path folder(projectFolder.c_str());
    // "work/A12" gives "work/A12/A12.csv". The path must not end in a separator, for filename()
    // would then be empty.
    return (folder / (folder.filename().string() + ".csv")).string();
}

BOOL WriteProjectRecord(const CString& projectFolder, const CString& line)
{
    const std::string bytes = Cp932FromUtf8(line.c_str());
    return AfxWriteFileReplacing(ProjectRecordFile(projectFolder).c_str(), bytes.data(), bytes.size());
}

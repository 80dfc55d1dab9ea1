// CInfModel: the model information of a 3D document (its path, three further texts, three dates,
// the length of the kernel data block, two lists of named item texts and the file-format version
// that decides how older files are read). Beside it: the part-number continuation switch, the
// project-folder test and the magic strings of the 3D document kinds.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Object.h"

#include <vector>

class CArchive;

// Set by the item-list input panel: 1 while the model information keeps the last stone part
// number in its item "最終部材番号" and hands out the next one.
extern int g_bContinuePartNumbers;

// The program-wide archive version: 1792 at start; the 3D document sets it to the version of the
// file it reads and to 1792 when it saves, and readers of older layouts consult it.
void SetArchiveVersion(WORD version);
WORD GetArchiveVersion();
// The 16-bit sub-version of the archive.
WORD GetArchiveSubVersion();
// The 11-character magic of a 3D document kind: 1, 2 and 3 name their kinds, any other the model.
const char* GetDocumentMagic(int kind);
int GetDocumentMagicLength(int kind);

// The file-format version this program writes.
constexpr WORD kInfModelVersion = 1792;

class CItemText : public CObject {
    DECLARE_SERIAL(CItemText)
public:
    CItemText() = default;
    CItemText(const char* itemName, const char* itemValue) : name(itemName), value(itemValue) {}
    CItemText(const CItemText& other) : CObject() { Copy(other); }
    CItemText& operator=(const CItemText& other)
    {
        Copy(other);
        return *this;
    }
    ~CItemText() override = default;

    void Copy(const CItemText& other);
    void Serialize(CArchive& ar) override;

    CString name;
    CString value;
};

// A growable array of item texts. A full array grows by an eighth of its size, at least 4 and at
// most 1024 elements; an empty one takes exactly what it needs.
class CItemTextArray : public std::vector<CItemText> {
public:
    int GetSize() const { return int(size()); }
    int Add(const CItemText& item);
    void RemoveAll() { clear(); }

    // A 32-bit count, then each item's two strings; loading first empties the array.
    void Serialize(CArchive& ar);
};

struct CInfDate {
    int year = 0;
    int month = 0;
    int day = 0;

    static CInfDate Today();
    bool operator==(const CInfDate&) const = default;
};

// When path lies in a project folder (a folder holding "<its name>.csv"), folder becomes the folder
// above it and name the project name; otherwise folder is the document's folder and name is
// emptied. 0 for an empty path, which changes nothing; 1 otherwise. Both separators are accepted.
int SplitProjectPath(const CString& path, CString& folder, CString& name);

class CInfModel : public CObject {
    DECLARE_SERIAL(CInfModel)
public:
    CInfModel();
    CInfModel(const CInfModel& other);
    ~CInfModel() override = default;

    void Copy(const CInfModel& other);
    // Empties the texts and the items and restarts the dates and the version; inProject,
    // projectName and externalModel stay.
    void Clear();
    // Called before the information is stored.
    void StampSaveDates();

    // 0 while part numbers are not continued; otherwise the last part number plus 1.
    int GetNextPartNumber() const;
    int NextStoneNumber() const { return GetNextPartNumber(); }
    void SetLastPartNumber(int n);

    // Copies the site frontage and depth of work frame 1 into the items "間口" and "奥行".
    void ReadFromModel();

    // 0 when path is empty; otherwise 1, with folder set to the folder that holds the document.
    int GetDocumentFolder(CString& folder) const;
    // 0 when path is empty; otherwise 1, with name set to the project name or emptied.
    int GetProjectName(CString& name) const;

    // Loading reads the form of version, which the caller sets from the file's header first.
    void Serialize(CArchive& ar) override;

    CString path;
    CString text2;
    CString text3;
    CString text4;
    CInfDate createdDate;
    CInfDate savedDate;
    CInfDate savedDate2;
    int dataLength = 0;
    CItemTextArray items;
    CItemTextArray extraItems;
    int inProject = -1;
    CString projectName;
    WORD version = kInfModelVersion;
    int externalModel = 0;   // not 0: the document keeps no kernel model block in its file
};

#include "Lib/InfModel.h"

#include "Archive.h"
#include "FolderEntries.h"
#include "KitCore.h"
#include "KitModel.h"
#include "RecordStream.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

IMPLEMENT_SERIAL(CItemText, CObject, 0)
IMPLEMENT_SERIAL(CInfModel, CObject, 0)

int g_bContinuePartNumbers = 0;

namespace {

constexpr const char* kLastPartNumberItem = "最終部材番号";
constexpr const char* kFrontageItem = "間口";
constexpr const char* kDepthItem = "奥行";
constexpr int kSiteFrame = 1;
constexpr int kFrameHolder = 1;
constexpr WORD kArchiveSubVersion = 2048;
constexpr int kLastRecordFormVersion = 256;   // and older: texts and numbers in the record form
constexpr int kFirstExternalModelVersion = 593;
constexpr int kFirstInProjectVersion = 1792;

// The position of the last item with that name, or -1.
int FindLastItem(const CItemTextArray& items, const char* name)
{
    for (int i = items.GetSize() - 1; i >= 0; --i) {
        if (items[std::size_t(i)].name == name)
            return i;
    }
    return -1;
}

// Sets the value of the item at position, or appends the item when position is -1.
void SetItemValue(CItemTextArray& items, int position, const char* name, const CString& value)
{
    if (position < 0)
        items.Add(CItemText(name, value.c_str()));
    else
        items[std::size_t(position)].value = value;
}

// Reads the site attribute of frame 1 into its item; a missing attribute leaves the items as they are.
void ReadSiteAttribute(CItemTextArray& items, const char* attributeName, const char* itemName, int position)
{
    if (!atIsName(kSiteFrame, 0, kFrameHolder, attributeName))
        return;
    double length = 0.0;
    atGet(kSiteFrame, 0, kFrameHolder, attributeName, int(sizeof length), &length);
    SetItemValue(items, position, itemName, FormatString("%f", length));
}

int FindLastSeparator(const CString& path)
{
    const auto position = path.find_last_of("\\/");
    return position == CString::npos ? -1 : int(position);
}

void StoreDate(CArchive& ar, const CInfDate& date)
{
    ar << date.year << date.month << date.day;
}

void LoadDate(CArchive& ar, CInfDate& date)
{
    ar >> date.year >> date.month >> date.day;
}

void LoadRecordDate(CArchive& ar, CInfDate& date)
{
    RecReadLongToInt(ar, date.year);
    RecReadLongToInt(ar, date.month);
    RecReadLongToInt(ar, date.day);
}

WORD g_wArchiveVersion = kInfModelVersion;

} // namespace

void SetArchiveVersion(WORD version)
{
    g_wArchiveVersion = version;
}

WORD GetArchiveVersion()
{
    return g_wArchiveVersion;
}

WORD GetArchiveSubVersion()
{
    return kArchiveSubVersion;
}

const char* GetDocumentMagic(int kind)
{
    switch (kind) {
    case 1:
        return "WJL.VANTREL";
    case 2:
        return "QW3.VANTREL";
    case 3:
        return "QX3.VANTREL";
    default:
        return "Q3D.VANTREL";
    }
}

int GetDocumentMagicLength(int kind)
{
    return int(CString(GetDocumentMagic(kind)).size());
}

void CItemText::Copy(const CItemText& other)
{
    name = other.name;
    value = other.value;
}

void CItemText::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << name << value;
    else
        ar >> name >> value;
}

int CItemTextArray::Add(const CItemText& item)
{
    if (size() == capacity()) {
        const std::size_t growBy = std::clamp<std::size_t>(size() / 8, 4, 1024);
        reserve(empty() ? 1 : size() + growBy);
    }
    push_back(item);
    return GetSize() - 1;
}

void CItemTextArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << GetSize();
        for (CItemText& item : *this)
            item.Serialize(ar);
        return;
    }
    RemoveAll();
    int count = 0;
    ar >> count;
    for (int i = 0; i < count; ++i) {
        CItemText item;
        item.Serialize(ar);
        Add(item);
    }
}

CInfDate CInfDate::Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int SplitProjectPath(const CString& path, CString& folder, CString& name)
{
    if (path.IsEmpty())
        return 0;
    const int separator = FindLastSeparator(path);
    if (separator < 0)
        return 1;
    folder = path.Left(separator);
    name.Empty();
    const int folderSeparator = FindLastSeparator(folder);
    if (folderSeparator >= 0) {
        const CString last = folder.Mid(folderSeparator + 1);
        if (PathLeadsToEntry((folder + path[std::size_t(separator)] + last + ".csv").c_str())) {
            folder = folder.Left(folderSeparator);
            name = last;
        }
    }
    return 1;
}

CInfModel::CInfModel()
    : createdDate(CInfDate::Today()), savedDate(createdDate), savedDate2(createdDate)
{
}

CInfModel::CInfModel(const CInfModel& other) : CObject()
{
    Copy(other);
}

void CInfModel::Copy(const CInfModel& other)
{
    path = other.path;
    text2 = other.text2;
    text3 = other.text3;
    text4 = other.text4;
    createdDate = other.createdDate;
    savedDate = other.savedDate;
    savedDate2 = other.savedDate2;
    dataLength = other.dataLength;
    version = other.version;
    externalModel = other.externalModel;
    items.RemoveAll();
    for (const CItemText& item : other.items)
        items.Add(item);
    extraItems.RemoveAll();
    for (const CItemText& item : other.extraItems)
        extraItems.Add(item);
    inProject = other.inProject;
    projectName = other.projectName;
}

void CInfModel::Clear()
{
    path.Empty();
    text2.Empty();
    text3.Empty();
    text4.Empty();
    createdDate = savedDate = savedDate2 = CInfDate::Today();
    dataLength = 0;
    version = kInfModelVersion;
    items.RemoveAll();
    extraItems.RemoveAll();
}

void CInfModel::StampSaveDates()
{
    savedDate = savedDate2 = CInfDate::Today();
    version = kInfModelVersion;
}

int CInfModel::GetNextPartNumber() const
{
    if (!g_bContinuePartNumbers)
        return 0;
    const int position = FindLastItem(items, kLastPartNumberItem);
    if (position < 0)
        return 1;
    return std::atoi(items[std::size_t(position)].value.c_str()) + 1;
}

void CInfModel::SetLastPartNumber(int n)
{
    if (!g_bContinuePartNumbers)
        return;
    const auto first = std::find_if(items.begin(), items.end(),
                                    [](const CItemText& item) { return item.name == kLastPartNumberItem; });
    const int position = first == items.end() ? -1 : int(first - items.begin());
    SetItemValue(items, position, kLastPartNumberItem, FormatString("%d", n));
}

void CInfModel::ReadFromModel()
{
    if (rbFInStatus(kSiteFrame) != 1)
        return;
    const int frontage = FindLastItem(items, kFrontageItem);
    const int depth = FindLastItem(items, kDepthItem);
    ReadSiteAttribute(items, "F_S_W", kFrontageItem, frontage);
    ReadSiteAttribute(items, "F_S_D", kDepthItem, depth);
}

int CInfModel::GetDocumentFolder(CString& folder) const
{
    CString name;
    if (!SplitProjectPath(path, folder, name))
        return 0;
    if (!name.IsEmpty())
        folder += path[std::size_t(FindLastSeparator(path))] + name;
    return 1;
}

int CInfModel::GetProjectName(CString& name) const
{
    CString folder;
    return SplitProjectPath(path, folder, name);
}

void CInfModel::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << path << text2 << text3 << text4;
        StoreDate(ar, createdDate);
        StoreDate(ar, savedDate);
        StoreDate(ar, savedDate2);
        ar << dataLength << externalModel << inProject;
        return;
    }
    if (version <= kLastRecordFormVersion) {
        for (CString* text : {&path, &text2, &text3, &text4})
            RecReadString(ar, *text);
        LoadRecordDate(ar, createdDate);
        LoadRecordDate(ar, savedDate);
        LoadRecordDate(ar, savedDate2);
        RecReadLongToInt(ar, dataLength);
        return;
    }
    ar >> path >> text2 >> text3 >> text4;
    LoadDate(ar, createdDate);
    LoadDate(ar, savedDate);
    LoadDate(ar, savedDate2);
    ar >> dataLength;
    if (version >= kFirstExternalModelVersion)
        ar >> externalModel;
    if (version >= kFirstInProjectVersion)
        ar >> inProject;
}

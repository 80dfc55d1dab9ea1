// The attribute format file: CP932 lines ending CR LF; section lines, headings after one tab and values
// after two.
#include "stone/StoneAttr.h"

#include "Cp932.h"
#include "FileReplace.h"
#include "MessageService.h"
#include "stone/PartsList.h"
#include "RegularFile.h"


namespace {

// The reader's state: the section being read and, separately, the list that value lines go to.
enum class Section { none, group, part };
enum class List { none, names, materials, user1, user2, finishes };

// Also shown by WriteAttrFormat when the file cannot be written.
void ShowCannotOpen(const CString& path)
{
    AfxMessageBox(FormatString("ファイル %s がオープンできません。", path.c_str()).c_str(), MB_OK);
}

void ShowFormatError(const char* detail)
{
    AfxMessageBox((CString("属性書式設定ファイルフォーマットエラー\n") + detail).c_str(), MB_OK);
}

// Takes the file line by line and fills the format. Section and heading lines only move the state;
// a value line is added to the list that Values finds for that state.
class FormatReader {
public:
    explicit FormatReader(CAttributeFormat& format) : m_format(format) {}

    // The order of the tests matters: the fixed headings come before the general one-tab case,
    // which would take them for user headings, and the two-tab case comes before it too, as a
    // value line also starts with a tab. Other lines, such as empty ones, are passed over.
    void Line(const CString& line)
    {
        if (line == "グループ属性") {
            // The current list is left as it is; only a heading changes it.
            m_section = Section::group;
        } else if (line == "部材属性") {
            m_section = Section::part;
        } else if (line == "\t名称") {
            m_list = List::names;
        } else if (line == "\t部材名称") {
            // After the message the part section is entered anyway, so the names below the heading
            // are still read.
            if (m_section != Section::part) ShowFormatError("部材名称の前に部材属性が必要です");
            m_section = Section::part;
            m_list = List::names;
        } else if (line == "\t材質") {
            m_list = List::materials;
        } else if (line == "\t磨き・仕上げ") {
            if (m_section != Section::part) ShowFormatError("磨き・仕上げの前に部材属性が必要です");
            m_section = Section::part;
            m_list = List::finishes;
        } else if (line.rfind("\t\t", 0) == 0) {
            // Values under no usable list are dropped without a message.
            if (std::vector<CString>* values = Values()) values->push_back(line.Mid(2));
        } else if (line.size() > 1 && line[0] == '\t') {
            UserHeading(line.Mid(1));
        }
    }

private:
    // A user heading takes the first caption that is empty or already has this title. With both
    // captions empty, headings A and B fill the first and second; a further heading C brings the
    // message, and its values are dropped because no list is current.
    void UserHeading(const CString& title)
    {
        if (m_section == Section::none) return;
        const bool group = m_section == Section::group;
        CString& first = group ? m_format.m_strBodyUser1Caption : m_format.m_strPartUser1Caption;
        CString& second = group ? m_format.m_strBodyUser2Caption : m_format.m_strPartUser2Caption;
        if (first.IsEmpty() || first == title) {
            first = title;
            m_list = List::user1;
        } else if (second.IsEmpty() || second == title) {
            second = title;
            m_list = List::user2;
        } else {
            ShowFormatError("ユーザー設定が多すぎます");
            m_list = List::none;
        }
    }

    // Gives the list for the current section and heading, or null when values have nowhere to go.
    // The pointer is for immediate use.
    std::vector<CString>* Values()
    {
        // Both sections share one list of materials, so it is chosen before the section is looked
        // at.
        if (m_list == List::materials) return &m_format.m_materials;
        const bool group = m_section == Section::group;
        if (m_section == Section::none) return nullptr;
        // A user list of the group section stays current past the part section's line, where that section
        // may have no such heading: its values would then be under none.
        const CString& caption1 = group ? m_format.m_strBodyUser1Caption : m_format.m_strPartUser1Caption;
        const CString& caption2 = group ? m_format.m_strBodyUser2Caption : m_format.m_strPartUser2Caption;
        switch (m_list) {
        case List::names:
            return group ? &m_format.m_bodyNames : &m_format.m_partNames;
        case List::user1:
            if (caption1.IsEmpty()) return nullptr;
            return group ? &m_format.m_bodyUser1 : &m_format.m_partUser1;
        case List::user2:
            if (caption2.IsEmpty()) return nullptr;
            return group ? &m_format.m_bodyUser2 : &m_format.m_partUser2;
        case List::finishes:
            // Finishes exist for parts only.
            return group ? nullptr : &m_format.m_finishes;
        default:
            return nullptr;
        }
    }

    CAttributeFormat& m_format;
    Section m_section = Section::none;
    List m_list = List::none;
};

// The heading is written even when the list is empty.
void WriteList(CString& text, const CString& heading, const std::vector<CString>& values)
{
    text += heading + "\r\n";
    for (const CString& value : values) text += "\t\t" + value + "\r\n";
}

}  // namespace

// Returns 0 only when the file cannot be read; format errors show a message and reading goes on to
// the end. Values are added to the lists the format already holds.
int CAttributeFormat::ReadAttrFormat(const CString& path)
{
    std::string bytes;
    if (AfxReadRegularFile(path.c_str(), bytes) != 0) {
        ShowCannotOpen(path);
        return 0;
    }
    FormatReader reader(*this);
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Splitting the raw bytes before converting them is sound, as the second byte of a CP932
        // character is never a line feed.
        std::size_t end = bytes.find('\n', start);
        // A last line without a line end is still read.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        reader.Line(Utf8FromCp932(line));
        start = end + 1;
    }
    return 1;
}

// Writes what FormatReader reads back: the group section first, then the part section, with the
// shared materials in the group section alone.
int CAttributeFormat::WriteAttrFormat(const CString& path) const
{
    CString text = "グループ属性\r\n";
    WriteList(text, "\t名称", m_bodyNames);
    WriteList(text, "\t材質", m_materials);
    // A user list is written only under a caption, since without a heading its values could not be
    // assigned on reading.
    if (!m_strBodyUser1Caption.IsEmpty()) WriteList(text, "\t" + m_strBodyUser1Caption, m_bodyUser1);
    if (!m_strBodyUser2Caption.IsEmpty()) WriteList(text, "\t" + m_strBodyUser2Caption, m_bodyUser2);
    text += "部材属性\r\n";
    WriteList(text, "\t部材名称", m_partNames);
    WriteList(text, "\t磨き・仕上げ", m_finishes);
    if (!m_strPartUser1Caption.IsEmpty()) WriteList(text, "\t" + m_strPartUser1Caption, m_partUser1);
    if (!m_strPartUser2Caption.IsEmpty()) WriteList(text, "\t" + m_strPartUser2Caption, m_partUser2);
    const std::string bytes = Cp932FromUtf8(text);
    if (AfxWriteFileReplacing(path.c_str(), bytes.data(), bytes.size())) return 1;
    ShowCannotOpen(path);
    return 0;
}

int ReadAttributeFormatFile(const CString& path)
{
    return g_cPartsList.m_attrFormat.ReadAttrFormat(path);
}

#include "DeformTemplate.h"

#include "Cp932.h"
#include "Helper.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

std::string Trimmed(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}

// The template's lines, trimmed, in the program's text form.
class CTemplateLines {
public:
    explicit CTemplateLines(const char* path) : m_in(path, std::ios::binary) {}
    bool IsOpen() const { return bool(m_in); }
    // The next line; false at the end of the file.
    bool Next(std::string& line)
    {
        if (m_bPending) {
            line = m_strPending;
            m_bPending = false;
            return true;
        }
        std::string raw;
        if (!std::getline(m_in, raw)) return false;
        line = Utf8FromCp932(Trimmed(raw));
        return true;
    }
    // The line read last is read again next.
    void PutBack(const std::string& line)
    {
        m_strPending = line;
        m_bPending = true;
    }

private:
    std::ifstream m_in;
    std::string m_strPending;
    bool m_bPending = false;
};

void Append(CIdArray& ids, const CId& id) { ids.ElementAt(ids.GetSize()) = id; }

// The lines up to the next keyword line go to the block; the keyword is read again.
template <class Take>
void ReadBlock(CTemplateLines& lines, Take take)
{
    std::string line;
    while (lines.Next(line)) {
        if (!line.empty() && line[0] == '@') {
            lines.PutBack(line);
            return;
        }
        take(line);
    }
}

}  // namespace

CId ReadTemplateReference(const CString& line)
{
    const std::string text = line.c_str();
    CId id;
    const auto digit = text.find_first_of("0123456789");
    if (digit == std::string::npos) return id;
    id.body = std::atoi(text.c_str() + digit);
    const auto dash = text.find('-', digit);
    if (dash != std::string::npos) id.entity = std::atoi(text.c_str() + dash + 1);
    return id;
}

void CDeformTemplate::Clear()
{
    m_strTitle.Empty();
    m_strStrPath.Empty();
    m_strTxtPath.Empty();
    m_strBmpPath.Empty();
    m_strModelPath.Empty();
    m_aFunctions.clear();
}

void CDeformTemplate::SetPaths(const CString& path)
{
    CString drive, folder, name;
    SplitPath(path.c_str(), &drive, &folder, &name, nullptr);
    m_strTitle = name;
    MakePath(m_strStrPath, drive.c_str(), folder.c_str(), name.c_str(), ".STR");
    MakePath(m_strTxtPath, drive.c_str(), folder.c_str(), name.c_str(), ".TXT");
    MakePath(m_strBmpPath, drive.c_str(), folder.c_str(), name.c_str(), ".BMP");
    MakePath(m_strModelPath, drive.c_str(), folder.c_str(), name.c_str(), ".WJL");
}

int CDeformTemplate::LoadTemplate()
{
    if (m_strStrPath.IsEmpty()) return 0;
    CTemplateLines lines(m_strStrPath.c_str());
    if (!lines.IsOpen()) return 0;
    // A keyword without the function or command it belongs to is skipped with its values.
    CDeformFunction* function = nullptr;
    CDeformCommand* command = nullptr;
    CDeformFunction scratchFunction;
    CDeformCommand scratchCommand;
    std::string line;
    while (lines.Next(line)) {
        CDeformFunction& current = function ? *function : scratchFunction;
        CDeformCommand& move = command ? *command : scratchCommand;
        if (line == "@FUNCTION@") {
            auto made = std::make_unique<CDeformFunction>();
            if (lines.Next(line)) made->m_strName = line;
            function = made.get();
            command = nullptr;
            m_aFunctions.push_back(std::move(made));
        } else if (line == "@DIMENSION@") {
            for (int i = 0; i < 2 && lines.Next(line); ++i) Append(current.m_aDimension, ReadTemplateReference(line));
        } else if (line == "@COMMENT@") {
            ReadBlock(lines, [&](const std::string& text) { current.m_strComment += text + "\r\n"; });
        } else if (line == "@COMMAND@") {
            auto made = std::make_unique<CDeformCommand>();
            if (lines.Next(line)) made->m_nType = line == "移動" ? 1 : 0;
            command = function ? made.get() : nullptr;
            if (function) function->m_aCommands.push_back(std::move(made));
        } else if (line == "@SHELL@") {
            ReadBlock(lines, [&](const std::string& text) { Append(move.m_aShells, ReadTemplateReference(text)); });
        } else if (line == "@LOOP@") {
            ReadBlock(lines, [&](const std::string& text) { Append(move.m_aLoops, ReadTemplateReference(text)); });
        } else if (line == "@DIRECTION@") {
            if (!lines.Next(line)) break;
            const char* at = line.c_str();
            for (double& component : move.m_vDirection) {
                component = std::atof(at);
                const char* comma = std::strchr(at, ',');
                at = comma ? comma + 1 : at + std::strlen(at);
            }
        } else if (line == "@MAGNIFICATION@") {
            if (lines.Next(line)) move.m_dMagnification = std::atof(line.c_str());
        }
    }
    return 1;
}

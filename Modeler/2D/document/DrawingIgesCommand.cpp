/*
 * Exports the lines and arcs of a drawing as a fixed-column IGES text file and starts an external
 * solid modeller on it. ExportIgesForSolidModeller drives the work: the list collects records from
 * the kernel and formats them, the text is written, and the modeller is then looked up in the
 * registry and launched. Directory and parameter lines refer to each other by number, so Format
 * numbers all records before it writes any section. A diagnostics flag shared by the whole file is
 * set when a command is constructed and adds message boxes to the search and the launch.
 */
#include "2D/DrawingIgesCommand.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "Cp932.h"
#include "Document.h"
#include "FileReplace.h"
#include "FileVersionInfo.h"
#include "Helper.h"
#include "KernelTolerance.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "ProcessStart.h"
#include "Registry.h"
#include "Resources.h"
#include "WinApp.h"

#include <cerrno>
#include <cstdarg>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {

constexpr UINT kPromptWriting = 20845;
constexpr UINT kAppNameString = 128;
int g_bIgesDiagnostics = 0;

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // vsnprintf returns the length the text wanted, which can exceed what it wrote, so the count
    // is held to 511. A negative result, an encoding error, gives an empty string.
    return std::string(buffer, n < 0 ? 0 : std::min<size_t>(size_t(n), sizeof buffer - 1));
}

std::string Hollerith(const std::string& cp932)
{
    // The count is in bytes of the encoded text, not in characters: "図面" takes two bytes a
    // character and becomes 4H plus its four bytes. Callers must therefore convert to CP932 before
    // they call this.
    return std::to_string(cp932.size()) + "H" + cp932;
}

std::string Stamp(const int t[6])
{
    // The year keeps two digits: 5 March 2024, 14:07:09 becomes "240305.140709".
    return Printf("%02d%02d%02d.%02d%02d%02d", t[0] % 100, t[1], t[2], t[3], t[4], t[5]);
}

void Now(int t[6])
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    t[0] = local.tm_year + 1900;
    t[1] = local.tm_mon + 1;
    t[2] = local.tm_mday;
    t[3] = local.tm_hour;
    t[4] = local.tm_min;
    t[5] = local.tm_sec;
}

std::string Padded(std::string text, size_t width)
{
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

int LineFontOf(int attribute)
{
    // The low 16 bits alone choose the font, so 65537 counts as 1 and gives font 2. Values outside
    // 0 to 7 give 0.
    switch (short(attribute)) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 5;
    case 3: return 4;
    case 4: return 3;
    case 5: return 2;
    case 6: return 4;
    case 7: return 3;
    default: return 0;
    }
}

bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

std::string FormatIgesReal(double value, size_t limit)
{
    // Zero is caught first, since it would otherwise fail the 0.1 test and come out in exponent
    // form.
    if (value == 0) return "0";
    char buffer[400];
    if (std::fabs(value) >= 0.1) {
        // Fixed form suits magnitudes from 0.1 up: 12.5 is written "12.50000000" and trimmed to
        // "12.5", while 100 loses its point as well. The buffer has room for the largest double,
        // which has 309 digits before the point.
        const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 8);
        if (fixed.ec == std::errc()) {
            std::string text(buffer, fixed.ptr);
            if (text.find('.') != std::string::npos) {
                while (text.back() == '0') text.pop_back();
                if (text.back() == '.') text.pop_back();
            }
            if (text.size() <= limit) return text;
        }
    }
    // Reached by small values and by those whose fixed form exceeds the limit: 0.05 becomes
    // "5.00000000E-02". This form has at most 16 characters, well inside the limits the callers
    // pass.
    const auto exponent = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 8);
    std::string text(buffer, exponent.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// ---- records

void CIgesEntity::PackParameters(const std::vector<double>& values, size_t limit, const std::string& prefix)
{
    m_parameterLines.clear();
    std::vector<std::string> texts;
    for (double v : values) texts.push_back(FormatIgesReal(v, limit));
    size_t next = 0;
    // Six lines are enough for the six values both callers pass, even at one value a line.
    while (next < texts.size() && m_parameterLines.size() < 6) {
        // Starts from all the values left and drops the last until the joined text fits. With
        // limit 59 and six texts of 12 characters, five need 64 and four need 51, so the first
        // line takes four and the second takes two.
        size_t count = texts.size() - next;
        std::string joined;
        for (; count > 0; --count) {
            joined.clear();
            for (size_t i = 0; i < count; ++i) joined += (i ? "," : "") + texts[next + i];
            if (joined.size() <= limit) break;
        }
        m_parameterLines.push_back(joined);
        next += count;
    }
    // Without values there would be no first line to carry the prefix.
    if (m_parameterLines.empty()) m_parameterLines.emplace_back();
    m_parameterLines.front() = prefix + m_parameterLines.front();
    // A comma tells the reader that the record goes on in the next line, a semicolon ends it.
    for (size_t i = 0; i < m_parameterLines.size(); ++i) m_parameterLines[i] += i + 1 < m_parameterLines.size() ? "," : ";";
}

void CIgesLine::BuildParameterLines()
{
    // Four characters of prefix, 59 of values and the separator make 64, which fits the 65 columns
    // WriteParameterLines leaves for data.
    PackParameters({m_start[0], m_start[1], m_start[2], m_end[0], m_end[1], m_end[2]}, 59, Printf("%3d,", m_nType));
}

void CIgesArc::BuildParameterLines()
{
    // The constant 0 is the Z of the arc's plane and makes the prefix two characters longer, so
    // the limit is two lower than for a line.
    PackParameters({m_centre[0], m_centre[1], m_start[0], m_start[1], m_end[0], m_end[1]}, 57,
                   Printf("%3d,0,", m_nType));
}

void CIgesEntity::FormatDirectory()
{
    // Call this after BuildParameterLines, because the second line states how many parameter lines
    // there are. Both lines are 80 columns wide: nine fields of eight, the letter D and a
    // seven-digit sequence number.
    m_directory[0] = Printf("%8d%8d%8d%8d%8d%8d%8d%8d%08xD%7d", m_nType, m_nParameterPointer, 0, m_nLineFont, m_nLevel, 0,
                            0, 0, unsigned(m_nStatus), m_nSequence);
    m_directory[1] = Printf("%8d%8d%8d%8d%8d%8s%8s%8s%8dD%7d", m_nType, m_nLineWeight, m_nColor,
                            int(m_parameterLines.size()), 0, "", "", "", 0, m_nSequence + 1);
}

void CIgesEntity::WriteDirectory(std::string& out) const
{
    out += m_directory[0] + "\r\n" + m_directory[1] + "\r\n";
}

void CIgesEntity::WriteParameterLines(std::string& out) const
{
    // Numbering goes on from the pointer stored in the directory entry, and m_nSequence points
    // back to that entry. The widths 65, 7, 1 and 7 add up to 80 columns.
    int number = m_nParameterPointer;
    for (const std::string& line : m_parameterLines) out += Padded(line, 65) + Printf("%7dP%7d", m_nSequence, number++) + "\r\n";
}

// ---- the list

void CIgesEntityList::Add(CDR2D_Entity* pEntity)
{
    if (!pEntity || !pEntity->IsLive()) return;
    // A group is flattened: its children are added one by one, nested groups through the same
    // recursion, and the group itself gets no record.
    if (pEntity->GetType() == 128) {
        if (auto* pGroup = dynamic_cast<CDR2D_Group*>(pEntity))
            for (CDR2D_Entity* pChild : pGroup->GetChildren()) Add(pChild);
        return;
    }
    auto* pLine = dynamic_cast<CDR2D_Line*>(pEntity);
    auto* pArc = dynamic_cast<CDR2D_Arc*>(pEntity);
    if (!pLine && !pArc) return;
    // Entities of colour 0 are left out of the export.
    if (pEntity->GetColor() == 0) return;
    std::unique_ptr<CIgesEntity> record;
    if (pLine) {
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        if (!Finite({a.x, a.y, b.x, b.y})) return;
        // A line whose ends coincide within dbEps in both x and y has no direction and is dropped.
        if (std::fabs(a.x - b.x) <= dbEps && std::fabs(a.y - b.y) <= dbEps) return;
        auto line = std::make_unique<CIgesLine>();
        line->m_start[0] = a.x;
        line->m_start[1] = a.y;
        line->m_end[0] = b.x;
        line->m_end[1] = b.y;
        record = std::move(line);
    } else {
        // There is no test for coinciding ends here, because an arc with equal ends is a full
        // circle and has to be kept.
        Geo2dPoint c, s, e;
        pArc->GetCenter(&c);
        pArc->GetStartPoint(&s);
        pArc->GetEndPoint(&e);
        if (!Finite({c.x, c.y, s.x, s.y, e.x, e.y})) return;
        auto arc = std::make_unique<CIgesArc>();
        arc->m_centre[0] = c.x;
        arc->m_centre[1] = c.y;
        arc->m_start[0] = s.x;
        arc->m_start[1] = s.y;
        arc->m_end[0] = e.x;
        arc->m_end[1] = e.y;
        record = std::move(arc);
    }
    const CDR2D_Layer* pLayer = pEntity->GetLayer();
    // The level stays within four digits: layer 12345 becomes 2345. An entity without a layer goes
    // to level 0.
    record->m_nLevel = pLayer ? pLayer->GetNumber() % 10000 : 0;
    record->m_nLineFont = LineFontOf(pEntity->GetCurveAttribute());
    // The low byte holds the weight, and values outside 1 to 5 fall back to 1: 0x103 gives 3,
    // while 9 gives 1.
    const int weight = pEntity->GetPenWidth() & 0xFF;
    record->m_nLineWeight = weight >= 1 && weight <= 5 ? weight : 1;
    record->m_nColor = (pEntity->GetLayerColor() & 0x80) ? 8 : 1;
    m_entities.push_back(std::move(record));
}

void CIgesEntityList::Collect(CDR2D_Kernel& kernel)
{
    m_entities.clear();
    // Grouped entities are skipped at this level because Add reaches them through their group;
    // taking them here too would export them twice.
    for (CDR2D_Entity* pEntity : kernel.GetEntities())
        if (!pEntity->GetOwnerGroup()) Add(pEntity);
    // A scale of zero or less is replaced by 1 to keep the division valid. Paper of 420 by 297 at
    // scale 0.5 gives a largest coordinate of 840.
    const double scale = kernel.GetScale() > 0 ? kernel.GetScale() : 1.0;
    m_dMaxCoordinate = std::max(kernel.GetPaperWidth() / scale, kernel.GetPaperHeight() / scale);
    Now(m_generated);
    std::memcpy(m_modified, m_generated, sizeof m_generated);
}

std::string CIgesEntityList::Format(const CString& fileName, const CString& application)
{
    // An entity takes two directory lines, so the sequence numbers run 1, 3, 5. The pointer moves
    // on by the parameter lines actually built: records of two, one and two lines start at 1, 3
    // and 4.
    int pointer = 1;
    for (size_t i = 0; i < m_entities.size(); ++i) {
        CIgesEntity& record = *m_entities[i];
        record.m_nSequence = int(1 + 2 * i);
        record.m_nParameterPointer = pointer;
        record.BuildParameterLines();
        record.FormatDirectory();
        pointer += int(record.m_parameterLines.size());
    }
    std::string out;
    // The width and precision of 72 both pad and cut the text, which keeps the section letter in
    // column 73.
    out += Printf("%-72.72sS%7d", "JAMA-IS VERSION  1.0", 1) + "\r\n";
    out += Printf("%-72.72sS%7d", "IGES start section created by Vantrel.", 2) + "\r\n";
    m_nStartLines = 2;

    // The order is that of the IGES global section, where a reader finds values by position. The
    // first two entries declare the comma and semicolon that PackParameters also uses.
    const std::vector<std::string> fields = {
        "1H,", "1H;", Hollerith("Halcyon"), Hollerith(Cp932FromUtf8(fileName)), Hollerith(Cp932FromUtf8(application)),
        Hollerith("IGES5.2"), "32", Printf("%2d", 38), Printf("%2d", 6), Printf("%2d", 308), Printf("%2d", 15),
        Hollerith("Tessaform"), "1", "2", "2HMM", "5", "1", Hollerith(Stamp(m_generated)), "0.01",
        Printf("%.2f", m_dMaxCoordinate), Hollerith("Vantrel"), Hollerith("Vantrel"), "8", "7",
        Hollerith(Stamp(m_modified))};
    std::string global;
    for (size_t i = 0; i < fields.size(); ++i) global += fields[i] + (i + 1 < fields.size() ? "," : ";");
    m_nGlobalLines = 0;
    // The text is cut every 72 bytes wherever the fields happen to end, so a field may run on into
    // the next line. A text of 150 bytes gives three lines, the last one padded.
    for (size_t at = 0; at < global.size(); at += 72)
        out += Padded(global.substr(at, 72), 72) + Printf("G%7d", ++m_nGlobalLines) + "\r\n";

    m_nDirectoryLines = int(2 * m_entities.size());
    for (const auto& record : m_entities) record->WriteDirectory(out);
    // After the numbering loop the pointer stands one past the last parameter line.
    m_nParameterLines = pointer - 1;
    for (const auto& record : m_entities) record->WriteParameterLines(out);
    // Four counts of eight columns and 40 blanks bring the T to column 73, as in the other
    // sections. The counts are complete only now, so this line comes last.
    out += Printf("S%7dG%7dD%7dP%7d%40sT%7d", m_nStartLines, m_nGlobalLines, m_nDirectoryLines, m_nParameterLines, "", 1) +
           "\r\n";
    return out;
}

// ---- the command

CDrawingIgesCommand::CDrawingIgesCommand(int id) : CModelCommand(id)
{
    // The flag outlives the command, so it is cleared before the setting is read.
    g_bIgesDiagnostics = 0;
    CRegistry().ReadInt(m_strKey.c_str(), "Debug", &g_bIgesDiagnostics);
}

int CDrawingIgesCommand::WriteDrawingIges(CDR2D_Kernel& kernel)
{
    m_list.Collect(kernel);
    const CString fileName = std::filesystem::path(std::string(m_strIgesPath)).filename().string();
    CString application;
    AfxLoadString(kAppNameString, application);
    const std::string version = CFileVersionInfo().GetFileVersionText(2);
    if (!version.empty()) application += " " + version;
    const std::string text = m_list.Format(fileName, application);
    // The text already holds all that is needed, so the records can go before the file is written.
    m_list.RemoveAll();
    return AfxWriteFileReplacing(m_strIgesPath.c_str(), text.data(), text.size()) ? 1 : 0;
}

int CDrawingIgesCommand::ExportIgesForSolidModeller(CDocument* pDocument)
{
    m_pDocument = pDocument;
    auto* pDrawing = dynamic_cast<CDr2dDoc*>(pDocument);
    if (!pDrawing) return 0;
    // A path set beforehand is respected; otherwise the temporary path is chosen and kept in the
    // command.
    if (m_strIgesPath.empty()) m_strIgesPath = GetTempIgesPath(pDocument);
    ShowPrompt(kPromptWriting);
    CModelerAppServices* app = dynamic_cast<CModelerAppServices*>(AfxGetApp());
    if (app) app->SetCursorKind(3);
    WriteDrawingIges(pDrawing->GetKernel());
    int started = 0;
    CString program;
    if (FindSolidModeller(program, 1) == 0) {
        AfxMessageBox("Formwright 登録されていません。", MB_OK);
    } else if (!std::filesystem::is_regular_file(std::string(program))) {
        AfxMessageBox("Formwright が見つかりません", MB_OK);
    } else {
        if (g_bIgesDiagnostics)
            AfxMessageBox(("App[" + program + "]\nArg[" + m_strIgesPath + "]\nCmd[\"" + program + "\" \"" +
                           m_strIgesPath + "\"]")
                              .c_str(),
                          MB_OK);
        if (AfxStartProcess({program, m_strIgesPath})) {
            started = 1;
        } else {
            // Taken before the message is built, since later library calls may overwrite errno.
            const int error = errno;
            AfxMessageBox((CString("Formwright の起動に失敗しました。\n") + std::strerror(error)).c_str(), MB_OK);
        }
    }
    // All outcomes of the launch meet here, so the cursor and the prompt are reset after a failure
    // too.
    if (app) app->SetCursorKind(0);
    ShowPrompt(0);
    return started;
}

int FindSolidModeller(CString& path, int bDiagnostics)
{
    // The result tells where the path came from: 1 for the registered server or the install
    // folder, 2 for the shell's open command, 0 when nothing was found. ExportIgesForSolidModeller
    // treats 0 as not registered.
    int result = 0;
    CString className;
    if (AfxReadSystemRegistryString("HKCR\\.qnv", nullptr, className) && !className.empty()) {
        const CString key = "HKCR\\" + className;
        CString value;
        if (AfxReadSystemRegistryString((key + "\\protocol\\StdFileEditing\\server").c_str(), nullptr, value)) {
            path = value;
            result = 1;
        } else if (AfxReadSystemRegistryString((key + "\\shell\\open\\command").c_str(), nullptr, value)) {
            // An open command may carry arguments, so the text is cut after the extension:
            // C:\APP\M.EXE "%1" gives C:\APP\M.EXE.
            const size_t exe = value.find(".EXE");
            path = exe == std::string::npos ? value : CString(value.substr(0, exe + 4));
            result = 2;
        }
    }
    // The install folder is consulted only if the file class led to neither a server nor a
    // command.
    if (!result) {
        CString folder;
        if (AfxReadSystemRegistryString("HKLM\\SOFTWARE\\VANTREL\\Cubeguide", "Install", folder) && !folder.empty()) {
            if (folder.back() != '/' && folder.back() != '\\') folder += "/";
            path = folder + "Cubeguide.EXE";
            result = 1;
        }
    }
    if (bDiagnostics && g_bIgesDiagnostics && result)
        AfxMessageBox(("GetPath[" + std::to_string(result) + "]\nReg[" + className + "]\nMod[" + path + "]").c_str(), MB_OK);
    return result;
}

BOOL IsSolidModellerAvailable()
{
    CString path;
    // A registry entry can outlast the program it names, so the file has to exist as well. Passing
    // 0 keeps the search silent even when diagnostics are on.
    return FindSolidModeller(path, 0) != 0 && std::filesystem::is_regular_file(std::string(path));
}

CString GetTempIgesPath(CDocument* pDocument)
{
    // A saved document gives its file name without extension, so /work/plan.qdw leads to plan.QIG.
    // An unsaved one uses its title from the last "図面" on, and this default stays when the title
    // lacks that word or there is no document.
    CString base = "図面";
    if (pDocument) {
        const CString path = pDocument->GetPathName();
        if (!path.empty()) {
            base = std::filesystem::path(std::string(path)).stem().string();
        } else {
            const CString& title = pDocument->GetTitle();
            const size_t at = title.rfind("図面");
            if (at != std::string::npos) base = title.substr(at);
        }
    }
    return (std::filesystem::path(std::string(GetTempFolder())) / (std::string(base) + ".QIG")).string();
}

BOOL DeleteTempIges(CDocument* pDocument)
{
    std::error_code error;
    // The path is worked out again from the document, so it matches the exported file only while
    // the document's path and title lead to the same name. The error code form keeps a failure
    // from throwing; a file that does not exist gives FALSE.
    return std::filesystem::remove(std::string(GetTempIgesPath(pDocument)), error) ? TRUE : FALSE;
}

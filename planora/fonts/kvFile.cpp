/*
 * Reads a stroke font and draws its characters as device polylines. Construction stores the path,
 * reads the index through the decoder and closes the file again, so a caller must open it with
 * VfOpen before drawing and close it afterwards. DrawVectString then finds a glyph and takes its
 * points one by one through scaling, slant, rotation and the move to device coordinates. The
 * finding and reading share the decoder and the open file, so one glyph has to be read to its end
 * before another is looked up.
 */
#include "kvFile.h"

#include "Gdi.h"
#include "PlanoraMath.h"
#include "ScreenEnvironment.h"
#include "WinApp.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr const char* kDefaultFontName = "jvfm032.jvf";
constexpr int kLongestRun = 33;

// The path as the file system takes it: either separator may stand in the stored one.
CString SystemPath(CString path)
{
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

}  // namespace

int GetVectorFontPath(CString& folder)
{
    CString key;
    key.Format("%s%s", "Software\\Vantrel\\", "VectorFont");
    CString value;
    if (!AfxReadSystemRegistryString(("HKCU\\" + key).c_str(), "VectorFontPath", value)) return 0;
    if (value.empty() || (value.back() != '\\' && value.back() != '/')) value += '\\';
    folder = value;
    return 1;
}

CkvFile::CkvFile() : m_dSlant(std::tan(0.2617993877991492))
{
    CString folder;
    GetVectorFontPath(folder);
    VfInit(folder + kDefaultFontName);
}

CkvFile::CkvFile(const CString& path) : m_dSlant(std::tan(0.2617993877991492))
{
    VfInit(path);
}

CkvFile::~CkvFile() = default;

int CkvFile::VfInit(const CString& path)
{
    m_strPath = path;
    if (!VfOpen()) return m_nUseFlag;
    if (m_decoder.ReadIndex(m_File)) m_nUseFlag = 1;
    VfClose();
    return m_nUseFlag;
}

int CkvFile::VfOpen()
{
    if (m_File.IsOpen()) m_File.Close();
    return m_File.Open(SystemPath(m_strPath).c_str(), CFile::modeRead | CFile::typeBinary);
}

void CkvFile::VfClose()
{
    if (m_File.IsOpen()) m_File.Close();
}

long CkvFile::VfSeek(long position)
{
    return long(m_File.Seek(position, CFile::begin));
}

int CkvFile::VfFind(unsigned short code)
{
    if (!m_nUseFlag || !m_File.IsOpen()) return 0;
    return m_decoder.FindGlyph(m_File, code) ? 1 : 0;
}

int CkvFile::VfRead(CPoint& point)
{
    StrokeFontPoint decoded{point.x, point.y, 0};
    const int flags = m_decoder.ReadPoint(m_File, decoded);
    point = CPoint(decoded.x, decoded.y);
    return flags;
}

void CkvFile::FontRot(CPoint& point, int tenths) const
{
    // Both coordinates are copied first because each result needs the old x and the old y.
    const LONG x = point.x, y = point.y;
    switch (tenths) {
    case 0: return;
    case 900: point = CPoint(-y, x); return;
    case 1800: point = CPoint(-x, -y); return;
    case 2700: point = CPoint(y, -x); return;
    default: break;
    }
    const double r = tenths * 0.0017453292519943279;
    point = CPoint(RoundToInt(x * std::cos(r) - y * std::sin(r)), RoundToInt(y * std::cos(r) + x * std::sin(r)));
}

void CkvFile::FaceShift(CPoint& point, unsigned short code) const
{
    int x = point.x, y = point.y;
    StrokeFontDecoder::FaceShift(x, y, code, CellSize());
    point = CPoint(x, y);
}

int CkvFile::DrawVectString(int height, int width, int tenths, int bold, int italic, int vertical, int mode, int x,
                            int y, const char* chars, CDC& dc, const CScreenEnvironment& screen)
{
    // The BYTE casts keep bytes above 127 from turning negative where char is signed; 0x82
    // followed by 0xA0 gives code 0x82A0. A zero second byte means a single-byte character.
    const auto lead = BYTE(chars[0]), trail = BYTE(chars[1]);
    const bool doubleByte = trail != 0;
    const unsigned short code = doubleByte ? (unsigned short)(lead * 256 + trail) : lead;
    if (doubleByte) width *= 2;
    if (!VfFind(code)) return 0;

    // Brings any angle, negative ones included, into 0 to 3599, which lets FontRot match its exact
    // quarter turns: -900 becomes 2700, and 2700 in a vertical font becomes 0.
    const int angle = ((tenths + (vertical ? 900 : 0)) % 3600 + 3600) % 3600;
    int sw = width, sh = height;
    switch (mode) {
    case 1: sw = width / 2, sh = height / 2; break;
    case 2: sw = height / 2, sh = 2 * width; break;
    case 3: sw = height / 4, sh = width; break;
    default: break;
    }
    if (vertical && doubleByte) std::swap(sw, sh);

    const int cell = CellSize();
    std::vector<POINT> run;
    BOOL drawn = FALSE;
    auto output = [&] {
        drawn |= dc.Polyline(run.data(), int(run.size()));
        run.clear();
    };
    // The glyph found is read to its last point; a glyph whose data end early ends with its last
    // point again (VfRead leaves the point as it was).
    CPoint read;
    for (;;) {
        const int flags = VfRead(read);
        CPoint glyph = read;
        if (vertical) FaceShift(glyph, code);
        CPoint scaled;
        if (vertical && doubleByte) {
            // The products stay multiplied by the cell size until the device point is made, so
            // slant and rotation work on finer units than whole pixels.
            scaled = CPoint(glyph.x * sw, glyph.y * sh);
            if (italic) scaled.y -= LONG(scaled.x * m_dSlant);
        } else {
            // Subtracting the cell puts the right edge of the glyph at the origin: x equal to the
            // cell gives 0, and x of 0 gives minus the full width.
            scaled = CPoint((glyph.x - cell) * sw, glyph.y * sh);
            if (italic) scaled.x += LONG(scaled.y * m_dSlant);
        }
        FontRot(scaled, angle);
        // Divides the cell size out again and subtracts y, since glyph heights grow upwards and
        // device rows downwards.
        const POINT device{x + scaled.x / cell, y - LONG(scaled.y * screen.cRatioX() / (cell * screen.cRatioY()))};

        if ((flags & StrokeFontDecoder::kPenUp) && run.size() > 1) {
            output();
            // A pen-up point starts the next stroke, so it joins the run only after the finished
            // stroke is drawn.
            run.push_back(device);
        } else if (run.size() == std::size_t(kLongestRun - 1)) {
            // With 32 points waiting, this one makes 33 and the run is drawn.
            run.push_back(device);
            output();
            run.push_back(device);   // the stroke goes on from the same point
        } else {
            run.push_back(device);
        }
        if (flags & StrokeFontDecoder::kLastPoint) break;
    }
    if (run.size() > 1) output();
    return drawn;
}

/*
 * Reads stroke font glyphs from a file through a decoder and turns them into polylines. VfInit
 * loads the index and closes the file again, so Open must be called before glyphs are looked up or
 * built. VfFind selects a glyph, and the reads after it deliver its points one by one. BuildGlyph
 * does both for one character, but neither opens nor closes the file.
 */
#include "Lib/KvFile.h"

#include "Lib/PrimitivePolyline.h"

#include <cmath>
#include <numbers>
#include <utility>

CkvFile g_kvFile;

CkvFile::CkvFile() = default;

CkvFile::~CkvFile()
{
    Close();
}

int CkvFile::VfInit(const char* path)
{
    m_strFileName = path;
    if (!Open())
        return m_bLoaded;
    if (m_decoder.ReadIndex(m_file))
        m_bLoaded = 1;
    Close();
    return m_bLoaded;
}

// Closes first, so the same CFile can be opened again whatever state it was in.
BOOL CkvFile::Open()
{
    Close();
    return m_file.Open(m_strFileName.c_str(), CFile::modeRead | CFile::typeBinary);
}

void CkvFile::Close()
{
    if (m_file.IsOpen())
        m_file.Abort();
}

int CkvFile::VfFind(unsigned code)
{
    return m_file.IsOpen() && m_decoder.FindGlyph(m_file, code) ? 1 : 0;
}

// x and y go in as well as out: at the end of the data the decoder leaves the point alone, and the
// caller gets its own values back. A closed file gives 0.
int CkvFile::VfRead(int& x, int& y)
{
    if (!m_file.IsOpen())
        return 0;
    StrokeFontPoint point;
    point.x = x;
    point.y = y;
    const int flags = m_decoder.ReadPoint(m_file, point);
    x = point.x;
    y = point.y;
    return flags;
}

bool CkvFile::ReadPoint(StrokeFontPoint& point)
{
    // No point read means the flags stay at -1, which the test below reports as false.
    point.flags = -1;   // the decoder leaves the point untouched at the end of the data
    m_decoder.ReadPoint(m_file, point);
    return point.flags >= 0;
}

void CkvFile::FaceShift(int& x, int& y, unsigned code) const
{
    StrokeFontDecoder::FaceShift(x, y, code, m_decoder.CellHeight());
}

int CkvFile::BuildGlyph(const CkvGlyphRequest& request)
{
    const auto first = static_cast<unsigned char>(request.character[0]);
    const auto trail = static_cast<unsigned char>(request.character[1]);
    // A zero second byte marks a single-byte character. Bytes 0x82 and 0xA0 give code 0x82A0, and
    // such a character takes twice the requested width.
    const bool doubleByte = trail != 0;
    const unsigned code = doubleByte ? first * 256u + trail : first;
    const double width = doubleByte ? 2 * request.width : request.width;
    const double height = request.height;
    if (!VfFind(code))
        return 0;
    const double angle = request.vertical ? request.angle + std::numbers::pi / 2 : request.angle;
    double sx = width;
    double sy = height;
    // With width 40 and height 60, form 1 gives 20 by 30, form 2 gives 30 by 80 and form 3 gives
    // 15 by 40.
    switch (request.form) {
    case 1: sx = width / 2; sy = height / 2; break;
    case 2: sx = height / 2; sy = 2 * width; break;
    case 3: sx = height / 4; sy = width; break;
    default: break;
    }
    // Vertical text adds a quarter turn to the angle, so for double-byte characters the two scales
    // change places, and the slant below goes along the other axis.
    const bool verticalDoubleByte = request.vertical && doubleByte;
    if (verticalDoubleByte)
        std::swap(sx, sy);
    const double c = m_decoder.CellHeight();
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);

    CPolyline stroke;
    for (;;) {
        StrokeFontPoint point;
        if (!ReadPoint(point))
            break;
        // Done before scaling, because the shift works in the font's cell units.
        if (request.vertical)
            FaceShift(point.x, point.y, code);
        double px = point.x * sx;
        double py = point.y * sy;
        if (request.slant) {
            if (verticalDoubleByte)
                py += m_dSlant * px;
            else
                px += m_dSlant * py;
        }
        const double rx = px * cosine - py * sine;
        const double ry = px * sine + py * cosine;
        // A pen-up point ends the stroke so far and becomes the first point of the next. Strokes
        // with fewer than two points are dropped.
        if (point.flags & StrokeFontDecoder::kPenUp) {
            if (stroke.GetCount() > 1)
                request.output->Add(stroke);
            stroke.FreePoints();
        }
        // Dividing by the cell height turns cell units into drawing units: x 12 with scale 40 and
        // cell height 24 lands 20 from the origin. The last point is added before the loop ends.
        stroke.AddPoint(CCoord(rx / c + request.originX, ry / c + request.originY, 0.0));
        if (point.flags & StrokeFontDecoder::kLastPoint)
            break;
    }
    // The final stroke has no pen-up after it, so it is added here.
    if (stroke.GetCount() > 1)
        request.output->Add(stroke);
    // The size is that of the whole output list, including anything it held on entry.
    return request.output->GetSize() > 0 ? 1 : 0;
}

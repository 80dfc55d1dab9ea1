// CkvFile: the library's stroke font, single-stroke glyphs read from a ".jvf" file through the
// stroke-font decoder and drawn one character at a time as device polylines: scaled, slanted for
// italics and turned to any angle. The file is opened for a text (VfOpen), each character drawn
// with DrawVectString, and closed afterwards (VfClose).
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "File.h"
#include "Object.h"
#include "StrokeFontDecoder.h"

class CDC;
class CScreenEnvironment;

// The folder named by the current user's registry value "VectorFontPath" of
// "Software\Vantrel\VectorFont", ending in a separator (a backslash is appended unless it ends in
// one); 0, folder untouched, when the value cannot be read.
int GetVectorFontPath(CString& folder);

class CkvFile : public CObject {
public:
    // The default font "jvfm032.jvf" in the folder of GetVectorFontPath (or the current folder).
    CkvFile();
    explicit CkvFile(const CString& path);
    ~CkvFile() override;
    CkvFile(const CkvFile&) = delete;
    CkvFile& operator=(const CkvFile&) = delete;

    // Stores the path and reads the font's header and index; the file is closed again. The use
    // flag: 1 once a font was read, unchanged when this one could not be.
    int VfInit(const CString& path);
    // Opens the stored path for reading; nonzero on success.
    int VfOpen();
    void VfClose();
    long VfSeek(long position);
    int IsUseVFont() const { return m_nUseFlag; }

    // Finds the glyph of code (double-byte when the high byte is not 0); 1 when found. Needs the
    // file open and a font read.
    int VfFind(unsigned short code);
    // The glyph's next point: bit 0 of the result marks a new stroke, bit 1 the last point; 0 when
    // no glyph is found, 2 (point unchanged) when the glyph's data end early.
    int VfRead(CPoint& point);
    // Turns a point by tenths of a degree: quarter turns exactly, other angles rounded.
    void FontRot(CPoint& point, int tenths) const;
    // Moves or turns punctuation for vertical writing.
    void FaceShift(CPoint& point, unsigned short code) const;
    // Draws the character chars (one byte, or two for a double-byte character, which is twice as
    // wide) with its bottom-right corner at the device point (x, y), height and width in device
    // units, turned by tenths of a degree. mode: 0 normal, 1 half-size runs, 2 half-width
    // characters turned in a vertical font, 3 the same in half-size runs. Nonzero when a polyline
    // was drawn.
    int DrawVectString(int height, int width, int tenths, int bold, int italic, int vertical, int mode, int x, int y,
                       const char* chars, CDC& dc, const CScreenEnvironment& screen);

    int CellSize() const { return m_decoder.CellHeight(); }
    int Baseline() const { return m_decoder.Baseline(); }
    const CString& Path() const { return m_strPath; }

private:
    CFile m_File;
    CString m_strPath;
    int m_nUseFlag = 0;
    double m_dSlant;
    StrokeFontDecoder m_decoder;
};

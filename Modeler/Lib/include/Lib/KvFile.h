// CkvFile: the process's stroke font. It loads a stroke-font file (".jvf", decoded by
// StrokeFontDecoder) once at start-up and turns one character at a time into polylines in the text
// plane, placed, scaled, slanted and rotated as the drawer asks (BuildGlyph). A drawer opens the font
// file before its loop over the characters and closes it afterwards; glyphs are read from the open file.
//
//   if (g_kvFile.IsLoaded() && g_kvFile.Open()) {
//       ... BuildGlyph per character ...
//       g_kvFile.Close();
//   }
#pragma once

#include "AfxString.h"
#include "File.h"
#include "Object.h"
#include "StrokeFontDecoder.h"

class CPolylineArray;

// What a drawer asks of BuildGlyph.
struct CkvGlyphRequest {
    double height = 0.0;     // y scale: model units per cell height
    double width = 0.0;      // x scale of a single-byte character (doubled for a double-byte one)
    double angle = 0.0;      // radians: rotation about the glyph's origin
    int bold = 0;            // passed along by the drawers; not used here
    int slant = 0;           // non-zero: slanted (italic)
    int vertical = 0;        // non-zero: vertical writing
    int form = 0;            // 0 normal; 1 half size; 2 and 3 half-width characters turned in vertical writing
    double originX = 0.0;    // the glyph's origin in the text plane
    double originY = 0.0;
    const char* character = nullptr;   // the first byte, then the trail byte of a double-byte character or 0
    CPolylineArray* output = nullptr;  // receives one polyline per stroke
};

class CkvFile : public CObject {
public:
    static constexpr const char* kDefaultFileName = "jvfm032.jvf";

    CkvFile();
    // Closes the file when it is open.
    ~CkvFile() override;
    CkvFile(const CkvFile&) = delete;
    CkvFile& operator=(const CkvFile&) = delete;

    // Takes path as the font file and reads its header and single-byte index. Returns the loaded flag:
    // 1 after a complete read; a missing or short file leaves the flag, the cell and the index as they
    // were (the new file name stays stored). The file is closed afterwards.
    int VfInit(const char* path);
    int Load(const char* path) { return VfInit(path); }
    int IsLoaded() const { return m_bLoaded; }

    // Opens the font file for binary reading; FALSE when it cannot be opened.
    BOOL Open();
    void Close();
    bool IsOpen() const { return m_file.IsOpen(); }

    // Positions the reader on the glyph of code; 1 ready, 0 no glyph (also while the file is closed).
    int VfFind(unsigned code);
    // The glyph's next point; flags bit 0 pen up, bit 1 end; 0 without an open glyph; 2 with the point
    // untouched when the data end before the end flag.
    int VfRead(int& x, int& y);
    // Moves or turns a point of a punctuation glyph for vertical writing.
    void FaceShift(int& x, int& y, unsigned code) const;
    // Appends the character's strokes of more than one point to the request's output; 1 when the output
    // holds at least one polyline afterwards.
    int BuildGlyph(const CkvGlyphRequest& request);

    int CellHeight() const { return m_decoder.CellHeight(); }
    int Baseline() const { return m_decoder.Baseline(); }
    const CString& FileName() const { return m_strFileName; }

    double m_dSlant = 0.2679491924311227;   // tan 15°

private:
    // The next point; false at the end of the data before an end flag.
    bool ReadPoint(StrokeFontPoint& point);

    CFile m_file;
    CString m_strFileName = kDefaultFileName;
    int m_bLoaded = 0;
    StrokeFontDecoder m_decoder;
};

// The stroke font of the process; the application loads it at start-up.
extern CkvFile g_kvFile;
using CStrokeFont = CkvFile;

// StrokeFontDecoder: reads the stroke-font files (".jvf") whose glyphs are single-stroke polylines in
// font units, for the single-byte codes 32 to 255 and for Shift-JIS double-byte codes.
//
// File layout (little-endian):
//   bytes 0-15     header; bytes 4-5 the signed 16-bit top T of the glyph cell, bytes 10-11 the signed
//                  16-bit baseline B; cell height = T - B. Other header bytes are not read.
//   bytes 128-1023 224 signed 32-bit glyph offsets, entry k for the single-byte code 32 + k
//   4 × (C & 0x3FFF) the signed 32-bit glyph offset of the double-byte code C (lead byte × 256 + trail)
//   at an offset   the glyph's 16-bit stroke words: bits 0-6 x, bit 7 pen up (the point starts a new
//                  stroke), bits 8-14 y (the baseline is subtracted), bit 15 the glyph's last point.
// An offset of 0 or less means the character has no glyph.
//
// The decoder keeps the header and the single-byte index in memory and reads a glyph's strokes from
// the caller's open file through a 64-byte buffer, so a glyph costs one or two seeks. It never reads
// outside the file: offsets and double-byte entries beyond it give no glyph, and a glyph whose data
// end before the last-point flag ends there. It knows nothing of drawing: callers scale, slant, turn
// and place the points.
#pragma once

#include <cstdint>

class CFile;

// One decoded stroke word.
struct StrokeFontPoint {
    int x = 0;
    int y = 0;       // baseline already subtracted
    int flags = 0;   // StrokeFontDecoder::kPenUp | StrokeFontDecoder::kLastPoint
};

class StrokeFontDecoder {
public:
    static constexpr int kHeaderSize = 16;
    static constexpr int kIndexOffset = 128;
    static constexpr int kSingleByteFirst = 32;
    static constexpr int kSingleByteCount = 224;
    static constexpr int kBufferSize = 64;
    // ReadPoint flags.
    static constexpr int kPenUp = 1;
    static constexpr int kLastPoint = 2;

    // Reads the header and the single-byte index from the open file. True when all 16 header and 896
    // index bytes were read and the cell height is above 0: the cell height, baseline and index are then
    // replaced and no glyph is open. Otherwise nothing changes.
    bool ReadIndex(CFile& file);

    // Positions the reader on the glyph of code (a code with a non-zero high byte is double-byte) and
    // reads its first bytes. True when the glyph exists and holds at least one stroke word; otherwise no
    // glyph is open afterwards.
    bool FindGlyph(CFile& file, unsigned code);

    // Decodes the glyph's next stroke word into point and returns its flags; 0 (point untouched) when
    // no glyph is open; kLastPoint (point untouched) when the data end before a last-point flag.
    int ReadPoint(CFile& file, StrokeFontPoint& point);

    // Moves or turns a point of a punctuation glyph for vertical writing (divisions truncate):
    // 0x8141-0x8144 move by (c/4, 2c/3); 0x8150-0x8151, 0x815B-0x815D, 0x8160-0x8164, 0x8169-0x817A and
    // 0x81A8-0x81AC turn a quarter, (x, y) -> (y, c - x); other codes are unchanged.
    static void FaceShift(int& x, int& y, unsigned code, int cellHeight);

    // A stroke word as the file holds it, low byte first.
    static StrokeFontPoint DecodeWord(std::uint8_t low, std::uint8_t high, int baseline);

    int CellHeight() const { return m_cellHeight; }
    int Baseline() const { return m_baseline; }
    const std::uint8_t* Header() const { return m_header; }
    // The glyph offset of a single-byte code 32..255 as the index holds it; 0 for other codes.
    std::int32_t SingleByteOffset(unsigned code) const;
    bool IsGlyphOpen() const { return m_readPosition >= 0; }

private:
    // Reads up to 64 bytes at offset into the buffer; the number read.
    int FillBuffer(CFile& file, std::int64_t offset);

    int m_cellHeight = 31;
    int m_baseline = 6;
    std::uint8_t m_header[kHeaderSize] = {};
    std::int32_t m_index[kSingleByteCount] = {};
    std::uint8_t m_buffer[kBufferSize] = {};
    std::int64_t m_nextOffset = 0;
    int m_readPosition = -1;   // next word in the buffer; -1 while no glyph is open
    int m_bytesLeft = 0;
};

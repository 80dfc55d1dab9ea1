// Test support: DXF files (release 12) made in memory -- a drawing of many plain entities as a real one holds
// them, and small files whose blocks multiply into millions of lines when their references are expanded.
#pragma once

#include <sstream>
#include <string>

// `count` entities on three layers: half lines, then arcs, circles, polylines with a bulge and texts.
inline std::string GeneratedDrawingDxf(int count)
{
    std::ostringstream out;
    out << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < count; ++i) {
        const double x = i % 1000, y = double(i / 1000);
        const char* layer = i % 3 == 0 ? "A" : i % 3 == 1 ? "B" : "C";
        switch (i % 10) {
        case 0: case 1: case 2: case 3: case 4:
            out << "0\nLINE\n8\n" << layer << "\n10\n" << x << "\n20\n" << y << "\n11\n" << x + 0.7 << "\n21\n"
                << y + 0.3 << "\n";
            break;
        case 5: case 6:
            out << "0\nARC\n8\n" << layer << "\n10\n" << x << "\n20\n" << y << "\n40\n0.4\n50\n15\n51\n200\n";
            break;
        case 7:
            out << "0\nCIRCLE\n8\n" << layer << "\n10\n" << x << "\n20\n" << y << "\n40\n0.3\n";
            break;
        case 8:
            out << "0\nPOLYLINE\n8\n" << layer << "\n66\n1\n70\n0\n";
            for (int k = 0; k < 3; ++k)
                out << "0\nVERTEX\n8\n" << layer << "\n10\n" << x + 0.3 * k << "\n20\n" << y << "\n42\n"
                    << (k == 1 ? 0.5 : 0.0) << "\n";
            out << "0\nSEQEND\n8\n" << layer << "\n";
            break;
        default:
            out << "0\nTEXT\n8\n" << layer << "\n10\n" << x << "\n20\n" << y << "\n40\n0.25\n1\nT" << i << "\n";
            break;
        }
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return out.str();
}

namespace generated_dxf {

inline std::string BlockOfLines(const std::string& name, const std::string& references)
{
    std::string block = "0\nBLOCK\n8\n0\n2\n" + name + "\n70\n0\n10\n0\n20\n0\n";
    for (int i = 0; i < 30; ++i)
        block += "0\nLINE\n8\n0\n10\n" + std::to_string(i) + "\n20\n0\n11\n" + std::to_string(i) + "\n21\n1\n";
    return block + references + "0\nENDBLK\n";
}

inline std::string Reference(const std::string& name)
{
    return "0\nINSERT\n8\n0\n2\n" + name + "\n10\n0\n20\n0\n";
}

inline std::string FileOfBlocks(const std::string& blocks, const std::string& first)
{
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n" + blocks +
           "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + Reference(first) + "0\nENDSEC\n0\nEOF\n";
}

}  // namespace generated_dxf

// About 1.2 KB: one block of 30 lines that references itself twice, referenced once. Expanded down to the
// reader's nesting limit it holds about two million lines.
inline std::string SelfInsertingBlockDxf()
{
    using namespace generated_dxf;
    return FileOfBlocks(BlockOfLines("S", Reference("S") + Reference("S")), "S");
}

// Sixteen blocks of 30 lines, each referencing the next twice, the last none: the same two million lines
// without passing the nesting limit.
inline std::string DoublingBlocksDxf()
{
    using namespace generated_dxf;
    std::string blocks;
    for (int level = 0; level < 16; ++level) {
        const std::string next = "L" + std::to_string(level + 1);
        blocks += BlockOfLines("L" + std::to_string(level), level < 15 ? Reference(next) + Reference(next) : "");
    }
    return FileOfBlocks(blocks, "L0");
}

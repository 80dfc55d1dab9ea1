// The IGES plug-in's parameter records, laid out as the library fills them (little-endian, packed as
// the offsets say), with the defaults the program uses when the library gives none.
#pragma once

#include <cstdint>

#pragma pack(push, 4)
struct IgesReadParams {
    int32_t size = 112;
    int32_t options[4] = {1, 1, 1, 1};   // first four integer options of the read command
    int32_t fifth = 0;
    int32_t sixth = 0;
    int32_t reserved = 0;
    double tolerance1 = 0.001;
    double tolerance2 = 0.001;
    double bracketValue = 5.0;   // the single value of the second bracket
    int32_t unused = 40;
    int32_t weld = 0;            // nonzero: the weld step runs after reading
    double tolerance3 = 0.001;   // also the weld step's first length
    double weldLength2 = 0.1;
    int32_t weldLast = 1;
    int32_t weldFirst = 0;
    double weldWorld = 0.01;
    int32_t seventh = 0;
    int32_t eighth = 0;
    int32_t ninth = 0;
    int32_t eleventh = 0;
};
struct IgesWriteParams {
    int32_t size = 60;
    int32_t short3D = 0;   // 1 selects the short 3D write form
    int32_t option1 = 1;
    int32_t option2 = 1;
    int32_t option3 = 1;   // nonzero also makes the fourth and fifth options 3, else 1
    int32_t both1 = 1;
    int32_t both2 = 0;
    int32_t long1 = 0;
    int32_t long2 = 0;
    int32_t both3 = 1;
    int32_t both4 = 1;
    int32_t flat1 = 0;       // first option of the 2D form
    int32_t flat4 = 0;       // fourth option of the 2D form
    int32_t flat3 = 4;       // third option of the 2D form
    int32_t flatFinal = 1;   // final flag of the 2D form
};
#pragma pack(pop)
static_assert(sizeof(IgesReadParams) == 112);
static_assert(sizeof(IgesWriteParams) == 60);

// A record whose size word is not its own size is not trusted: the defaults replace it.
inline void CheckIgesRecords(IgesReadParams* read, IgesWriteParams* write)
{
    if (read && read->size != 112) *read = IgesReadParams{};
    if (write && write->size != 60) *write = IgesWriteParams{};
}

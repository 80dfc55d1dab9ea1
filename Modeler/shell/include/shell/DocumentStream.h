// The "Contents" stream of a 3D document: the 11-byte magic, the words 1792, 0 and 2048, then the
// records 1 (model information), 5 and 6 (its two item lists), 2 (the display list), 4 (the 96 × 96
// preview) and 3 (the kernel model's file bytes, left out when the model lives in a kernel file
// beside the document). Each record is a 6-byte header (16-bit type, 32-bit body length) and its body.
//
// Reading checks every length and size against the bytes that remain and throws CArchiveException
// (endOfFile) for anything that does not fit, a record header cut short included, before the caller
// has used any of it; the display list record is parsed once on its own to be sure it reads. Older streams:
//   - a compound stream of version below 768: the model information, then the kernel bytes;
//   - a flat file with its magic ("QW3.VANTREL", "QX3.VANTREL"): three 32-bit words (the first the
//     version), the model information, then as many kernel bytes as it names;
//   - a flat file without: a 32-bit kernel size, then the kernel bytes.
#pragma once

#include "AfxTypes.h"
#include "Lib/InfModel.h"
#include "shell/PackedImage.h"

#include <cstddef>
#include <functional>
#include <vector>

class CArchive;

// How the open step found the file.
enum class DocumentLayout {
    Compound,        // the stream of a compound file
    FlatWithMagic,   // a flat file that starts with its kind's magic
    FlatHeaderless,  // a flat file without it
};

// The version a flat file without its magic is read as.
constexpr WORD kHeaderlessVersion = 144;
// Compound streams below this version hold no records.
constexpr WORD kFirstRecordVersion = 768;

enum DocumentRecord : WORD {
    kDocRecInfo = 1,
    kDocRecDisplayList = 2,
    kDocRecKernel = 3,
    kDocRecPreview = 4,
    kDocRecItems = 5,
    kDocRecExtraItems = 6,
    kDocRecEnd = 0xFFFF,
};

// What a stream holds, read in full before any of it reaches a document.
struct CDocumentContents {
    WORD version = kInfModelVersion;   // the file version read
    CInfModel info;                    // cleared, then what the stream holds
    bool hasDisplayList = false;
    std::vector<BYTE> displayList;     // the display list record's body
    bool hasKernel = false;
    std::vector<BYTE> kernel;          // the kernel file's bytes
};

// Reads a stream of the layout. Throws CArchiveException for damaged data.
void ReadDocumentContents(const BYTE* data, std::size_t size, DocumentLayout layout, CDocumentContents& contents);

// The body of the first record of the type in a compound stream; false when the stream holds no such
// record or its headers do not fit in the bytes.
bool FindDocumentRecord(const BYTE* data, std::size_t size, WORD type, std::vector<BYTE>& body);

// Writes a current stream: the document magic and words, then records 1, 5, 6, 2, 4 and, when kernel
// is given, 3 with its bytes (a kernel file's). writeDisplayList writes the display list's body; an empty
// preview gives an empty record 4. Each header's length is patched once its body is written.
void WriteDocumentContents(CArchive& ar, CInfModel& info, const std::function<void(CArchive&)>& writeDisplayList,
                           const PackedImage& preview, const std::vector<BYTE>* kernel);

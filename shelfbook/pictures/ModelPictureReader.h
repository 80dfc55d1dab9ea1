// CModelPictureReader: the picture a 3D document keeps in its "Contents" stream, read without opening
// the model. The stream starts with the kind's magic and three 16-bit words (the first the version);
// from version 0x400 records follow (16-bit type, 32-bit body length, body). The picture is the body
// of a record of type 4: a 14-byte bitmap file header, a 40-byte information header and the pixels
// (the header's image size). Records 1, 2, 5 and 6 before it are passed over; a record of type 3 or
// 0xFFFF ends the search, and so does any other type up to version 0x420.
//
// The image size is trusted only when the record body, the bytes left in the stream and the header's
// rows (width × height at its bit count) all hold it; otherwise there is no picture.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <vector>

class CArchive;

class CModelPictureReader {
public:
    explicit CModelPictureReader(const CString& path) : m_strPath(path) {}
    virtual ~CModelPictureReader() = default;

    // The file header, the information header and the pixels in one block (the pixels at byte 54);
    // empty when the file holds no picture of the kind's magic or cannot be read.
    std::vector<BYTE> ReadPicture(int kind) const;

    // The magic of a model kind: 0 "Q3D.VANTREL", 1 "WJL.VANTREL", 2 "QW3.VANTREL", 3 "QX3.VANTREL";
    // any other kind as 0.
    static const char* GetModelMagic(int kind);
    static int GetModelMagicLength(int kind);

    CString m_strPath;
};

// One picture record's body from the archive: empty when its headers do not fit bodyLength bytes.
std::vector<BYTE> ReadPictureRecord(CArchive& ar, DWORD bodyLength);

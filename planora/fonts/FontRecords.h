// Small font records the drawing options and the application carry; the library reads none of
// their fields.
#pragma once

#include "AfxString.h"
#include "Object.h"

class CFontData : public CObject {
public:
    CFontData() = default;
    CFontData(const CFontData& other) : CObject() { *this = other; }
    CFontData& operator=(const CFontData& other);

    CString m_strFaceName;
    int m_nValue[4] = {0, 0, 0, 1};
};

class CStringSize : public CObject {
public:
    CStringSize() = default;
    CStringSize(const CStringSize& other) : CObject() { *this = other; }
    CStringSize& operator=(const CStringSize& other);

    double m_dValue[4] = {1.0, 1.0, 2.5, 5.0};
};

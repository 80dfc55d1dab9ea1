/*
 * Copies, resets and archives one layer and works out its scale factor. The two archive bodies are
 * separate: Serialize carries the layer's main fields, Serialize2 the number and pen width code.
 * Both read the fields in the order they write them.
 */
#include "LayerData.h"

#include "Archive.h"
#include "RecordLayer.h"

IMPLEMENT_SERIAL(CLayerData, CObject, 0)

CLayerData::CLayerData(const CLayerData& other) : CObject()
{
    *this = other;
}

// Copies field by field. A field added to the class must be added here too, or the copy
// constructor and ClearData, which both assign through here, would leave it out.
CLayerData& CLayerData::operator=(const CLayerData& other)
{
    m_nLayerNo = other.m_nLayerNo;
    m_strName = other.m_strName;
    m_nDisplay = other.m_nDisplay;
    m_nScaleMode = other.m_nScaleMode;
    m_nScaleNumerator = other.m_nScaleNumerator;
    m_nScaleDenominator = other.m_nScaleDenominator;
    m_crColor = other.m_crColor;
    m_nBoxFlag = other.m_nBoxFlag;
    m_ptOrigin = other.m_ptOrigin;
    m_nWidth = other.m_nWidth;
    m_nExtra = other.m_nExtra;
    return *this;
}

void CLayerData::ClearData()
{
    *this = CLayerData();
}

void CLayerData::SetDefaultData()
{
    ClearData();
    // ClearData leaves the scale at 0/0. The mode stays 0, so GetLayerScale still gives 1.0.
    m_nScaleNumerator = 1;
    m_nScaleDenominator = 1;
}

double CLayerData::GetLayerScale() const
{
    // The test on the denominator prevents a division by zero: in mode 1, 1 and 50 give 0.02,
    // while 1 and 0 give 1.0.
    if (m_nScaleMode == 1 && m_nScaleNumerator > 0 && m_nScaleDenominator > 0)
        return double(m_nScaleNumerator) / double(m_nScaleDenominator);
    return 1.0;
}

void CLayerData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteDWord(ar, DWORD(m_nLayerNo));
        WriteString(ar, m_strName);
        WriteByte(ar, BYTE(m_nDisplay));
        WriteDWord(ar, m_crColor);
        WriteByte(ar, BYTE(m_nScaleMode));
        WriteDWord(ar, DWORD(m_nScaleNumerator));
        WriteDWord(ar, DWORD(m_nScaleDenominator));
        m_ptOrigin.Serialize(ar);
        WriteByte(ar, BYTE(m_nBoxFlag));
        return;
    }
    // The byte fields go through locals, but the other members are filled at once, so a read that
    // throws midway leaves this object partly changed.
    DWORD display, scaleMode, boxFlag;
    RequireRead(ar, ReadDWord(ar, m_nLayerNo), 4);
    RequireRead(ar, ReadString(ar, m_strName), 4);
    RequireRead(ar, ReadByte(ar, display), 1);
    RequireRead(ar, ReadDWord(ar, m_crColor), 4);
    RequireRead(ar, ReadByte(ar, scaleMode), 1);
    RequireRead(ar, ReadDWord(ar, m_nScaleNumerator), 4);
    RequireRead(ar, ReadDWord(ar, m_nScaleDenominator), 4);
    m_ptOrigin.Serialize(ar);
    RequireRead(ar, ReadByte(ar, boxFlag), 1);
    m_nDisplay = int(display);
    m_nScaleMode = int(scaleMode);
    m_nBoxFlag = int(boxFlag);
}

void CLayerData::Serialize2(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteDWord(ar, DWORD(m_nLayerNo));
        WriteByte(ar, m_nWidth);
        return;
    }
    RequireRead(ar, ReadDWord(ar, m_nLayerNo), 4);
    RequireRead(ar, ReadByte(ar, m_nWidth), 1);
}

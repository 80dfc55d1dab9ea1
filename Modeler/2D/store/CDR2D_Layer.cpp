/*
 * Holds one layer's number, name, colour, flags and scale, and moves them to and from archives in
 * two forms: Serialize handles a short record without the scale, SerializeQdw a longer one with
 * it. Both depend on reading the fields in exactly the order they were written.
 * CreateDefaultGuideLayers builds a fixed set of guide layers from a table.
 */
#include "2D/CDR2D_Layer.h"

#include "Archive.h"
#include "2D/CDR2D_Kernel.h"
#include "RecordStream.h"

IMPLEMENT_SERIAL(CDR2D_Layer, CObject, 1)

CDR2D_Layer::CDR2D_Layer() = default;

CDR2D_Layer::CDR2D_Layer(int nNumber, const CString& name, COLORREF color) : m_nNumber(nNumber), m_color(color)
{
    SetName(name);
}

void CDR2D_Layer::SetName(const CString& name)
{
    m_strName = name;
    m_strName.TrimRight();
}

// The number changes without the kernel's sorted list being touched, so the caller has to put the
// layer in its place again, as CDR2D_Kernel::MergeLayers does.
void CDR2D_Layer::CopyFrom(const CDR2D_Layer& layer)
{
    m_nNumber = layer.m_nNumber;
    m_strName = layer.m_strName;
    m_color = layer.m_color;
    m_nFlag = layer.m_nFlag;
    m_bVisible = layer.m_bVisible;
    m_bInUse = layer.m_bInUse;
    m_bOwnScale = layer.m_bOwnScale;
    m_nScaleDenominator = layer.m_nScaleDenominator;
    m_nScaleNumerator = layer.m_nScaleNumerator;
    m_nEntityCount = layer.m_nEntityCount;
}

void CDR2D_Layer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nNumber << m_strName << unsigned(m_color) << m_bInUse << m_bVisible;
    } else {
        unsigned color;
        ar >> m_nNumber >> m_strName >> color >> m_bInUse >> m_bVisible;
        m_color = color;
    }
}

void CDR2D_Layer::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        int denominator = m_nScaleDenominator;
        int numerator = m_nScaleNumerator;
        // A layer that follows the drawing is written with the kernel's scale; without a kernel
        // its own fields are written.
        if (!m_bOwnScale && pKernel) {
            denominator = pKernel->GetScaleDenominator();
            numerator = pKernel->GetScaleNumerator();
        }
        RecWriteLong(ar, m_nNumber);
        RecWriteString(ar, m_strName);
        RecWriteByte(ar, m_bVisible);
        RecWriteLong(ar, int(m_color));
        RecWriteByte(ar, m_bOwnScale ? 1 : 0);
        RecWriteLong(ar, denominator);
        RecWriteLong(ar, numerator);
        RecWriteDouble(ar, 0.0);
        RecWriteDouble(ar, 0.0);
        RecWriteByte(ar, m_nFlag);
    } else {
        CString name = m_strName;
        int color = int(m_color);
        double reserved;
        RecReadLongToInt(ar, m_nNumber);
        RecReadString(ar, name);
        RecReadByteToInt(ar, m_bVisible);
        RecReadLongToInt(ar, color);
        RecReadByteToInt(ar, m_bOwnScale);
        RecReadLongToInt(ar, m_nScaleDenominator);
        RecReadLongToInt(ar, m_nScaleNumerator);
        // The two doubles are written as 0 and not kept, but must be read past to reach the flag
        // byte behind them.
        RecReadDouble(ar, reserved);
        RecReadDouble(ar, reserved);
        RecReadByteToInt(ar, m_nFlag);
        SetName(name);
        m_color = COLORREF(color);
    }
}

std::vector<std::unique_ptr<CDR2D_Layer>> CreateDefaultGuideLayers()
{
    static const struct {
        const char* name;
        COLORREF color;
    } kDefaults[] = {
        {"補助線1", 0xFF0000}, {"補助線2", 0xC00000}, {"補助線3", 0x800000}, {"補助線4", 0x400000},
        {"補助線5", 0xFF8000}, {"補助線6", 0xC08000}, {"補助線7", 0x808000}, {"補助線8", 0x408000},
    };
    std::vector<std::unique_ptr<CDR2D_Layer>> layers;
    // Numbers count up from the guide bit with 1, one per table row. COLORREF keeps blue in its
    // high byte, so 0xFF0000 is pure blue.
    int number = DR2D_GUIDE_LAYER_BIT | 1;
    for (const auto& guide : kDefaults)
        layers.push_back(std::make_unique<CDR2D_Layer>(number++, guide.name, guide.color));
    return layers;
}

/*
 * Keeps a drawing's information block and converts it between three forms: the object, the flat
 * CP932 structure and the archive record. Copies and conversions carry the sheet size as it
 * stands; it is derived from the paper code only where SetSheetSize is called, as the default
 * constructor does. After changing the paper code or orientation, a caller must therefore call
 * SetSheetSize itself.
 */
#include "DrawInfo.h"

#include "Archive.h"
#include "Cp932.h"
#include "RecordLayer.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>

IMPLEMENT_SERIAL(CDrawInfo, CObject, 0)

namespace {

constexpr int kFreeSize = 32;
// Neighbouring entries are the long and short side of one size: entry 3 and entry 4, 420 and 297,
// make paper code 3. The last entry serves only as a short side.
constexpr double kSeriesA[] = {1189, 841, 594, 420, 297, 210, 148};
constexpr double kSeriesB[] = {1456, 1030, 728, 515, 364, 257, 182};

template <std::size_t N> void CopyText(char (&destination)[N], const CString& text)
{
    // One byte is held back for the terminator, so a 260-byte array takes at most 259 bytes of
    // text and the copy below cannot overrun it.
    const std::string bytes = Cp932FromUtf8(Cp932Truncate(text, int(N) - 1));
    std::memcpy(destination, bytes.data(), bytes.size());
    destination[bytes.size()] = '\0';
}

template <std::size_t N> CString TextOf(const char (&source)[N])
{
    // strnlen stops at the end of the array, so a text without a terminator is read only to its N
    // bytes.
    return Utf8FromCp932(std::string(source, strnlen(source, N)));
}

}  // namespace

CDrawInfo::CDrawInfo()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    for (int i = 0; i < 3; ++i) {
        // tm_year counts from 1900 and tm_mon from 0, hence the additions. Date i takes the
        // entries 3i to 3i + 2.
        m_nDates[3 * i] = local.tm_year + 1900;
        m_nDates[3 * i + 1] = local.tm_mon + 1;
        m_nDates[3 * i + 2] = local.tm_mday;
    }
    SetSheetSize();
}

CDrawInfo::CDrawInfo(const CDrawInfo& other) : CObject()
{
    *this = other;
}

CDrawInfo::CDrawInfo(const tagDRAWINFO& info)
{
    *this = info;
}

CDrawInfo& CDrawInfo::operator=(const CDrawInfo& other)
{
    m_strText1 = other.m_strText1;
    m_strText2 = other.m_strText2;
    m_strText3 = other.m_strText3;
    m_strText4 = other.m_strText4;
    m_nScaleNumerator = other.m_nScaleNumerator;
    m_nScaleDenominator = other.m_nScaleDenominator;
    m_nPaperCode = other.m_nPaperCode;
    m_nOrientation = other.m_nOrientation;
    m_dSheetWidth = other.m_dSheetWidth;
    m_dSheetHeight = other.m_dSheetHeight;
    std::copy(std::begin(other.m_nDates), std::end(other.m_nDates), std::begin(m_nDates));
    return *this;
}

CDrawInfo& CDrawInfo::operator=(const tagDRAWINFO& info)
{
    m_strText1 = TextOf(info.szText1);
    m_strText2 = TextOf(info.szText2);
    m_strText3 = TextOf(info.szText3);
    m_strText4 = TextOf(info.szText4);
    m_nScaleNumerator = info.nScaleNumerator;
    m_nScaleDenominator = info.nScaleDenominator;
    m_nPaperCode = info.nPaperCode;
    m_nOrientation = info.nOrientation;
    // The caller's size is taken even where it differs from the paper code's, which is what lets a
    // free size through.
    m_dSheetWidth = info.dSheetWidth;
    m_dSheetHeight = info.dSheetHeight;
    std::copy(std::begin(info.nDates), std::end(info.nDates), std::begin(m_nDates));
    return *this;
}

bool CDrawInfo::operator==(const CDrawInfo& other) const
{
    return m_strText1 == other.m_strText1 && m_strText2 == other.m_strText2 && m_strText3 == other.m_strText3 &&
           m_strText4 == other.m_strText4 && m_nScaleNumerator == other.m_nScaleNumerator &&
           m_nScaleDenominator == other.m_nScaleDenominator && m_nPaperCode == other.m_nPaperCode &&
           m_nOrientation == other.m_nOrientation && m_dSheetWidth == other.m_dSheetWidth &&
           m_dSheetHeight == other.m_dSheetHeight && std::equal(std::begin(m_nDates), std::end(m_nDates), other.m_nDates);
}

CDrawInfo::operator tagDRAWINFO() const
{
    // Zeroed first, so the text arrays hold zeros after their terminators instead of leftover
    // memory.
    tagDRAWINFO info{};
    CopyText(info.szText1, m_strText1);
    CopyText(info.szText2, m_strText2);
    CopyText(info.szText3, m_strText3);
    CopyText(info.szText4, m_strText4);
    info.nScaleNumerator = m_nScaleNumerator;
    info.nScaleDenominator = m_nScaleDenominator;
    info.nPaperCode = m_nPaperCode;
    info.nOrientation = m_nOrientation;
    info.dSheetWidth = m_dSheetWidth;
    info.dSheetHeight = m_dSheetHeight;
    std::copy(std::begin(m_nDates), std::end(m_nDates), std::begin(info.nDates));
    return info;
}

void CDrawInfo::SetSheetSize()
{
    // Code 19 is 16 + 3: size 3 of the B series, 515 by 364 in landscape. Code 32 has low bits 0
    // and would be taken for size 0 without the test below.
    const int i = m_nPaperCode & 15;
    // The series hold seven sizes: a code past them names no paper.
    if (m_nPaperCode == kFreeSize || i > 5) return;
    const double* series = (m_nPaperCode & 0x10) ? kSeriesB : kSeriesA;
    if (m_nOrientation == 0) {
        m_dSheetWidth = series[i];
        m_dSheetHeight = series[i + 1];
    } else if (m_nOrientation == 1) {
        m_dSheetWidth = series[i + 1];
        m_dSheetHeight = series[i];
    } else {
        // Any other orientation gives a square of the short side: 297 by 297 for code 3.
        m_dSheetWidth = m_dSheetHeight = series[i + 1];
    }
}

void CDrawInfo::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        for (const CString* text : {&m_strText1, &m_strText2, &m_strText3, &m_strText4}) WriteString(ar, *text);
        // Only the low 16 bits are stored and they are read back unsigned, so a value survives the
        // round trip only from 0 to 65535.
        for (int value : {m_nScaleNumerator, m_nScaleDenominator, m_nPaperCode, m_nOrientation}) WriteWord(ar, WORD(value));
        WriteDouble(ar, m_dSheetWidth);
        WriteDouble(ar, m_dSheetHeight);
        for (int value : m_nDates) WriteWord(ar, WORD(value));
        return;
    }
    // Reading goes into a copy that replaces this object only at the end, so an exception part-way
    // leaves the object as it was. The fields must be read in exactly the order they are written
    // above.
    CDrawInfo read(*this);
    for (CString* text : {&read.m_strText1, &read.m_strText2, &read.m_strText3, &read.m_strText4})
        RequireRead(ar, ReadString(ar, *text), 4);
    for (int* value : {&read.m_nScaleNumerator, &read.m_nScaleDenominator, &read.m_nPaperCode, &read.m_nOrientation}) {
        WORD word;
        RequireRead(ar, ReadWord(ar, word), 2);
        *value = word;
    }
    // The stored size is used as read, without SetSheetSize, so that a free size comes back
    // unchanged.
    RequireRead(ar, ReadDouble(ar, read.m_dSheetWidth), 8);
    RequireRead(ar, ReadDouble(ar, read.m_dSheetHeight), 8);
    for (int& value : read.m_nDates) {
        WORD word;
        RequireRead(ar, ReadWord(ar, word), 2);
        value = word;
    }
    *this = read;
}

/*
 * Copies both font records field by field; the copy constructors in the header run through these
 * operators, so a new field must be added here too.
 */
#include "FontRecords.h"

#include <algorithm>
#include <iterator>

CFontData& CFontData::operator=(const CFontData& other)
{
    m_strFaceName = other.m_strFaceName;
    std::copy(std::begin(other.m_nValue), std::end(other.m_nValue), std::begin(m_nValue));
    return *this;
}

CStringSize& CStringSize::operator=(const CStringSize& other)
{
    std::copy(std::begin(other.m_dValue), std::end(other.m_dValue), std::begin(m_dValue));
    return *this;
}

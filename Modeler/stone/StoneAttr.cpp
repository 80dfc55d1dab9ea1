/*
 * Copies stone records together with their child parts, and keeps the value lists of the attribute
 * format in order of recent use. Assigning a record clones its children and points the left and
 * right part at the clones, so two records do not share parts. The free promote functions work on
 * the format held by the global parts list, from which new records also take their detail
 * settings.
 */
#include "stone/StoneAttr.h"

#include "stone/PartsList.h"

#include <algorithm>

namespace {

// Rotating only the stretch up to the found entry keeps the order of the others: C in A, B, C, D
// gives C, A, B, D. Of equal entries the first is moved.
void MoveToFront(std::vector<CString>& list, const CString& text)
{
    if (text.IsEmpty()) return;
    const auto found = std::find(list.begin(), list.end(), text);
    if (found == list.end() || found == list.begin()) return;
    std::rotate(list.begin(), found, found + 1);
}

// The user columns of one section, copied so that no gap remains before a second column.
void CopyUserColumns(const CString& title1, const std::vector<CString>& values1, const CString& title2,
                     const std::vector<CString>& values2, CString& toTitle1, std::vector<CString>& to1,
                     CString& toTitle2, std::vector<CString>& to2)
{
    // The targets are emptied before the source is read, so source and target must be different
    // objects.
    toTitle1.Empty();
    toTitle2.Empty();
    to1.clear();
    to2.clear();
    // A column counts only by its title; values without one are dropped. With only the second
    // title set, that column moves to the first place and the second stays empty.
    if (!title1.IsEmpty()) {
        toTitle1 = title1;
        to1 = values1;
        toTitle2 = title2;
        to2 = values2;
    } else if (!title2.IsEmpty()) {
        toTitle1 = title2;
        to1 = values2;
    }
}

}  // namespace

// Detail settings start from the global parts list as it stands at this moment; later changes
// there do not reach existing records.
CStoneAttr::CStoneAttr()
    : m_nDetailLayout(g_cPartsList.DetailUseLayout),
      m_nDetailType(g_cPartsList.DetailType),
      m_nDetailHideType(g_cPartsList.DetailHideType),
      m_nDetailPaperDir(g_cPartsList.DetailPaperDir)
{
}

CStoneAttr::~CStoneAttr() = default;

CStoneAttr::CStoneAttr(const CStoneAttr& other)
{
    *this = other;
}

// Written out by hand because the children are held by unique_ptr, which cannot be copied. A new
// member must be added here too, or copies lose it; the copy constructor relies on this operator.
// The source must not be one of this record's own children, since they are destroyed before the
// cloning.
CStoneAttr& CStoneAttr::operator=(const CStoneAttr& other)
{
    // Without this test, assigning a record to itself would clear the children it is about to
    // copy.
    if (this == &other) return *this;
    m_nNumber = other.m_nNumber;
    m_strName = other.m_strName;
    m_strMaterial = other.m_strMaterial;
    m_strFinish = other.m_strFinish;
    m_strWidth = other.m_strWidth;
    m_strDepth = other.m_strDepth;
    m_strHeight = other.m_strHeight;
    m_strSize = other.m_strSize;
    m_dCutVolume = other.m_dCutVolume;
    m_dVolume = other.m_dVolume;
    m_nQuantity = other.m_nQuantity;
    m_strNote = other.m_strNote;
    m_strUser1 = other.m_strUser1;
    m_strUser2 = other.m_strUser2;
    m_strJoint = other.m_strJoint;
    m_aShells = other.m_aShells;
    m_bOutput = other.m_bOutput;
    m_nDetailLayout = other.m_nDetailLayout;
    m_nDetailType = other.m_nDetailType;
    m_bDetailSet = other.m_bDetailSet;
    m_dDetailValue1 = other.m_dDetailValue1;
    m_dDetailValue2 = other.m_dDetailValue2;
    m_dDetailValue3 = other.m_dDetailValue3;
    m_nDetailValue1 = other.m_nDetailValue1;
    m_nDetailValue2 = other.m_nDetailValue2;
    m_nDetailHideType = other.m_nDetailHideType;
    m_nDetailPaperDir = other.m_nDetailPaperDir;
    m_nLayer = other.m_nLayer;
    m_bCopy = other.m_bCopy;
    m_nLayoutKind = other.m_nLayoutKind;
    m_pLayout = other.m_pLayout;
    m_strDimWidth = other.m_strDimWidth;
    m_strDimDepth = other.m_strDimDepth;
    m_strDimHeight = other.m_strDimHeight;

    m_aChildren.clear();
    // Both pointers refer to children that have just been destroyed, and they stay null when the
    // source has no such part.
    m_pLeftPart = m_pRightPart = nullptr;
    for (const auto& child : other.m_aChildren) {
        // The copy constructor runs this operator again, so children of children are cloned as
        // well.
        m_aChildren.push_back(std::make_unique<CStoneAttr>(*child));
        if (other.m_pLeftPart == child.get()) m_pLeftPart = m_aChildren.back().get();
        if (other.m_pRightPart == child.get()) m_pRightPart = m_aChildren.back().get();
    }
    return *this;
}

// Replaces all lists with those of the source and closes up the user columns of the body and part
// sections separately. The result is 1 in every case.
int CAttributeFormat::CopyFrom(const CAttributeFormat& source)
{
    m_bodyNames = source.m_bodyNames;
    m_materials = source.m_materials;
    m_partNames = source.m_partNames;
    m_finishes = source.m_finishes;
    CopyUserColumns(source.m_strBodyUser1Caption, source.m_bodyUser1, source.m_strBodyUser2Caption,
                    source.m_bodyUser2, m_strBodyUser1Caption, m_bodyUser1, m_strBodyUser2Caption, m_bodyUser2);
    CopyUserColumns(source.m_strPartUser1Caption, source.m_partUser1, source.m_strPartUser2Caption,
                    source.m_partUser2, m_strPartUser1Caption, m_partUser1, m_strPartUser2Caption, m_partUser2);
    return 1;
}

// Materials are one list shared by parts and bodies, so a material used for a part also comes
// first in the choices for bodies.
void CAttributeFormat::PromotePartValues(const CString& name, const CString& material, const CString& finish,
                                         const CString& user1, const CString& user2)
{
    MoveToFront(m_partNames, name);
    MoveToFront(m_materials, material);
    MoveToFront(m_finishes, finish);
    MoveToFront(m_partUser1, user1);
    MoveToFront(m_partUser2, user2);
}

void CAttributeFormat::PromoteGroupValues(const CString& name, const CString& material, const CString& user1,
                                          const CString& user2)
{
    MoveToFront(m_bodyNames, name);
    MoveToFront(m_materials, material);
    MoveToFront(m_bodyUser1, user1);
    MoveToFront(m_bodyUser2, user2);
}

void PromoteRecent(const CString& name, const CString& material, const CString& finish, const CString& user1,
                   const CString& user2)
{
    g_cPartsList.m_attrFormat.PromotePartValues(name, material, finish, user1, user2);
}

void PromoteRecentBody(const CString& name, const CString& material, const CString& user1, const CString& user2)
{
    g_cPartsList.m_attrFormat.PromoteGroupValues(name, material, user1, user2);
}

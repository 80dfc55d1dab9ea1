#include "StoneAttr.h"

#include <algorithm>

CAttributeFormat g_attributeFormat;

namespace {

void MoveToFront(std::vector<CString>& list, const CString& text)
{
    if (text.IsEmpty()) return;
    const auto found = std::find(list.begin(), list.end(), text);
    if (found == list.end() || found == list.begin()) return;
    std::rotate(list.begin(), found, found + 1);
}

}  // namespace

void PromoteRecent(const CString& name, const CString& material, const CString& finish, const CString& user1,
                   const CString& user2)
{
    MoveToFront(g_attributeFormat.m_partNames, name);
    MoveToFront(g_attributeFormat.m_materials, material);
    MoveToFront(g_attributeFormat.m_finishes, finish);
    MoveToFront(g_attributeFormat.m_partUser1, user1);
    MoveToFront(g_attributeFormat.m_partUser2, user2);
}

void PromoteRecentBody(const CString& name, const CString& material, const CString& user1, const CString& user2)
{
    MoveToFront(g_attributeFormat.m_bodyNames, name);
    MoveToFront(g_attributeFormat.m_materials, material);
    MoveToFront(g_attributeFormat.m_bodyUser1, user1);
    MoveToFront(g_attributeFormat.m_bodyUser2, user2);
}

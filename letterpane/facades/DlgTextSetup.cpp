#include "DlgTextSetup.h"

#include <utility>

CDlgTextSetup::~CDlgTextSetup() = default;

void CDlgTextSetup::SetText(CString text)
{
    m_strText = std::move(text);
}

CString CDlgTextSetup::GetText() const
{
    return m_strText;
}

void CDlgTextSetup::SetData(const tagTextSetup* setup)
{
    m_setup = *setup;
}

void CDlgTextSetup::GetData(tagTextSetup* setup) const
{
    *setup = m_setup;
}

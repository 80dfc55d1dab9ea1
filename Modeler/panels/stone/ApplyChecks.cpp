/*
 * Keeps flags, the check boxes showing them and the controls they enable in step, from one table
 * of entries. The table points at the flags, so these must outlive the object. Show copies flags
 * to the dialog, while Toggle flips the stored flag first and redraws the box from it.
 */
#include "panels/ApplyChecks.h"

#include "Dialog.h"

CApplyChecks::CApplyChecks(CDialog& dialog, std::vector<ApplyCheck> checks) : m_dialog(dialog), m_checks(std::move(checks))
{
}

void CApplyChecks::Show()
{
    for (const ApplyCheck& entry : m_checks) {
        m_dialog.CheckDlgButton(entry.check, *entry.flag ? 1 : 0);
        if (CWnd* control = m_dialog.GetDlgItem(entry.control)) control->EnableWindow(*entry.flag ? TRUE : FALSE);
    }
}

void CApplyChecks::Toggle(int check)
{
    for (const ApplyCheck& entry : m_checks) {
        if (entry.check != check) continue;
        *entry.flag = *entry.flag ? 0 : 1;
        m_dialog.CheckDlgButton(entry.check, *entry.flag ? 1 : 0);
        if (CWnd* control = m_dialog.GetDlgItem(entry.control)) control->EnableWindow(*entry.flag ? TRUE : FALSE);
    }
}

void CApplyChecks::AllOn()
{
    for (const ApplyCheck& entry : m_checks) {
        // A box disabled by Withdraw gets 0 here, so switching everything on does not bring a
        // withdrawn choice back.
        const CWnd* box = m_dialog.GetDlgItem(entry.check);
        *entry.flag = box && !box->IsWindowEnabled() ? 0 : 1;
    }
    Show();
}

void CApplyChecks::Withdraw(int check)
{
    for (const ApplyCheck& entry : m_checks) {
        if (entry.check != check) continue;
        *entry.flag = 0;
        m_dialog.CheckDlgButton(entry.check, 0);
        if (CWnd* box = m_dialog.GetDlgItem(entry.check)) box->EnableWindow(FALSE);
    }
}

// File New's template choice in a test: the template manager opens in the stone template folder, which the test
// points at the template's folder; the answer chooses the template's item and confirms it.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "shell/SystemSettings.h"

#include <filesystem>
#include <string>

constexpr UINT kTemplateManager = 1633;

inline void OpenTemplatesIn(const std::string& templatePath)
{
    g_cSystemSettings.m_strStoneTemplateFolder = std::filesystem::path(templatePath).parent_path().string() + "/";
}

inline void ChooseTemplateItem(CDialogDriver& d, const std::string& templatePath)
{
    auto* list = dynamic_cast<CListCtrl*>(d.Dialog().GetDlgItem(4601));
    const CString name = std::filesystem::path(templatePath).stem().string();
    for (int i = 0; list && i < list->GetItemCount(); ++i)
        if (list->GetItemText(i, 0) == name) {
            list->SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            break;
        }
    d.Click(IDOK);
}

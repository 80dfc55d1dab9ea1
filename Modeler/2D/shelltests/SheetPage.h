// Test support: a page of the property sheet a scripted answer drives, made active first (a control id may stand on
// several pages).
#pragma once

#include "DialogResponder.h"
#include "PropertySheet.h"

#include <gtest/gtest.h>

inline CDialogDriver SheetPage(CDialogDriver& d, int index)
{
    auto& sheet = dynamic_cast<CPropertySheet&>(d.Dialog());
    EXPECT_TRUE(sheet.SetActivePage(index));
    return CDialogDriver(*sheet.GetActivePage());
}

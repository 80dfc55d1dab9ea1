// What the dialog tests share: the graphical application, a scripted responder for the modal runs,
// recorded message boxes, and reading the controls of a running dialog.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "LetterpaneResource.h"
#include "MessageService.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <vector>

class LetterpaneDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AfxWinInit()); }

    CDialogResponder responder;
    CMessageRecorder messages;
};

template <class Control>
Control& ControlOf(CDialogDriver& d, int id)
{
    auto* control = dynamic_cast<Control*>(d.Dialog().GetDlgItem(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return *control;
}

inline std::vector<CString> ComboEntries(CDialogDriver& d, int id)
{
    CComboBox& combo = ControlOf<CComboBox>(d, id);
    std::vector<CString> entries(std::size_t(combo.GetCount()));
    for (int i = 0; i < combo.GetCount(); ++i) combo.GetLBText(i, entries[std::size_t(i)]);
    return entries;
}

// The close box of the dialog's caption.
inline void CloseBox(CDialogDriver& d)
{
    d.Dialog().SendMessage(WM_SYSCOMMAND, SC_CLOSE);
}

// A new drawing in its 2D view for the drafting commands: points typed from the drawing origin or clicked at
// their pixels, snaps off, millimetres, dialogs answered by the responder.
#pragma once

#include "2D/CChildFrame2D.h"
#include "2D/CComKernel.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Feedback.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/CValueInputWnd2D.h"
#include "DialogResponder.h"
#include "DocumentFixture.h"
#include "shell/MainFrame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// Opens a new drawing and drives the current command of g_cDr2dObj the way a user would: Type
// sends text through the value input window, Click and MoveTo send mouse calls at pixels of the
// view. SetUp changes settings that are global to the program, so it keeps copies first and
// TearDown writes them back for the next test. Type, Click and MoveTo call through Current()
// unchecked, so a command must be running before they are used.
class DraftingFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Everything TearDown restores is saved before the first ASSERT below. GoogleTest still
        // runs TearDown after a fatal failure in SetUp, so a missing frame or view leaves no
        // changed settings behind.
        m_unit = g_cDr2dObj.GetInputUnit();
        g_cDr2dObj.SetInputUnit(0);
        m_snap = g_cDr2dObj.m_snap;
        g_cDr2dObj.m_snap.mode = 0;
        m_entryMode = g_cSystemSettings.m_nEntryMode;
        g_cSystemSettings.m_nEntryMode = 0;
        m_text = g_cDr2dObj.m_text;
        m_pickup = g_cDr2dObj.m_pickup;
        m_polyMark = g_cDr2dObj.m_polyMark;
        m_balloon = g_cDr2dObj.m_balloon;
        m_app->NewDrawingDocument();
        auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        m_view2d = frame->GetDrawingView();
        ASSERT_NE(m_view2d, nullptr);
        m_doc = m_view2d->GetDocument();
        m_view2d->GetDisplayList().SetGridOrigin(0, 0);
        // A fixed window over the drawing keeps the pixels of Click and PixelPoint the same
        // relation to drawing points from test to test.
        m_view2d->ZoomToRect(CDR2D_DisplayPoint(-100, -100), CDR2D_DisplayPoint(300, 200));
        AfxPumpMessage();
    }
    void TearDown() override
    {
        // The command ends before the input window is destroyed and the settings go back, so it
        // does not run on under changed settings.
        g_cDr2dObj.CancelCommand();
        if (g_wndValueInput2D.m_hWnd) g_wndValueInput2D.DestroyWindow();
        g_cDr2dObj.SetInputUnit(m_unit);
        g_cDr2dObj.m_snap = m_snap;
        g_cSystemSettings.m_nEntryMode = m_entryMode;
        g_cDr2dObj.m_text = m_text;
        g_cDr2dObj.m_pickup = m_pickup;
        g_cDr2dObj.m_polyMark = m_polyMark;
        g_cDr2dObj.m_balloon = m_balloon;
        DocumentFixture::TearDown();
    }

    CDR2D_Kernel& Kernel() { return m_doc->GetKernel(); }
    CComKernel* Current() const { return g_cDr2dObj.GetCurrent(); }
    // The prompt the command waits with; 0 when no argument waits.
    int Prompt() const
    {
        const auto* pArgument = dynamic_cast<const CComArgment*>(Current());
        return pArgument ? pArgument->m_nPromptId : 0;
    }
    void Type(const char* text)
    {
        Current()->OnCharInput(0);
        g_wndValueInput2D.OnKeyChar('=', 1, 0);
        if (CWnd* box = g_wndValueInput2D.GetDlgItem(CValueEntryWnd::kEntryBox)) box->SetWindowText(text);
        // SendMessage returns after the OK has been handled, so the caller can check the command's
        // result straight away.
        g_wndValueInput2D.SendMessage(WM_COMMAND, IDOK, 0);
    }
    void Click(double x, double y)
    {
        // POINT holds whole pixels, so the command receives the point of that pixel, which can
        // differ slightly from (x, y); compare with PixelPoint, not with the arguments.
        const POINT at = m_view2d->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(x, y));
        Current()->OnMouseMove(0, at.x, at.y);
        Current()->OnLButtonDown(0, at.x, at.y);
    }
    // The drawing point at the pixel of (x, y): what a click there gives.
    CDR2D_DisplayPoint PixelPoint(double x, double y)
    {
        const POINT at = m_view2d->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(x, y));
        CDR2D_DisplayPoint point;
        m_view2d->GetDisplayList().ScreenToWorld(at.x, at.y, &point);
        return point;
    }
    static std::string PointText(const CDR2D_DisplayPoint& p)
    {
        char text[80];
        // Twelve significant digits hide rounding noise: 0.1 + 0.2 gives "0.3".
        std::snprintf(text, sizeof text, "%.12g,%.12g", p.GetX(), p.GetY());
        return text;
    }
    void MoveTo(double x, double y)
    {
        const POINT at = m_view2d->GetDisplayList().WorldToScreen(CDR2D_DisplayPoint(x, y));
        Current()->OnMouseMove(0, at.x, at.y);
    }
    // The entities of the class that belong to no group, in drawing order.
    template <class Kind>
    std::vector<Kind*> TopLevel()
    {
        std::vector<Kind*> found;
        for (CDR2D_Entity* pEntity : Kernel().GetEntities())
            if (auto* p = dynamic_cast<Kind*>(pEntity); p && !pEntity->GetOwnerGroup()) found.push_back(p);
        return found;
    }
    template <class Kind>
    std::vector<Kind*> All()
    {
        std::vector<Kind*> found;
        for (CDR2D_Entity* pEntity : Kernel().GetEntities())
            if (auto* p = dynamic_cast<Kind*>(pEntity)) found.push_back(p);
        return found;
    }
    int UndoSteps()
    {
        int steps = 0;
        while (m_doc->Undo(&m_view2d->GetDisplayList()) != -1 && steps < 100) ++steps;
        return steps;
    }

    CDialogResponder m_responder;
    SnapSettings m_snap;
    TextSettings m_text;
    tagLeaderAttr m_pickup;
    PolyMarkSettings m_polyMark;
    Dr2dBalloonSettings m_balloon;
    int m_unit = 0;
    int m_entryMode = 0;
    CDr2dView* m_view2d = nullptr;
    CDr2dDoc* m_doc = nullptr;
};

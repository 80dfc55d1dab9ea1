// A started program with a new drawing in its own window: the drawing's view and document.
#pragma once

#include "2D/CChildFrame2D.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dView.h"
#include "DocumentFixture.h"
#include "shell/MainFrame.h"

class DrawingViewFixture : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_app->NewDrawingDocument();
        auto* frame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
        ASSERT_NE(frame, nullptr);
        m_view = frame->GetDrawingView();
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetDocument();
    }

    CDr2dView* m_view = nullptr;
    CDr2dDoc* m_doc = nullptr;
};

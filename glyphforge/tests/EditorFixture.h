// The editor's windows made as the program makes them: the document template and the main frame,
// new pictures through File New, frames placed through the add command.
#pragma once

#include "ChildFrame.h"
#include "DocTemplate.h"
#include "GlyphForgeDoc.h"
#include "GlyphForgeFixture.h"
#include "GlyphForgeView.h"
#include "LetterpaneResource.h"
#include "MainFrame.h"

#include <vector>

inline constexpr COLORREF kWhite = RGB(255, 255, 255);

class EditorTest : public GlyphForgeTest {
protected:
    void SetUp() override
    {
        GlyphForgeTest::SetUp();
        CGlyphForgeApp& app = GlyphForgeApp();
        if (!app.m_pMainWnd) {
            app.AddDocTemplate(new CMultiDocTemplate(IDR_GLYPHFORGE_TYPE, RUNTIME_CLASS(CGlyphForgeDoc),
                                                     RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CGlyphForgeView)));
            auto* frame = new CMainFrame;
            ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
            app.m_pMainWnd = frame;
        }
    }

    void TearDown() override
    {
        GlyphForgeApp().CloseAllDocuments(TRUE);
        GlyphForgeTest::TearDown();
    }

    // A new picture through File New, the size dialog answered with its defaults.
    CGlyphForgeDoc* NewPicture()
    {
        responder.Then(IDD_IMAGE_SIZE, [](CDialogDriver& d) { d.Click(IDOK); });
        GlyphForgeApp().OnFileNewImage();
        return Documents().empty() ? nullptr : Documents().back();
    }

    static std::vector<CGlyphForgeDoc*> Documents()
    {
        std::vector<CGlyphForgeDoc*> documents;
        POSITION position = GlyphForgeApp().GetFirstDocTemplatePosition();
        CDocTemplate* docTemplate = GlyphForgeApp().GetNextDocTemplate(position);
        for (POSITION at = docTemplate->GetFirstDocPosition(); at;)
            documents.push_back(static_cast<CGlyphForgeDoc*>(docTemplate->GetNextDoc(at)));
        return documents;
    }

    static CGlyphForgeView* ViewOf(CGlyphForgeDoc* document)
    {
        POSITION position = document->GetFirstViewPosition();
        return static_cast<CGlyphForgeView*>(document->GetNextView(position));
    }

    // The add command answered with the text, then a click at the image point.
    void PlaceFrame(CGlyphForgeView* view, const char* text, CPoint at)
    {
        responder.Then(IDD_TEXT_SETUP, [text](CDialogDriver& d) {
            d.Type(IDC_TEXT_TEXT, text);
            d.Click(IDOK);
        });
        view->OnAddFrame();
        view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }
};


/*
 * Walks every document template, its documents and their views, comparing addresses only, so a
 * remembered view pointer is never dereferenced and may be stale.
 */
#include "OpenViews.h"

#include "DocTemplate.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "WinApp.h"

CModelerDoc* DocumentOfOpenView(const CModelerView* view)
{
    CWinApp* app = AfxGetApp();
    if (!app || !view) return nullptr;
    for (POSITION t = app->GetFirstDocTemplatePosition(); t;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(t);
        for (POSITION d = docTemplate ? docTemplate->GetFirstDocPosition() : nullptr; d;) {
            CDocument* document = docTemplate->GetNextDoc(d);
            // A matching view of another document type still gives null, through the dynamic_cast.
            for (POSITION v = document ? document->GetFirstViewPosition() : nullptr; v;)
                if (document->GetNextView(v) == view) return dynamic_cast<CModelerDoc*>(document);
        }
    }
    return nullptr;
}

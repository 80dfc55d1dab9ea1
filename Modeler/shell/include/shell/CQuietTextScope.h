// CQuietTextScope: kernel texts sent in its scope that are no user's change (a trial, a measurement): the
// automatic save is off and the document's modified flag comes back as it was.
#pragma once

#include "framework/CommandHost.h"
#include "SystemSettings.h"

class CQuietTextScope {
public:
    explicit CQuietTextScope(ICommandDocument* document)
        : m_pDoc(document), m_bModified(document ? document->IsModified() : FALSE)
    {
    }
    ~CQuietTextScope()
    {
        if (m_pDoc) m_pDoc->SetModifiedFlag(m_bModified);
    }
    CQuietTextScope(const CQuietTextScope&) = delete;
    CQuietTextScope& operator=(const CQuietTextScope&) = delete;

private:
    ICommandDocument* m_pDoc;
    CAutosaveOff m_autosave;
    BOOL m_bModified;
};

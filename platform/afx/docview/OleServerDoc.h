// COleServerDoc: a document whose file is a compound file (with EnableCompoundFile) holding one
// stream, "Contents", that Serialize reads and writes; without it the file is read and written as
// CDocument does. Embedding in other programs' documents is not realised on this platform: a
// document is never embedded unless the program sets m_bEmbedded itself.
#pragma once

#include "Document.h"

class COleServerDoc : public CDocument {
    DECLARE_DYNAMIC(COleServerDoc)
public:
    void EnableCompoundFile(BOOL bEnable = TRUE) { m_bCompoundFile = bEnable; }
    BOOL IsCompoundFile() const { return m_bCompoundFile; }

    // The stream "Contents" of the compound file at path into Serialize, the contents deleted first.
    // A file that is not a compound file, or has no such stream, is refused with the framework's
    // report.
    BOOL OnOpenDocument(const char* path) override;
    // Serialize into the stream "Contents" of a new compound file that replaces the one at path in
    // one step (OnReplacingFile runs just before).
    BOOL OnSaveDocument(const char* path) override;

    BOOL m_bEmbedded = FALSE;

protected:
    BOOL m_bCompoundFile = FALSE;
};

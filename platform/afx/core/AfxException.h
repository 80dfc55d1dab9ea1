// The framework's exceptions. They are thrown as pointers (`throw new CArchiveException(...)`) and
// caught as `catch (CException* e) { ...; e->Delete(); }`, the shape the system's catch sites use.
#pragma once

#include "AfxString.h"

class CException {
public:
    virtual ~CException() = default;
    void Delete() { delete this; }
    // Writes a readable description, cut to maxLength - 1 bytes; returns whether one exists.
    virtual bool GetErrorMessage(char* buffer, unsigned maxLength) const;
    virtual CString GetErrorText() const = 0;
};

class CMemoryException : public CException {
public:
    CString GetErrorText() const override;
};

// A resource (a bitmap, a template) that no loaded resource set has.
class CResourceException : public CException {
public:
    CString GetErrorText() const override;
};

class CArchiveException : public CException {
public:
    enum {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };
    explicit CArchiveException(int cause = none, CString fileName = {})
        : m_cause(cause), m_strFileName(std::move(fileName)) {}
    CString GetErrorText() const override;

    int m_cause;
    CString m_strFileName;
};

class CFileException : public CException {
public:
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
        notRegularFile = 15,   // a pipe, device or socket where a file was expected
    };
    explicit CFileException(int cause = none, long osError = -1, CString fileName = {})
        : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName)) {}
    CString GetErrorText() const override;
    // The cause that an errno value stands for.
    static int ErrnoToCause(int error);

    int m_cause;
    long m_lOsError;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowArchiveException(int cause, const CString& fileName = {});
[[noreturn]] void AfxThrowFileException(int cause, long osError = -1, const CString& fileName = {});
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();

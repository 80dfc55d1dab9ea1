// Data that is dragged and dropped: formats registered by name, the data object a drop target reads,
// and the drop target of a window. A format travels as the MIME type "application/x-kiravel-" and
// its name in lower case, carrying the bytes the program's own archives write.
//
// A view registers its drop target when its window is made; the target hands each drag to the view's
// OnDragEnter, OnDragOver, OnDragLeave and OnDrop.
#pragma once

#include "AfxTypes.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class AfxDropAdapter;
class CWnd;

using CLIPFORMAT = UINT;
using DROPEFFECT = DWORD;

constexpr DROPEFFECT DROPEFFECT_NONE = 0;
constexpr DROPEFFECT DROPEFFECT_COPY = 1;
constexpr DROPEFFECT DROPEFFECT_MOVE = 2;
constexpr DROPEFFECT DROPEFFECT_LINK = 4;

// The standard formats a drag out of the program offers other programs: a list of files (the paths in
// UTF-8, each ended by a NUL; it travels as "text/uri-list") and a picture (a BMP file's bytes; it
// travels as "image/bmp").
constexpr CLIPFORMAT CF_DIB = 8;
constexpr CLIPFORMAT CF_HDROP = 15;

// A program-wide number for the format name, the same for the same name for the rest of the run; 0
// for a null or empty name.
CLIPFORMAT RegisterClipboardFormat(const char* name);

class COleDataObject {
public:
    BOOL IsDataAvailable(CLIPFORMAT format) const;
    // The bytes offered in the format; FALSE, leaving bytes alone, when the format is not offered.
    BOOL GetData(CLIPFORMAT format, std::vector<BYTE>& bytes) const;
    // Offers bytes in the format, replacing what was offered in it.
    void SetData(CLIPFORMAT format, std::vector<BYTE> bytes);
    // Offers the format with bytes made only when someone asks for them.
    void SetRenderer(CLIPFORMAT format, std::function<std::vector<BYTE>()> render);

private:
    std::vector<std::pair<CLIPFORMAT, std::vector<BYTE>>> m_data;
    std::vector<std::pair<CLIPFORMAT, std::function<std::vector<BYTE>()>>> m_renderers;
};

class COleDropTarget {
public:
    COleDropTarget();
    virtual ~COleDropTarget();
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;

    // Drags over the window reach this target from now on; FALSE without a window.
    BOOL Register(CWnd* window);
    void Revoke();

    // For a view, its own handlers decide; other windows take nothing. keyState holds the MK_ flags.
    virtual DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point);
    virtual void OnDragLeave(CWnd* window);
    virtual BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT dropEffect, CPoint point);

private:
    CWnd* m_pWindow = nullptr;
    std::unique_ptr<AfxDropAdapter> m_pAdapter;
};

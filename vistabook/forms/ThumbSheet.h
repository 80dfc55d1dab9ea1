// The thumbnail sheet: a project folder's files as cells of one painted surface, each the file's
// picture (a document's preview bitmap) fitted into the thumbnail area with the file name below it,
// scrolled by rows. The owner hears of selections and double clicks through its callbacks.
#pragma once

#include "AfxString.h"
#include "ImageBitmap.h"
#include "OleDataSource.h"
#include "SheetLayout.h"
#include "Wnd.h"

#include <functional>
#include <memory>
#include <vector>

class CThumbSheet : public CWnd {
public:
    struct Thumb {
        CString path;               // the file's path
        CString caption;            // its name in upper case
        CImageBitmap picture;       // already fitted; empty when the file is no picture
        int pictureLeft = 0;        // pixels inside the cell
        int pictureTop = 0;
    };

    BOOL Create(CWnd* parent, const RECT& place, UINT id);

    // Thumbnail size in twips.
    void SetThumbSize(int widthTwips, int heightTwips);
    // The gaps between cells, and whether the selected thumbnail shows the selected look.
    void SetPitch(SheetPitch pitch, bool selectedLook);
    // Empties the sheet.
    void Clear();
    // Adds the file, its picture loaded and fitted now, with the caption under it.
    void AddFile(const CString& path, const CString& caption);
    void Arrange();

    int GetCount() const { return int(m_thumbs.size()); }
    const Thumb& GetThumb(int index) const { return *m_thumbs[size_t(index)]; }
    int GetSelected() const { return m_selected; }
    void Select(int index);
    int GetScrollValue() const { return m_scrollValue; }
    void SetScrollValue(int value);
    const SheetArrangement& GetArrangement() const { return m_arrangement; }
    // The cell under the client point (pixels), -1 for none.
    int HitTest(CPoint point) const;
    // The scroll bar along the right edge while rows are out of sight (pixels; empty when hidden), and
    // its thumb.
    CRect ScrollBarRect() const;
    CRect ScrollThumbRect() const;

    // Whether the selected thumbnail can be dragged out of the window, as its file and its picture.
    void EnableDragOut(bool enable) { m_dragOut = enable; }
    // What a drag of the thumbnail offers: the file list of its path and its file read as a picture
    // (empty for a file that is no picture), both made when the drop target asks.
    void OfferThumb(int index, COleDataSource& source) const;

    std::function<void(int)> OnSelected;
    std::function<void(int)> OnOpen;
    // A right click on a thumbnail: the thumbnail selected, then its popup at the screen point.
    std::function<void(int, CPoint)> OnPopup;

protected:
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnKeyDown(UINT nChar, UINT repeat, UINT flags);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnSize(UINT type, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void DrawCell(CDC& dc, int index, int left, int top) const;
    void DrawScrollBar(CDC& dc) const;

    std::vector<std::unique_ptr<Thumb>> m_thumbs;
    SheetPitch m_pitch;
    bool m_selectedLook = true;
    int m_thumbWidth = 1920;
    int m_thumbHeight = 1920;
    int m_selected = -1;
    int m_scrollValue = 0;
    SheetArrangement m_arrangement;
    bool m_dragOut = false;
};

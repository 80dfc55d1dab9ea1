// Lists in icon view on a dialog template: rows sorted by label as they come, found by label
// ignoring case, drawn as their images in cells of the icon spacing with the labels below, and the
// user's clicks, double clicks, right clicks (which select, as a left click does) and arrow keys
// told to the parent as in report view.
#include "DataExchange.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "Gdi.h"
#include "Resources.h"
#include "WinApp.h"
#include "WindowWidget.h"

#include <QListView>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT kIconTemplate = 60311;
constexpr int kList = 6089;
constexpr int kImage = 40;
// LVS_SORTASCENDING makes inserted rows land by label whatever position is asked for, and
// LVS_SINGLESEL keeps one row selected at most. The button with id 2 is IDCANCEL, which Run clicks
// to end the dialog.
const AfxDialogControl kIconControls[] = {
    {kList, "SysListView32", "",
     WS_VISIBLE | WS_TABSTOP | LVS_ICON | LVS_SINGLESEL | LVS_SORTASCENDING | LVS_AUTOARRANGE | LVS_SHOWSELALWAYS, 5, 5,
     200, 120},
    {1, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 130, 40, 14},
    {2, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP, 50, 130, 40, 14},
};
const AfxDialogTemplate kIcons = {kIconTemplate, "Icons", WS_POPUP | WS_CAPTION, 0, 0, 210, 150, nullptr, 9,
                                  kIconControls};
// Registered during static initialisation, before a test can construct the dialog. It stands after
// kIcons because it is built from that template.
const AfxResourceRegistration s_icons("KORVEN", kIcons);

using Log = std::vector<std::string>;

// A kImage square of one colour.
void AddSquare(CImageList& images, COLORREF colour)
{
    std::vector<unsigned char> bits;
    // Four bytes per pixel in the order blue, green, red, unused, as a 32-bit bitmap holds them.
    // Red therefore goes in as 0, 0, 255, 0.
    for (int i = 0; i < kImage * kImage; ++i)
        bits.insert(bits.end(), {GetBValue(colour), GetGValue(colour), GetRValue(colour), 0});
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(kImage, kImage, 1, 32, bits.data()));
    images.Add(&bitmap, CLR_NONE);
}

// Three items inserted out of order with red, green and blue thumbnails; logs the list's notices.
class IconDialog : public CDialog {
public:
    IconDialog() : CDialog(kIconTemplate) {}

    CListCtrl list;
    // Must stay alive while the list shows it: the list is handed a pointer to this very object,
    // which GetImageList later gives back.
    CImageList images;
    Log log;

    BOOL OnInitDialog() override
    {
        // The base class runs the data exchange that binds list to its control, so it has to come
        // before the first call on list.
        CDialog::OnInitDialog();
        images.Create(kImage, kImage, ILC_COLOR24, 10, 5);
        AddSquare(images, RGB(255, 0, 0));
        AddSquare(images, RGB(0, 255, 0));
        AddSquare(images, RGB(0, 0, 255));
        list.SetImageList(&images, LVSIL_NORMAL);
        // Each item is asked for at the end but takes its sorted place: gamma goes to row 0, Alpha
        // then takes row 0, and beta lands in row 1 between them. The image numbers are chosen so
        // that sorted rows 0, 1 and 2 show images 0, 1 and 2.
        for (auto [text, image] : {std::pair{"gamma", 2}, {"Alpha", 0}, {"beta", 1}}) {
            const int at = list.InsertItem(list.GetItemCount(), text, image);
            // Uses the row InsertItem returned, since the sorted place can differ from the one
            // asked for.
            list.SetItemData(at, DWORD_PTR(image));
        }
        // Cells of 56 by 64 pixels, leaving room below the image for the label. Arrange follows so
        // that the items already inserted are laid out with the new spacing.
        list.SetIconSpacing(kImage + 16, kImage + 24);
        list.Arrange(LVA_DEFAULT);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kList, list); }
    void Note(const char* what, NMHDR* header)
    {
        // Click notices are read through the same structure as change notices; this relies on both
        // carrying the item number in the same place after the header.
        const auto* record = reinterpret_cast<NMLISTVIEW*>(header);
        std::string entry = std::string(what) + " " + std::to_string(record->iItem);
        // The selected bit has the value 2, so a row gaining the selection logs "state 2" and one
        // losing it logs "state 0". Other state bits are masked out.
        if (header->code == LVN_ITEMCHANGED) entry += " state " + std::to_string(record->uNewState & LVIS_SELECTED);
        log.push_back(entry);
    }
    void OnClick(NMHDR* header, LRESULT*) { Note("click", header); }
    void OnDoubleClick(NMHDR* header, LRESULT*) { Note("double", header); }
    void OnRightClick(NMHDR* header, LRESULT*) { Note("right", header); }
    // Selection changes only.
    void OnChanged(NMHDR* header, LRESULT*)
    {
        const auto* record = reinterpret_cast<NMLISTVIEW*>(header);
        // The exclusive or leaves the bits that differ. Old state 0 and new state 3 give 3, which
        // holds the selected bit; a change of focus alone, 1 to 0, gives 1 and is dropped.
        if ((record->uNewState ^ record->uOldState) & LVIS_SELECTED) Note("changed", header);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(IconDialog, CDialog)
    ON_NOTIFY(NM_CLICK, kList, OnClick)
    ON_NOTIFY(NM_DBLCLK, kList, OnDoubleClick)
    ON_NOTIFY(NM_RCLICK, kList, OnRightClick)
    ON_NOTIFY(LVN_ITEMCHANGED, kList, OnChanged)
END_MESSAGE_MAP()

class IconListTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(AfxWinInit()); }

    // Shows the dialog modally and runs the answer while it is up. The answer has to be queued
    // first, because DoModal does not return until the dialog is closed.
    void Run(const std::function<void(IconDialog&, CDialogDriver&)>& answer)
    {
        IconDialog dialog;
        responder.Then(kIconTemplate, [&](CDialogDriver& d) {
            // Lets pending events run and then drops the notices logged so far, so that the answer
            // sees just those it causes itself.
            d.Pump();
            dialog.log.clear();
            answer(dialog, d);
            // Still reached when an ASSERT fails inside the answer, since that leaves the answer's
            // own function only; otherwise the modal loop would have nothing to end it.
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }

    // A point of the item's part (LVIR_) in the dialog's client area.
    static CPoint PointOf(IconDialog& dialog, int item, UINT part)
    {
        CRect rect;
        EXPECT_TRUE(dialog.list.GetItemRect(item, &rect, part));
        // Item rectangles are relative to the scrolled area inside the list's widget, while the
        // driver's mouse takes points of the dialog, so the centre is mapped from one to the
        // other.
        QWidget* rows = AfxWidgetOf(dialog.list.m_hWnd)->findChild<QListView*>()->viewport();
        const QPoint at = rows->mapTo(AfxWidgetOf(dialog.m_hWnd), QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
        return CPoint(at.x(), at.y());
    }

    CDialogResponder responder;
};

TEST_F(IconListTest, RowsTakeTheirPlaceByLabelAndAreFoundIgnoringCase)
{
    Run([](IconDialog& dialog, CDialogDriver&) {
        EXPECT_EQ(dialog.list.GetItemText(0, 0), "Alpha");
        EXPECT_EQ(dialog.list.GetItemText(1, 0), "beta");
        EXPECT_EQ(dialog.list.GetItemText(2, 0), "gamma");
        struct Case {
            UINT flags;
            const char* text;
            int start;
            int found;
        };
        // The search begins after row start, so -1 covers every row, and "alpha" from 0 looks at
        // rows 1 and 2 without coming round to row 0. "gam" matches just the beginning of "gamma"
        // and so needs LVFI_PARTIAL.
        for (const Case& c : {Case{LVFI_STRING, "ALPHA", -1, 0}, Case{LVFI_STRING, "Beta", -1, 1},
                              Case{LVFI_PARTIAL | LVFI_STRING, "GAM", -1, 2}, Case{LVFI_STRING, "gam", -1, -1},
                              Case{LVFI_STRING, "alpha", 0, -1}, Case{LVFI_STRING, "delta", -1, -1}}) {
            SCOPED_TRACE(c.text);
            LVFINDINFO find;
            find.flags = c.flags;
            find.psz = c.text;
            EXPECT_EQ(dialog.list.FindItem(&find, c.start), c.found);
        }
    });
}

TEST_F(IconListTest, ThumbnailsAreDrawnInCellsOfTheIconSpacing)
{
    Run([](IconDialog& dialog, CDialogDriver&) {
        EXPECT_EQ(dialog.list.GetImageList(LVSIL_NORMAL), &dialog.images);
        CRect first, second, image;
        ASSERT_TRUE(dialog.list.GetItemRect(0, &first, LVIR_BOUNDS));
        ASSERT_TRUE(dialog.list.GetItemRect(1, &second, LVIR_BOUNDS));
        // The first two cells lie side by side, so the distance between their left edges is the
        // horizontal spacing, 40 + 16 = 56.
        EXPECT_EQ(second.left - first.left, kImage + 16);
        EXPECT_EQ(second.top, first.top);
        EXPECT_EQ(first.Height(), kImage + 24);
        int width = 0, height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(dialog.list.m_hWnd, &width, &height);
        const COLORREF expected[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
        for (int item = 0; item < 3; ++item) {
            SCOPED_TRACE(item);
            ASSERT_TRUE(dialog.list.GetItemRect(item, &image, LVIR_ICON));
            EXPECT_EQ(image.Width(), kImage);
            const int x = (image.left + image.right) / 2, y = (image.top + image.bottom) / 2;
            // The pixels come row by row from the top: in a grab 300 wide, the point (28, 22) is
            // at 22 * 300 + 28 = 6628. The bound is asserted before it is used as an index.
            ASSERT_LT(y * width + x, int(pixels.size()));
            EXPECT_EQ(pixels[std::size_t(y * width + x)], expected[item]);
        }
        // After the loop image still holds the icon rectangle of the last item, hence row 2.
        EXPECT_EQ(dialog.list.HitTest(CPoint(image.left + 1, image.top + 1)), 2);
    });
}

TEST_F(IconListTest, ClicksAndArrowKeysReachTheParent)
{
    struct Case {
        const char* name;
        std::function<void(IconDialog&, CDialogDriver&)> act;
        Log expected;
        int selected;
    };
    // The logs are compared whole, so order matters: the selection change comes before the click,
    // and with an arrow key the old row is let go before the new one is taken.
    const Case cases[] = {
        {"a click selects",
         [](IconDialog& dialog, CDialogDriver& d) {
             d.Mouse(WM_LBUTTONDOWN, PointOf(dialog, 1, LVIR_ICON));
             d.Mouse(WM_LBUTTONUP, PointOf(dialog, 1, LVIR_ICON));
         },
         {"changed 1 state 2", "click 1"},
         1},
        {"the right arrow after a click moves the selection",
         [](IconDialog& dialog, CDialogDriver& d) {
             d.Mouse(WM_LBUTTONDOWN, PointOf(dialog, 0, LVIR_ICON));
             d.Mouse(WM_LBUTTONUP, PointOf(dialog, 0, LVIR_ICON));
             // Drops the notices of the click that set the starting row, leaving those of the key.
             dialog.log.clear();
             d.Key(VK_RIGHT);
         },
         {"changed 0 state 0", "changed 1 state 2"},
         1},
        {"a double click",
         [](IconDialog& dialog, CDialogDriver& d) {
             // Taken once, so that the four mouse messages hit the same spot. The second release
             // must not log another click.
             const CPoint at = PointOf(dialog, 2, LVIR_LABEL);
             d.Mouse(WM_LBUTTONDOWN, at);
             d.Mouse(WM_LBUTTONUP, at);
             d.Mouse(WM_LBUTTONDBLCLK, at);
             d.Mouse(WM_LBUTTONUP, at);
         },
         {"changed 2 state 2", "click 2", "double 2"},
         2},
        {"a right click",
         [](IconDialog& dialog, CDialogDriver& d) {
             d.Mouse(WM_RBUTTONDOWN, PointOf(dialog, 2, LVIR_ICON));
             d.Mouse(WM_RBUTTONUP, PointOf(dialog, 2, LVIR_ICON));
         },
         {"changed 2 state 2", "right 2"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new dialog, so no selection carries over from the one before.
        Run([&](IconDialog& dialog, CDialogDriver& d) {
            c.act(dialog, d);
            EXPECT_EQ(dialog.log, c.expected);
            EXPECT_EQ(dialog.list.GetNextItem(-1, LVNI_SELECTED), c.selected);
        });
    }
}

}  // namespace

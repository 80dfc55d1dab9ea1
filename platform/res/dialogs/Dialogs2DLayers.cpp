// The drawing settings: the line page (1301), the dash table's pattern pages (1302-1308), the print pen
// widths (1309), the layer page (1310) with its layer properties dialog (1311); the layer page's button
// pictures (11076-11079: show all, show the current layer only, list all, list none), drawn on the button
// face when the library loads. The layer list's marks are the drawing-mode bar's (11080-11083).
#include "BmpFileBytes.h"
#include "DialogStyles.h"
#include "Gdi.h"
#include "Resources.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Builds the line and layer settings dialogs with the layer buttons' pictures, and registers them
// during static initialisation. The fixed dialogs are constant tables: a control array, the
// template made from it, then the registration that takes the template. The dash pages and the
// pictures come from loops inside lambdas, whose bool results exist to make those loops run at
// that time. What the loops make is kept in static vectors that are sized once, so the registered
// objects stay where they are. The drawing helpers write into a pixel array that clips at its
// borders.
constexpr DWORD kPictureButton = kControl | WS_TABSTOP | BS_OWNERDRAW;
// Rows sorted by their "%05d" numbers.
constexpr DWORD kLayerRows = kControl | WS_TABSTOP | WS_BORDER | LBS_NOTIFY | LBS_SORT | LBS_OWNERDRAWFIXED;

// ---- the line page

const AfxDialogControl kLineTypeControls[] = {
    {0xFFFF, "BUTTON", "線種", kGroupBox, 6, 4, 82, 112},
    {4401, "BUTTON", "実線", kRadioFirst, 14, 16, 70, 10},
    {4402, "BUTTON", "短破線", kRadio, 14, 28, 70, 10},
    {4403, "BUTTON", "短一点鎖線", kRadio, 14, 40, 70, 10},
    {4404, "BUTTON", "短二点鎖線", kRadio, 14, 52, 70, 10},
    {4405, "BUTTON", "点線", kRadio, 14, 64, 70, 10},
    {4406, "BUTTON", "長破線", kRadio, 14, 76, 70, 10},
    {4407, "BUTTON", "長一点鎖線", kRadio, 14, 88, 70, 10},
    {4408, "BUTTON", "長二点鎖線", kRadio, 14, 100, 70, 10},
    {0xFFFF, "BUTTON", "線の太さ", kGroupBox, 94, 4, 70, 76},
    {4409, "BUTTON", "極細", kRadioFirst, 102, 16, 58, 10},
    {4410, "BUTTON", "細", kRadio, 102, 28, 58, 10},
    {4411, "BUTTON", "中", kRadio, 102, 40, 58, 10},
    {4412, "BUTTON", "太", kRadio, 102, 52, 58, 10},
    {4413, "BUTTON", "極太", kRadio, 102, 64, 58, 10},
    {4001, "BUTTON", "入力単位", kGroupBox, 170, 4, 74, 88},
    {4414, "BUTTON", "m", kRadioFirst, 178, 16, 60, 10},
    {4415, "BUTTON", "cm", kRadio, 178, 28, 60, 10},
    {4416, "BUTTON", "mm", kRadio, 178, 40, 60, 10},
    {4417, "BUTTON", "尺 (303)", kRadio, 178, 52, 60, 10},
    {4418, "BUTTON", "寸 (30.3)", kRadio, 178, 64, 60, 10},
    {4419, "BUTTON", "分 (3.03)", kRadio, 178, 76, 60, 10},
    {4201, "BUTTON", "線種パターン(&P)...", kButtonGroup, 94, 86, 70, 14},
    {4202, "BUTTON", "印刷線幅(&W)...", kButton, 94, 102, 70, 14},
};
// Three independent radio runs begin at 4401, 4409 and 4414, each opened by kRadioFirst. The line
// type order is this page's own: 4402 is 短破線 here but 点線 in the hatch pen type dialog 1331, so an
// index taken from one dialog does not fit the other.
const AfxDialogTemplate kLineType = {1301, "線種", kPage, 0, 0, 250, 124, kPanelFont, 9, kLineTypeControls};
const AfxResourceRegistration s_lineType("KORVEN", kLineType);

// ---- the dash table: one page a dashed pattern, its lengths in the order drawn part, gap, ...

struct PatternPageText {
    UINT id;
    const char* caption;
    // 2, 4 or 6 here: even, because a gap follows each drawn part, and no more than the 6 entries
    // of kPatternLabels.
    int boxes;
};
constexpr PatternPageText kPatternPages[7] = {
    {1302, "点線", 2},       {1303, "短破線", 2},     {1304, "長破線", 2},     {1305, "短一点鎖線", 4},
    {1306, "長一点鎖線", 4}, {1307, "短二点鎖線", 6}, {1308, "長二点鎖線", 6},
};
// Indexed by box number, so a page with fewer boxes shows the first labels: 1305 with 4 boxes
// reads 線分, 間隔, 点, 間隔.
constexpr const char* kPatternLabels[6] = {"線分:", "間隔:", "点:", "間隔:", "点:", "間隔:"};

// Owns what one generated page needs. Members are destroyed from last to first, so the
// registration goes before the template it was given, and the template before its controls; keep
// this order.
struct PatternPage {
    std::vector<AfxDialogControl> controls;
    std::unique_ptr<AfxDialogTemplate> dialog;
    std::unique_ptr<AfxResourceRegistration> registration;
};

const bool s_patternPages = [] {
    // All seven entries are made at once and the vector does not grow, so no page moves after it
    // was registered. Static storage keeps them alive when the lambda returns.
    static std::vector<PatternPage> s_pages(7);
    for (int p = 0; p < 7; ++p) {
        PatternPage& page = s_pages[std::size_t(p)];
        const PatternPageText& text = kPatternPages[p];
        // The frame grows with the box count: 2 boxes give 48, 4 give 80, 6 give 112. The sixth
        // box starts at 18 + 16 * 5 = 98 and ends at 110, above the frame's lower edge at 116.
        page.controls.push_back({0xFFFF, "BUTTON", "長さ (mm)", kGroupBox, 6, 4, 150, short(16 + 16 * text.boxes)});
        for (int i = 0; i < text.boxes; ++i) {
            const int y = 18 + 16 * i;
            page.controls.push_back({0xFFFF, "STATIC", kPatternLabels[i], kStatic, 14, short(y + 2), 40, 8});
            // Box i has the id 4101 + i, so 1302 has 4101 and 4102 while 1307 runs up to 4106. The
            // casts are there because braces reject an int that would be narrowed.
            page.controls.push_back({UINT(4101 + i), "EDIT", "", kEdit, 60, short(y), 60, 12});
        }
        page.controls.push_back({4001, "BUTTON", "初期値", kGroupBox, 166, 86, 78, 32});
        page.controls.push_back({5141, "BUTTON", "呼　出", kButtonGroup, 170, 98, 34, 14});
        page.controls.push_back({5142, "BUTTON", "登　録", kButton, 206, 98, 34, 14});
        // Created after the last push_back, so it takes the finished list; another push_back could
        // also move the vector's storage.
        page.dialog = std::make_unique<AfxDialogTemplate>(AfxDialogTemplate{text.id, text.caption, kPage, 0, 0, 250, 124,
                                                                            kPanelFont, 9, page.controls});
        page.registration = std::make_unique<AfxResourceRegistration>("KORVEN", *page.dialog);
    }
    return true;
}();

// ---- the print pen widths

const AfxDialogControl kPenWidthControls[] = {
    {0xFFFF, "BUTTON", "印刷時の線幅 (mm)", kGroupBox, 6, 4, 120, 96},
    {0xFFFF, "STATIC", "極細:", kStatic, 14, 18, 40, 8},
    {4101, "EDIT", "", kEdit, 60, 16, 56, 12},
    {0xFFFF, "STATIC", "細:", kStatic, 14, 34, 40, 8},
    {4102, "EDIT", "", kEdit, 60, 32, 56, 12},
    {0xFFFF, "STATIC", "中:", kStatic, 14, 50, 40, 8},
    {4103, "EDIT", "", kEdit, 60, 48, 56, 12},
    {0xFFFF, "STATIC", "太:", kStatic, 14, 66, 40, 8},
    {4104, "EDIT", "", kEdit, 60, 64, 56, 12},
    {0xFFFF, "STATIC", "極太:", kStatic, 14, 82, 40, 8},
    {4105, "EDIT", "", kEdit, 60, 80, 56, 12},
    {1, "BUTTON", "了　解", kDefault, 134, 8, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 134, 26, 54, 14},
    {4001, "BUTTON", "初期値", kGroupBox, 132, 58, 58, 48},
    {5141, "BUTTON", "呼　出", kButtonGroup, 136, 70, 50, 14},
    {5142, "BUTTON", "登　録", kButton, 136, 88, 50, 14},
};
// The widths 4101 to 4105 run from 極細 to 極太 like the buttons 4409 to 4413 of the line page, so
// width i is 4101 + i here and 4409 + i there.
const AfxDialogTemplate kPenWidths = {1309, "印刷線幅", kPanel, 0, 0, 196, 110, kPanelFont, 9, kPenWidthControls};
const AfxResourceRegistration s_penWidths("KORVEN", kPenWidths);

// ---- the layer page: the column heads over the list, the list, its buttons

const AfxDialogControl kLayerPageControls[] = {
    {0xFFFF, "STATIC", "No.", kStatic, 14, 4, 30, 8},
    {0xFFFF, "STATIC", "表示  名称", kStatic, 48, 4, 60, 8},
    {4001, "STATIC", "縮尺", kStatic, 118, 4, 30, 8},
    {4002, "STATIC", "色  一覧", kStatic, 150, 4, 40, 8},
    {7030, "LISTBOX", "", kLayerRows, 6, 14, 184, 132},
    {4201, "BUTTON", "", kPictureButton, 196, 14, 22, 18},
    {4202, "BUTTON", "", kPictureButton, 222, 14, 22, 18},
    {4003, "STATIC", "一覧:", kStatic, 196, 36, 40, 8},
    {4203, "BUTTON", "", kPictureButton, 196, 46, 22, 18},
    {4204, "BUTTON", "", kPictureButton, 222, 46, 22, 18},
    {4205, "BUTTON", "ﾌﾟﾛﾊﾟﾃｨ(&P)", kButtonGroup, 196, 70, 48, 14},
    {4206, "BUTTON", "追加(&A)", kButton, 196, 88, 48, 14},
    {4207, "BUTTON", "削除(&D)", kButton, 196, 106, 48, 14},
    {0xFFFF, "BUTTON", "初期値", kGroupBox, 6, 148, 110, 30},
    {5141, "BUTTON", "呼　出", kButtonGroup, 12, 160, 48, 14},
    {5142, "BUTTON", "登　録", kButton, 62, 160, 48, 14},
};
// The list 7030 and the buttons 4201 to 4204 are owner-drawn, so the page has to paint them when
// WM_DRAWITEM arrives.
const AfxDialogTemplate kLayerPage = {1310, "レイヤ", kPage, 0, 0, 250, 182, kPanelFont, 9, kLayerPageControls};
const AfxResourceRegistration s_layerPage("KORVEN", kLayerPage);

const AfxDialogControl kLayerPropertyControls[] = {
    {0xFFFF, "STATIC", "番号:", kStatic, 8, 10, 30, 8},
    {4101, "EDIT", "", kEdit, 40, 8, 40, 12},
    {0xFFFF, "STATIC", "名称:", kStatic, 8, 26, 30, 8},
    {4102, "EDIT", "", kEdit, 40, 24, 150, 12},
    {4001, "STATIC", "縮尺:", kStatic, 8, 42, 30, 8},
    {4103, "EDIT", "", kEdit, 40, 40, 36, 12},
    {4002, "STATIC", "/", kStatic, 80, 42, 6, 8},
    {4104, "EDIT", "", kEdit, 88, 40, 50, 12},
    {0xFFFF, "STATIC", "色:", kStatic, 8, 60, 30, 8},
    {5095, "BUTTON", "", kButtonGroup, 40, 56, 30, 14},
    {4301, "BUTTON", "表示", kCheckGroup, 86, 58, 40, 10},
    {4302, "BUTTON", "一覧に表示", kCheckGroup, 130, 58, 60, 10},
    {1, "BUTTON", "了　解", kDefault, 78, 78, 54, 14},
    {2, "BUTTON", "キャンセル", kButton, 136, 78, 54, 14},
};
const AfxDialogTemplate kLayerProperties = {1311, "ﾌﾟﾛﾊﾟﾃｨ", kPanel, 0, 0, 198, 98, kPanelFont, 9,
                                            kLayerPropertyControls};
const AfxResourceRegistration s_layerProperties("KORVEN", kLayerProperties);

// The line pattern sheet's caption.
const AfxStringTableRegistration s_strings("KORVEN", {
    {1301, "線種パターン"},
});

// ---- the pictures

struct Picture {
    int width;
    int height;
    // Row 0 first and without padding between rows: (x, y) is at y * width + x.
    std::vector<COLORREF> pixels;

    Picture(int w, int h, COLORREF background) : width(w), height(h), pixels(std::size_t(w * h), background) {}
    void Set(int x, int y, COLORREF colour)
    {
        // Points outside the picture are dropped, so a shape may cross the border without writing
        // past the vector.
        if (x >= 0 && x < width && y >= 0 && y < height) pixels[std::size_t(y * width + x)] = colour;
    }
    void Line(int x0, int y0, int x1, int y1, COLORREF colour)
    {
        // The longer distance sets the step count, which leaves no gaps. From (2, 3) to (5, 0)
        // steps is 3 and the points are (2, 3), (3, 2), (4, 1), (5, 0). Equal ends give 0 steps;
        // the tests below then avoid a division by zero and one pixel is set.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i)
            Set(x0 + (steps ? (x1 - x0) * i / steps : 0), y0 + (steps ? (y1 - y0) * i / steps : 0), colour);
    }
};

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kOff = RGB(128, 128, 128);
constexpr COLORREF kTick = RGB(0, 128, 0);
constexpr COLORREF kCross = RGB(192, 0, 0);

// An eye of 9 × 5 at (x, y): open with its pupil, or closed as one lid line.
void Eye(Picture& p, int x, int y, bool open)
{
    if (!open) {
        p.Line(x, y + 2, x + 8, y + 2, kOff);
        for (int i : {1, 4, 7}) p.Set(x + i, y + 3, kOff);
        return;
    }
    p.Line(x + 2, y, x + 6, y, kInk);
    p.Line(x + 2, y + 4, x + 6, y + 4, kInk);
    p.Line(x, y + 2, x + 1, y + 1, kInk);
    p.Line(x, y + 2, x + 1, y + 3, kInk);
    p.Line(x + 8, y + 2, x + 7, y + 1, kInk);
    p.Line(x + 8, y + 2, x + 7, y + 3, kInk);
    for (int dx = 3; dx <= 5; ++dx)
        for (int dy = 1; dy <= 3; ++dy) p.Set(x + dx, y + dy, kInk);
}

// A row of a list (a dash of text) with a tick or a cross in front.
void ListRow(Picture& p, int x, int y, bool listed)
{
    if (listed) {
        p.Line(x, y + 2, x + 1, y + 3, kTick);
        p.Line(x + 1, y + 3, x + 4, y, kTick);
    } else {
        p.Line(x, y, x + 3, y + 3, kCross);
        p.Line(x, y + 3, x + 3, y, kCross);
    }
    p.Line(x + 6, y + 2, x + 12, y + 2, listed ? kInk : kOff);
}

Picture ButtonPicture(int which)
{
    Picture p(16, 15, GetSysColor(COLOR_BTNFACE));
    for (int row = 0; row < 3; ++row) {
        // List rows start at 1, 6 and 11 and are 4 pixels high, so the last ends on row 14, the
        // bottom of the picture.
        const int y = 1 + 5 * row;
        switch (which) {
        case 0: Eye(p, 3, y - 1 + row / 2, true); break;
        // Opens the middle eye alone, between two closed ones.
        case 1: Eye(p, 3, y - 1 + row / 2, row == 1); break;
        case 2: ListRow(p, 2, y, true); break;
        default: ListRow(p, 2, y, false); break;
        }
    }
    return p;
}

struct Registered {
    std::vector<unsigned char> bytes;
    std::unique_ptr<AfxBitmapResource> record;
    std::unique_ptr<AfxResourceRegistration> registration;
};

// Picture i gets the id 11076 + i, so the cases of ButtonPicture and the ids must stay in step:
// case 2, the ticked rows, becomes 11078.
const bool s_pictures = [] {
    static std::vector<Registered> s_registered(4);
    for (int i = 0; i < 4; ++i) {
        const Picture picture = ButtonPicture(i);
        Registered& entry = s_registered[std::size_t(i)];
        entry.bytes = BmpFileBytes(picture.width, picture.height, picture.pixels);
        entry.record = std::make_unique<AfxBitmapResource>(AfxBitmapResource{UINT(11076 + i), entry.bytes});
        entry.registration = std::make_unique<AfxResourceRegistration>("KORVEN", *entry.record);
    }
    return true;
}();

}  // namespace

// The combo with a picture before each entry: its item height and the pixels of its drawn entries -- the
// picture at the shrunk item's top-left with its masked pixels left out, the text 4 pixels after it, the
// highlight on a focus change, the edit field's text alone.
#include "panels/ImageComboBox.h"
#include "ControlFixture.h"

#include "Gdi.h"

#include <cstdint>
#include <vector>

namespace {

constexpr COLORREF kMask = RGB(255, 0, 255);
constexpr int kItemWidth = 160;
// What lies under an item before it is drawn.
constexpr COLORREF kBack = RGB(90, 90, 90);

class ImageComboBoxTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
                                 RECT{10, 10, 10 + kItemWidth, 150}, parent, 4801));
        ASSERT_TRUE(combo.SetImageSize(12, 10, GetSysColor(COLOR_WINDOW)));
        // Red pictures whose left column is the mask colour.
        std::vector<std::uint32_t> bits(12 * 10, 0x00FF0000u);
        for (int y = 0; y < 10; ++y) bits[std::size_t(y) * 12] = 0x00FF00FFu;
        for (CBitmap& bitmap : bitmaps) ASSERT_TRUE(bitmap.CreateBitmap(12, 10, 1, 32, bits.data()));
    }
    // The entry as the combo draws it on an item rectangle of its height.
    CDC* Draw(int index, UINT action, UINT state)
    {
        dc = std::make_unique<CDC>();
        EXPECT_TRUE(dc->CreateMemoryDC(kItemWidth, 14));
        dc->FillSolidRect(CRect(0, 0, kItemWidth, 14), kBack);
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_COMBOBOX;
        draw.itemID = UINT(index);
        draw.itemAction = action;
        draw.itemState = state;
        draw.hwndItem = combo.m_hWnd;
        draw.hDC = dc->GetSafeHdc();
        draw.rcItem = RECT{0, 0, kItemWidth, 14};
        combo.DrawItem(&draw);
        return dc.get();
    }
    // Pixels in the columns [x0, x1) of the item that are neither of the two colours.
    static int Others(CDC* dc, int x0, int x1, COLORREF a, COLORREF b)
    {
        int n = 0;
        for (int y = 0; y < 14; ++y)
            for (int x = x0; x < x1; ++x) {
                const COLORREF c = dc->GetPixel(x, y);
                n += (c != a && c != b) ? 1 : 0;
            }
        return n;
    }

    CImageComboBox combo;
    CBitmap bitmaps[2];
    std::unique_ptr<CDC> dc;
};

}  // namespace

TEST_F(ImageComboBoxTest, ItemsAreThePictureHeightAndFour)
{
    EXPECT_EQ(combo.AddItem("御影石", &bitmaps[0], kMask), 0);
    EXPECT_EQ(combo.AddItem("大理石", &bitmaps[1], kMask), 1);
    EXPECT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.GetItemHeight(0), 14);
}

TEST_F(ImageComboBoxTest, AListEntryShowsItsPictureAndTextOnTheFillOfItsDrawAction)
{
    combo.AddItem("御影石", &bitmaps[0], kMask);
    combo.AddItem("", nullptr, kMask);   // an entry whose picture is missing
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    struct Case {
        const char* name;
        UINT action;
        COLORREF fill;
    };
    for (const Case& c : {Case{"drawn whole", ODA_DRAWENTIRE, window}, Case{"selection change", ODA_SELECT, window},
                          Case{"focus change", ODA_FOCUS, highlight}}) {
        CDC* item = Draw(0, c.action, 0);
        EXPECT_EQ(item->GetPixel(0, 0), c.fill) << c.name;
        EXPECT_EQ(item->GetPixel(kItemWidth - 1, 13), c.fill) << c.name;
        EXPECT_EQ(item->GetPixel(2, 2), c.fill) << c.name << ": the masked column";
        EXPECT_EQ(item->GetPixel(3, 2), RGB(255, 0, 0)) << c.name;
        EXPECT_EQ(item->GetPixel(13, 11), RGB(255, 0, 0)) << c.name;
        EXPECT_EQ(item->GetPixel(14, 2), c.fill) << c.name << ": right of the picture";
        EXPECT_EQ(item->GetPixel(3, 12), c.fill) << c.name << ": below the picture";
        EXPECT_EQ(Others(item, 14, 18, c.fill, RGB(255, 0, 0)), 0) << c.name << ": the gap before the text";
        EXPECT_GT(Others(item, 18, kItemWidth, c.fill, c.fill), 10) << c.name << ": the text";
    }
    // Without a picture of its index the entry has only its fill.
    CDC* bare = Draw(1, ODA_DRAWENTIRE, 0);
    EXPECT_EQ(Others(bare, 0, kItemWidth, window, window), 0);
}

TEST_F(ImageComboBoxTest, TheFieldShowsTheTextAloneAndFarEntriesAndNoEntryDrawNothing)
{
    for (int i = 0; i < 257; ++i) combo.AddItem(i == 256 ? "末" : "石", &bitmaps[0], kMask);
    CDC* field = Draw(0, ODA_DRAWENTIRE, ODS_COMBOBOXEDIT | ODS_SELECTED);
    EXPECT_EQ(Others(field, 0, kItemWidth, kBack, kBack) > 0, true) << "the text";
    int red = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < kItemWidth; ++x) red += field->GetPixel(x, y) == RGB(255, 0, 0) ? 1 : 0;
    EXPECT_EQ(red, 0) << "no picture in the field";
    EXPECT_EQ(Others(field, 0, 2, kBack, kBack), 0) << "the text starts at the shrunk rectangle";

    EXPECT_EQ(Others(Draw(255, ODA_DRAWENTIRE, 0), 0, kItemWidth, kBack, kBack) > 0, true) << "entry 255 is drawn";
    EXPECT_EQ(Others(Draw(256, ODA_DRAWENTIRE, 0), 0, kItemWidth, kBack, kBack), 0) << "entry 256 is not";
    EXPECT_EQ(Others(Draw(-1, ODA_DRAWENTIRE, 0), 0, kItemWidth, kBack, kBack), 0) << "no entry";
}

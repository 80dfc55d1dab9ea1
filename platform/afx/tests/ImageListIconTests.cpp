// Image lists as icons on screen: a bitmap resource's picture at twice the size joins its image, and
// a theme icon name the desktop theme lacks leaves the resource's own pictures; images added from DIB rows.
#include "Gdi.h"
#include "ImageList.h"
#include "ImageListImages.h"
#include "Resources.h"
#include "Wnd.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// PNG is lossless, so the tests can compare decoded pixels with the exact colours they painted.
std::vector<unsigned char> Encoded(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// A new QImage has undefined pixels until it is filled.
QImage Filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

struct Case {
    const char* name;
    int images;          // side by side in the bitmap
    int doubleWidth;     // of the picture at twice the size, 0 for none
    int doubleHeight;
    // Null when the resource names no theme icon.
    const char* themeIcon;
    bool hasDouble;      // the icon offers a 32 × 30 picture
};

TEST(ImageListIcons, TheDoublePictureJoinsItsImageWhereItFits)
{
    ASSERT_TRUE(AfxWinInit());
    // A single image is 16 × 15, so its double must be 32 × 30 and that of a strip of two 64 × 30.
    // The 28 rows of the fourth case do not match, and that icon is left with the small picture.
    const Case cases[] = {
        {"one image with its double", 1, 32, 30, nullptr, true},
        {"the second image of a strip", 2, 64, 30, nullptr, true},
        {"no double", 1, 0, 0, nullptr, false},
        {"a double of the wrong height", 1, 32, 28, nullptr, false},
        {"a theme name the theme lacks", 1, 32, 30, "kiravel-no-such-icon", true},
    };
    // Each case registers its bitmap under an id of its own.
    UINT id = 64001;
    for (const Case& c : cases) {
        const std::vector<unsigned char> small = Encoded(Filled(16 * c.images, 15, QColor(200, 30, 30)));
        // A width of 0 gives an empty vector, which stands for a resource without a double.
        const std::vector<unsigned char> doubled =
            c.doubleWidth ? Encoded(Filled(c.doubleWidth, c.doubleHeight, QColor(30, 30, 200))) : std::vector<unsigned char>();
        const AfxBitmapResource resource{id, small, doubled, c.themeIcon};
        const AfxResourceRegistration registration("test", resource);
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(id)) << c.name;
        CImageList list;
        ASSERT_TRUE(list.Create(16, 15, ILC_MASK | ILC_COLOR24, 0, 0));
        // The mask colour does not occur in the red picture, so no pixel turns transparent. Add
        // returns the index of the first image it made.
        ASSERT_EQ(list.Add(&bitmap, RGB(240, 240, 240)), 0) << c.name;
        // Asks for the last image of the strip: index 1 when there are two.
        const QIcon icon = AfxIconOfList(list.GetSafeHandle(), c.images - 1);
        ASSERT_FALSE(icon.isNull()) << c.name;
        EXPECT_EQ(icon.availableSizes().contains(QSize(32, 30)), c.hasDouble) << c.name;
        EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 15))) << c.name;
        if (c.hasDouble) {
            // The small picture is red and the double blue, so blue shows that the double was used
            // and not the small one enlarged.
            const QImage shown = icon.pixmap(QSize(32, 30)).toImage();
            EXPECT_EQ(QColor(shown.pixel(10, 10)), QColor(30, 30, 200)) << c.name;
        }
        ++id;
    }
    EXPECT_TRUE(AfxIconOfList(nullptr, 0).isNull());
}

TEST(ImageListIcons, EveryImageOfAStripShowsItsOwnPartOfTheDouble)
{
    ASSERT_TRUE(AfxWinInit());
    const QColor colours[3] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200)};
    QImage doubledPicture(96, 30, QImage::Format_ARGB32);
    // Paints three squares 32 pixels wide: columns 0 to 31 red, 32 to 63 green, 64 to 95 blue.
    for (int place = 0; place < 3; ++place)
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 32; ++x) doubledPicture.setPixel(32 * place + x, y, colours[place].rgba());
    // Plain grey, so a coloured pixel can only have come from the double.
    const std::vector<unsigned char> small = Encoded(Filled(48, 15, QColor(90, 90, 90)));
    const std::vector<unsigned char> doubled = Encoded(doubledPicture);
    const AfxBitmapResource resource{64101, small, doubled, nullptr};
    const AfxResourceRegistration registration("test", resource);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(64101));
    CImageList list;
    ASSERT_TRUE(list.Create(16, 15, ILC_MASK | ILC_COLOR24, 0, 0));
    // The same strip twice: the second copy's images have places 0 to 2 again.
    ASSERT_EQ(list.Add(&bitmap, RGB(240, 240, 240)), 0);
    // The list already holds images 0 to 2, so the second copy begins at 3.
    ASSERT_EQ(list.Add(&bitmap, RGB(240, 240, 240)), 3);
    // Asked for out of order, so that a result depending on the previous request would show. Index
    // 4 is the second image of the second copy: 4 % 3 = 1, green.
    for (int index : {4, 0, 2, 1, 5, 3}) {
        const QImage shown = AfxIconOfList(list.GetSafeHandle(), index).pixmap(QSize(32, 30)).toImage();
        EXPECT_EQ(QColor(shown.pixel(16, 15)), colours[index % 3]) << index;
    }
}

TEST(ImageListIcons, DibRowsGiveTheOpaquePixelsTheirColoursTopRowFirst)
{
    // Widths whose rows need padding and one whose rows fill whole words; every byte a value of its own.
    for (const int width : {1, 3, 4, 5}) {
        SCOPED_TRACE(width);
        const int height = 3;
        // Rows are padded to a multiple of four bytes: width 1 takes 3 bytes in a stride of 4,
        // width 4 fills its 12 exactly, and width 5 takes 15 in 16.
        const std::size_t stride = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
        // The padding value 0xEE is above the largest pixel byte, 2 * 40 + 14 + 1 = 95, so padding
        // read as colour would be noticed.
        std::vector<unsigned char> rows(stride * height, 0xEE);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width * 3; ++x)
                rows[std::size_t(y) * stride + std::size_t(x)] = static_cast<unsigned char>(y * 40 + x + 1);
        CImageList list;
        ASSERT_TRUE(list.Create(width, height, ILC_COLOR24, 0, 1));
        ASSERT_EQ(list.AddDib(width, height, rows.data()), 0);
        const QImage image = AfxImageOfList(list.GetSafeHandle(), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The last stored row is the top of the picture and each pixel is stored blue,
                // green, red. For width 1, the top pixel comes from bytes 81, 82, 83 and is red
                // 83, green 82, blue 81.
                const unsigned char* bgr = &rows[std::size_t(height - 1 - y) * stride + std::size_t(x) * 3];
                EXPECT_EQ(image.pixel(x, y), qRgb(bgr[2], bgr[1], bgr[0])) << x << ", " << y;
            }
        EXPECT_EQ(list.AddDib(width + 1, height, rows.data()), -1) << "rows of another size";
    }
}

}  // namespace

/*
 * Checks how a drawing layer keeps its name, number, colour and scale, and that its two stored
 * forms have exact byte layouts. The record tests go through two helpers: one captures what
 * SerializeQdw writes, the other wraps such bytes in a record and reads them back, so expected
 * bytes are spelled out by hand and compared whole. The kernel passed along supplies the scale
 * that a layer without its own scale writes. The native form goes through Serialize and carries
 * fewer fields. Layer numbers with the top bit set mark guide layers throughout.
 */
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "RecordStream.h"

#include "testing/RecordBytes.h"

#include <gtest/gtest.h>

using namespace recbytes;

namespace {

// "補助線1" and "図面" in CP932.
const char kGuideName1[] = "\x95\xE2\x8F\x95\x90\xFC\x31";
const char kDrawingCp932[] = "\x90\x7D\x96\xCA";

// Returns the bare body without a record header, which is why ReadLayerBody has to add one before
// the same bytes can be read.
Bytes LayerBody(CDR2D_Layer& layer, CDR2D_Kernel* pKernel)
{
    return Stored([&](CArchive& ar) { layer.SerializeQdw(ar, pKernel); });
}

// SerializeQdw reads inside an open record frame here, so the body is first wrapped as record 17.
// The order matters: read mode and buffer come before the load, RecFinishRead closes the frame
// that RecBeginRead opened, and the buffer is freed last. The function must return void for
// ASSERT_TRUE to compile, and a failed assertion leaves this helper but not the calling test.
void ReadLayerBody(const Bytes& body, CDR2D_Layer& layer, CDR2D_Kernel* pKernel)
{
    RecSetReadMode(RecReadSeeking);
    ASSERT_TRUE(RecBufferAlloc());
    Load(Record(17, body), [&](CArchive& ar) {
        RecReadFrame frame;
        RecBeginRead(ar, frame);
        layer.SerializeQdw(ar, pKernel);
        RecFinishRead(ar, frame);
    });
    RecBufferFree();
}

TEST(CDR2D_Layer, NameLosesTrailingBlanksOnly)
{
    // Blanks are cut at the end and kept in front, so a name of blanks alone becomes empty. The
    // constructor and SetName are both tried, because each has to trim.
    const struct {
        const char* given;
        const char* kept;
    } cases[] = {
        {"Layer 1   ", "Layer 1"},
        {"  lead", "  lead"},
        {"  both  ", "  both"},
        {"補助線1 ", "補助線1"},
        {"   ", ""},
    };
    for (const auto& c : cases) {
        CDR2D_Layer layer(1, c.given, 0);
        EXPECT_EQ(layer.GetName(), c.kept) << "constructed with '" << c.given << "'";
        layer.SetName(c.given);
        EXPECT_EQ(layer.GetName(), c.kept) << "set to '" << c.given << "'";
    }
}

TEST(CDR2D_Layer, GuideNumbersAreNegativeAndNeverMatchADrawLayer)
{
    CDR2D_Kernel kernel;
    auto* pDraw = new CDR2D_Layer(1, "draw", 0);
    // The top bit makes the int negative: 0x80000001 is -2147483647. The cast from unsigned is
    // needed because the literal does not fit a positive int.
    auto* pGuide = new CDR2D_Layer(int(0x80000001u), "guide", 0);
    kernel.AddDrawLayer(pDraw, 1);
    kernel.AddGuideLayer(pGuide, 1);
    EXPECT_LT(pGuide->GetNumber(), 0);
    EXPECT_TRUE(pGuide->IsGuideLayer());
    EXPECT_FALSE(pDraw->IsGuideLayer());
    EXPECT_EQ(kernel.SerchLayer(1), pDraw);
    EXPECT_EQ(kernel.SerchLayer(int(0x80000001u)), pGuide);
    // Clearing the top bit turns 0x80000001 into 1, which is the draw layer's number. The search
    // must therefore compare whole numbers, or the two layers would be confused.
    EXPECT_EQ(kernel.SerchLayer(int(0x80000001u) & 0x7FFFFFFF), pDraw) << "number 1 without the top bit";
}

TEST(CDR2D_Layer, CopyFromTakesEveryField)
{
    // Numerator 2 and denominator 30 differ so that a copy which swapped them would fail.
    CDR2D_Layer source(7, "source", 0x123456);
    source.SetVisible(0);
    source.SetInUse(0);
    source.m_nFlag = 0;
    source.m_bOwnScale = 1;
    source.m_nScaleNumerator = 2;
    source.m_nScaleDenominator = 30;
    source.m_nEntityCount = 12;
    CDR2D_Layer copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetNumber(), 7);
    EXPECT_EQ(copy.GetName(), "source");
    EXPECT_EQ(copy.GetColor(), 0x123456u);
    EXPECT_EQ(copy.IsVisible(), 0);
    EXPECT_EQ(copy.IsInUse(), 0);
    EXPECT_EQ(copy.m_nFlag, 0);
    EXPECT_EQ(copy.m_bOwnScale, 1);
    EXPECT_EQ(copy.m_nScaleNumerator, 2);
    EXPECT_EQ(copy.m_nScaleDenominator, 30);
    EXPECT_EQ(copy.m_nEntityCount, 12);
}

// ---- layer sub-record body

TEST(CDR2D_LayerRecord, WritesTheLayoutWithTheStoreScaleUnlessItsOwn)
{
    CDR2D_Kernel kernel;
    // The kernel's 1:50 differs from both layers' own values below, which shows whose scale ends
    // up in the bytes.
    kernel.SetScale(1, 50);

    CDR2D_Layer own(3, "図面", 0x00FF8040);
    own.m_bOwnScale = 1;
    own.m_nScaleNumerator = 1;
    own.m_nScaleDenominator = 20;
    own.m_nFlag = 0;
    // Order of the body: number, name, visible byte, colour, own-scale byte, denominator,
    // numerator, two zero doubles, flag byte. The denominator comes before the numerator, so 1:20
    // is written as 20, 1. Colour 0x00FF8040 is stored low byte first, as 40 80 FF 00.
    const Bytes ownExpected = Cat({Le32(3), Str(kDrawingCp932), B({1}), B({0x40, 0x80, 0xFF, 0x00}), B({1}),
                                   Le32(20), Le32(1), LeDouble(0.0), LeDouble(0.0), B({0})});
    EXPECT_EQ(LayerBody(own, &kernel), ownExpected);

    CDR2D_Layer follows(int(0x80000002u), "補助線1", 0xC00000);
    follows.SetVisible(0);
    // This 1:1 must not reach the record: without an own scale the layer writes the kernel's 50
    // and 1.
    follows.m_nScaleNumerator = 1;
    follows.m_nScaleDenominator = 1;
    const Bytes followsExpected = Cat({B({0x02, 0x00, 0x00, 0x80}), Str(kGuideName1), B({0}),
                                       B({0x00, 0x00, 0xC0, 0x00}), B({0}), Le32(50), Le32(1), LeDouble(0.0),
                                       LeDouble(0.0), B({1})});
    EXPECT_EQ(LayerBody(follows, &kernel), followsExpected);
}

TEST(CDR2D_LayerRecord, ReadsEveryFieldAndIgnoresTheReservedDoubles)
{
    // The trailing blanks and the non-zero doubles are there to be dropped, so the rewritten body
    // differs from this one in just those places.
    const Bytes body = Cat({Le32(5), Str("name  "), B({0}), Le32(0x00332211), B({1}), Le32(20), Le32(1),
                            LeDouble(123.5), LeDouble(-7.0), B({0})});
    CDR2D_Layer layer;
    ReadLayerBody(body, layer, nullptr);
    EXPECT_EQ(layer.GetNumber(), 5);
    EXPECT_EQ(layer.GetName(), "name");
    EXPECT_EQ(layer.IsVisible(), 0);
    EXPECT_EQ(layer.GetColor(), 0x00332211u);
    EXPECT_EQ(layer.m_bOwnScale, 1);
    EXPECT_EQ(layer.m_nScaleDenominator, 20);
    EXPECT_EQ(layer.m_nScaleNumerator, 1);
    EXPECT_EQ(layer.m_nFlag, 0);

    // Written back, the reserved doubles are zero again.
    const Bytes rewritten = Cat({Le32(5), Str("name"), B({0}), Le32(0x00332211), B({1}), Le32(20), Le32(1),
                                 LeDouble(0.0), LeDouble(0.0), B({0})});
    EXPECT_EQ(LayerBody(layer, nullptr), rewritten);
}

TEST(CDR2D_LayerRecord, RoundTripsAJapaneseGuideLayer)
{
    CDR2D_Kernel kernel;
    CDR2D_Layer original(int(0x80000003u), "補助線3", 0x800000);
    original.m_nFlag = 0;
    CDR2D_Layer read;
    // The original has no own scale, so the body carries the kernel's scale and the layer read
    // from it ends up with those numbers.
    ReadLayerBody(LayerBody(original, &kernel), read, &kernel);
    EXPECT_EQ(read.GetNumber(), int(0x80000003u));
    EXPECT_EQ(read.GetName(), "補助線3");
    EXPECT_EQ(read.GetColor(), 0x800000u);
    EXPECT_EQ(read.m_nFlag, 0);
    EXPECT_EQ(read.m_nScaleNumerator, kernel.GetScaleNumerator());
    EXPECT_EQ(read.m_nScaleDenominator, kernel.GetScaleDenominator());
}

TEST(CDR2D_LayerRecord, ShortBodyKeepsTheFieldsItDoesNotHold)
{
    CDR2D_Layer layer;
    // Values set before the read show that fields beyond the end of the body are left alone; the
    // body stops after the visible byte.
    layer.m_nFlag = 1;
    layer.m_nScaleDenominator = 9;
    ReadLayerBody(Cat({Le32(4), Str("short"), B({0})}), layer, nullptr);
    EXPECT_EQ(layer.GetNumber(), 4);
    EXPECT_EQ(layer.GetName(), "short");
    EXPECT_EQ(layer.IsVisible(), 0);
    EXPECT_EQ(layer.GetColor(), 0u);
    EXPECT_EQ(layer.m_nScaleDenominator, 9);
    EXPECT_EQ(layer.m_nFlag, 1);
}

// ---- native form

TEST(CDR2D_LayerNative, StoresNumberNameColourInUseAndVisible)
{
    CDR2D_Layer layer(2, "図面", 0x00010203);
    layer.SetInUse(0);
    layer.m_nFlag = 0;
    layer.m_bOwnScale = 1;
    // The name is preceded by a single length byte that counts bytes, not characters: two
    // characters of two bytes each in CP932 give 4. In use comes before visible, and the differing
    // values 0 and 1 would reveal a swap.
    const Bytes expected = Cat({Le32(2), B({4}), Bytes(kDrawingCp932, kDrawingCp932 + 4), Le32(0x00010203),
                                Le32(0), Le32(1)});
    EXPECT_EQ(Stored([&](CArchive& ar) { layer.Serialize(ar); }), expected);

    CDR2D_Layer read;
    // Set to the opposite of the stored layer's flag, so a form that carried the flag would change
    // it to 0.
    read.m_nFlag = 1;
    Load(expected, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetNumber(), 2);
    EXPECT_EQ(read.GetName(), "図面");
    EXPECT_EQ(read.GetColor(), 0x00010203u);
    EXPECT_EQ(read.IsInUse(), 0);
    EXPECT_EQ(read.IsVisible(), 1);
    EXPECT_EQ(read.m_nFlag, 1) << "the flag word is not part of the native form";
    EXPECT_EQ(read.m_bOwnScale, 0);
}

// ---- default guide layers

TEST(CDR2D_Layer, DefaultGuideLayers)
{
    const struct {
        unsigned number;
        const char* name;
        COLORREF color;
    } expected[] = {
        {0x80000001u, "補助線1", 0xFF0000}, {0x80000002u, "補助線2", 0xC00000}, {0x80000003u, "補助線3", 0x800000},
        {0x80000004u, "補助線4", 0x400000}, {0x80000005u, "補助線5", 0xFF8000}, {0x80000006u, "補助線6", 0xC08000},
        {0x80000007u, "補助線7", 0x808000}, {0x80000008u, "補助線8", 0x408000},
    };
    const auto layers = CreateDefaultGuideLayers();
    // Fatal on purpose: the loop indexes the expected table by the size of the returned list.
    ASSERT_EQ(layers.size(), std::size(expected));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(layers[i]->GetNumber(), int(expected[i].number));
        EXPECT_EQ(layers[i]->GetName(), expected[i].name);
        EXPECT_EQ(layers[i]->GetColor(), expected[i].color);
        EXPECT_EQ(layers[i]->IsVisible(), 1);
        EXPECT_EQ(layers[i]->m_nFlag, 1);
        EXPECT_EQ(layers[i]->m_bOwnScale, 0);
    }
}

}  // namespace

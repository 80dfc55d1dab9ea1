/*
 * Checks the stored form of drawing data byte by byte, and how reading copes with damaged or
 * unfamiliar input. Stored runs a writing action and returns its bytes, Load feeds bytes to a
 * reading action, and LoadFailure returns the cause of the archive exception that a reading action
 * ends in. Expected bytes are built by hand from small helpers, so a change in the format shows up
 * even when writer and reader change together. The record buffer and the seek mode are switched by
 * free functions and not through the archive, so a test that turns buffering on for writing also
 * turns it off.
 */
#include "DAngle.h"
#include "DPoints.h"
#include "DRect.h"
#include "DrawInfo.h"
#include "DrawPattern.h"
#include "FileIdentification.h"
#include "LayerDataBase.h"
#include "RecordLayer.h"
#include "RecordLayerFixture.h"

#include "testing/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace recbytes;

namespace {

class PlanoraArchive : public RecordLayerTest {};

// Copies count bytes from position first. The range has to lie within bytes, as nothing here
// checks it; the casts are there because iterators take signed offsets.
Bytes Slice(const Bytes& bytes, std::size_t first, std::size_t count)
{
    return Bytes(bytes.begin() + std::ptrdiff_t(first), bytes.begin() + std::ptrdiff_t(first + count));
}

}  // namespace

TEST_F(PlanoraArchive, PrimitivesWriteTheirLittleEndianForms)
{
    struct Case {
        const char* name;
        Action write;
        Bytes bytes;
    };
    // A string's length counts its closing zero, so the empty string has length 1 and the two
    // double-byte characters have 4 + 1 = 5. An angle is stored as a double in radians, compared
    // to the last bit. The rectangle 1, 2, 3, 4 (left, top, right, bottom) is written starting
    // from the top. Record id 513 is 0x0201, hence 01 02, followed by a four-byte length.
    const Case cases[] = {
        {"empty string", [](CArchive& ar) { WriteString(ar, ""); }, B({0x01, 0, 0, 0, 0})},
        {"Japanese string", [](CArchive& ar) { WriteString(ar, "明朝"); }, B({0x05, 0, 0, 0, 0x96, 0xBE, 0x92, 0xA9, 0})},
        {"quarter turn in degrees", [](CArchive& ar) { WriteAngle(ar, CDAngle(90)); },
         B({0x11, 0x2D, 0x44, 0x54, 0xFB, 0x21, 0xF9, 0x3F})},
        {"rectangle as top, right, bottom, left", [](CArchive& ar) { CDRect(1, 2, 3, 4).Serialize(ar); },
         Cat({LeDouble(2), LeDouble(3), LeDouble(4), LeDouble(1)})},
        {"word", [](CArchive& ar) { WriteWord(ar, 0x1234); }, B({0x34, 0x12})},
        {"record header", [](CArchive& ar) { WriteRecordInfo(ar, 513, 10); }, B({0x01, 0x02, 0x0A, 0, 0, 0})},
        {"point list", [](CArchive& ar) {
             // Assigning a point appends it to the empty list, which gives the count of 1 in front
             // of the coordinates.
             CDPoints points;
             points = CDPoint(1, 2);
             points.Serialize(ar);
         }, Cat({Le32(1), LeDouble(1), LeDouble(2)})},
    };
    for (const Case& c : cases) EXPECT_EQ(Stored(c.write), c.bytes) << c.name;
}

TEST_F(PlanoraArchive, ReadersStoreIntoNarrowerAndWiderTargets)
{
    Load(B({0xFE, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF}), [](CArchive& ar) {
        // Filled with a pattern so that a reader writing just the low byte would leave 0xAAAAAAFE
        // and fail the check.
        DWORD wide = 0xAAAAAAAA;
        EXPECT_EQ(ReadByte(ar, wide), 1u);
        EXPECT_EQ(wide, 0xFEu);
        // The readers return the bytes taken from the archive, not the target's size: a word uses
        // up two bytes even when only its low half, 0x34 of 0x1234, fits the target.
        BYTE low = 0;
        EXPECT_EQ(ReadWord(ar, low), 2u);
        EXPECT_EQ(low, 0x34);
        WORD word = 0;
        EXPECT_EQ(ReadDWord(ar, word), 4u);
        EXPECT_EQ(word, 0x5678);
        short negative = 0;
        EXPECT_EQ(ReadWord(ar, negative), 2u);
        EXPECT_EQ(negative, -1);
        // All nine bytes are used up by now. A read at the end returns 0 and leaves the target as
        // it was, without throwing.
        LONG missing = 7;
        EXPECT_EQ(ReadDWord(ar, missing), 0u);
        EXPECT_EQ(missing, 7);
    });
}

TEST_F(PlanoraArchive, StringsReadUpToTheirZeroAndKeepTheTextWhenCutShort)
{
    // A stored length of 0 has no closing zero and still gives an empty text, after 4 bytes. The
    // second string takes its full 4 + 4 = 8 bytes although the text ends at the first zero, so
    // the next read starts in the right place.
    Load(Cat({Le32(0), Le32(4), B({'a', 0, 'b', 0})}), [](CArchive& ar) {
        CString text = "old";
        EXPECT_EQ(ReadString(ar, text), 4u);
        EXPECT_EQ(text, "");
        EXPECT_EQ(ReadString(ar, text), 8u);
        EXPECT_EQ(text, "a");
    });
    // The length promises 9 bytes and 2 follow. Unlike the number readers, a string cut short
    // throws.
    EXPECT_EQ(LoadFailure(Cat({Le32(9), B({'a', 'b'})}),
                          [](CArchive& ar) {
                              CString text = "old";
                              ReadString(ar, text);
                          }),
              CArchiveException::endOfFile);
}

TEST_F(PlanoraArchive, DefaultLayerRecordsHaveTheirFixedForms)
{
    CLayerDataBase table;
    table.SetSystemLayer(0);
    CLayerDataBase first;
    // A single layer is copied into a table of its own, so that the stored form holds exactly one
    // record.
    first.InsertList(*table.GetAt2(1));
    const Bytes records = Stored([&](CArchive& ar) { first.Serialize(ar); });
    // A count of 4 bytes, a record header of 6 (id 0x11 = 17, length 0x2F = 47) and the 47-byte
    // body. The body starts with the layer number, then the name with its length: 4 + 4 + 8 = 16
    // bytes.
    ASSERT_EQ(records.size(), 4u + 6 + 47);
    EXPECT_EQ(Slice(records, 0, 10), B({1, 0, 0, 0, 0x11, 0x00, 0x2F, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Slice(records, 10, 16), Cat({Le32(1), Str("LAYER01")}));

    // Width codes go into separate records of id 0x12 = 18, with a five-byte body: four for the
    // layer number and one for the code.
    const Bytes widths = Stored([&](CArchive& ar) { first.Serialize2(ar); });
    EXPECT_EQ(widths, Cat({Le32(1), B({0x12, 0x00, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01})}));
}

TEST_F(PlanoraArchive, DrawingInformationAndPatternListSizes)
{
    EXPECT_EQ(Stored([](CArchive& ar) { CDrawInfo().Serialize(ar); }).size(), 62u);
    CDrawPatternList patterns;
    patterns.SetDefAllData(CLinePitchData());
    // A pattern takes 1 byte for its type, 4 for the count, 8 per element and 8 for the total. The
    // 13 default patterns hold 42 elements between them: 4 + 13 * 13 + 42 * 8 = 509.
    EXPECT_EQ(Stored([&](CArchive& ar) { patterns.Serialize(ar); }).size(), 509u);
}

TEST_F(PlanoraArchive, StoredClassesReadBackEqual)
{
    CLayerDataBase layers;
    layers.SetSystemLayer(0);
    layers.SetSystemLayer(1);
    layers.GetAt2(3)->m_strName = "外形線";
    layers.GetAt2(3)->m_nWidth = 4;
    CDrawInfo info;
    info.m_strText1 = "墓所図";
    info.m_nPaperCode = 19;
    CDrawPatternList patterns;
    patterns.SetDefAllData(CLinePitchData());
    CDPoints points;
    points = CDPoint(1.5, -2);
    points = CDPoint(3, 4);

    // All parts go into one archive with nothing between them to tell them apart, so they must be
    // read back in the order in which they are written.
    const Bytes stored = Stored([&](CArchive& ar) {
        layers.Serialize(ar);
        layers.Serialize2(ar);
        info.Serialize(ar);
        patterns.Serialize(ar);
        points.Serialize(ar);
    });
    Load(stored, [&](CArchive& ar) {
        CLayerDataBase readLayers;
        readLayers.Serialize(ar);
        // Comes after Serialize because the width records apply to layers already in the table,
        // and reading a layer record resets its width code.
        readLayers.Serialize2(ar);
        // The two system sets bring 64 layers each.
        ASSERT_EQ(readLayers.GetCount2(), 128);
        EXPECT_EQ(readLayers.GetAt2(3)->m_strName, "外形線");
        EXPECT_EQ(readLayers.GetAt2(3)->m_nWidth, 4);
        // Guide layers have the top bit set in their number: 0x80000040 is guide layer 0x40 = 64.
        EXPECT_EQ(readLayers.GetAt2(LONG(0x80000040u))->m_strName, "GUIDE_64");
        CDrawInfo readInfo;
        readInfo.Serialize(ar);
        EXPECT_TRUE(readInfo == info);
        CDrawPatternList readPatterns;
        readPatterns.Serialize(ar);
        EXPECT_EQ(readPatterns.GetCount(), 13);
        EXPECT_DOUBLE_EQ(readPatterns.GetAt2(3)->m_dElements[0], 14.0);
        CDPoints readPoints;
        readPoints.Serialize(ar);
        EXPECT_TRUE(readPoints == points);
    });
}

TEST_F(PlanoraArchive, LayerRecordsResetWidthCodesThatTheWidthRecordsRestore)
{
    CLayerDataBase layers;
    layers.SetSystemLayer(0);
    // The code goes from 3 to 1 when the layer records are read, and back to 3 with the width
    // records. Reading the first without the second loses the widths.
    layers.GetAt2(2)->m_nWidth = 3;
    const Bytes records = Stored([&](CArchive& ar) { layers.Serialize(ar); });
    const Bytes widths = Stored([&](CArchive& ar) { layers.Serialize2(ar); });
    Load(records, [&](CArchive& ar) { layers.Serialize(ar); });
    EXPECT_EQ(layers.GetAt2(2)->m_nWidth, 1);
    Load(widths, [&](CArchive& ar) { layers.Serialize2(ar); });
    EXPECT_EQ(layers.GetAt2(2)->m_nWidth, 3);
}

TEST_F(PlanoraArchive, ReadingKeepsOtherLayersAndSkipsOtherRecords)
{
    CLayerData extra;
    extra.m_nLayerNo = 70;
    extra.m_strName = "追加";
    const Bytes body = Stored([&](CArchive& ar) { extra.Serialize(ar); });
    // The count of 2 includes the record of id 99. Its 3 bytes are passed over by the length in
    // its header, and layer 70 joins the 64 layers already there, making 65.
    const Bytes table = Cat({Le32(2), Record(99, B({1, 2, 3})), Record(17, body)});
    CLayerDataBase layers;
    layers.SetSystemLayer(0);
    Load(table, [&](CArchive& ar) { layers.Serialize(ar); });
    EXPECT_EQ(layers.GetCount2(), 65);
    EXPECT_EQ(layers.GetTailLayer()->m_strName, "追加");
}

TEST_F(PlanoraArchive, DamagedTablesAreRefusedAndLeftAsTheyWere)
{
    CLayerData layer;
    layer.m_nLayerNo = 5;
    const Bytes body = Stored([&](CArchive& ar) { layer.Serialize(ar); });
    CDPoints twoPoints;
    twoPoints = CDPoint(1, 1);
    twoPoints = CDPoint(2, 2);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The second case has a correct header for a body of only 20 bytes, so the layer's own fields
    // run out. In the third the header claims 400 bytes and 47 follow. The last has 2 of the 6
    // bytes of its second header.
    const Case layerCases[] = {
        {"count beyond the data", Cat({Le32(1000), Record(17, body)})},
        {"body cut short", Cat({Le32(1), Record(17, Slice(body, 0, 20))})},
        {"record running past the data", Cat({Le32(1), Header(17, 400), body})},
        {"second header missing", Cat({Le32(2), Record(17, body), B({0x11, 0x00})})},
    };
    for (const Case& c : layerCases) {
        CLayerDataBase layers;
        layers.SetSystemLayer(1);
        EXPECT_EQ(LoadFailure(c.bytes, [&](CArchive& ar) { layers.Serialize(ar); }), CArchiveException::endOfFile) << c.name;
        // The first and last cases contain a complete record of layer 5 before the damage. It must
        // not show up in the table: layers are taken over only after the whole table has been
        // read.
        EXPECT_EQ(layers.GetCount2(), 64) << c.name;
        EXPECT_EQ(layers.GetAt2(5), nullptr) << c.name;
    }

    // 0x10000000 points of 16 bytes would need 4 GiB, so the count must not be believed before the
    // data is there. Two points take 4 + 32 = 36 bytes, and the second case stops at 30.
    const Case pointCases[] = {
        {"point count beyond the data", Cat({Le32(0x10000000), LeDouble(1)})},
        {"last point cut short", Slice(Stored([&](CArchive& ar) { twoPoints.Serialize(ar); }), 0, 30)},
    };
    for (const Case& c : pointCases) {
        CDPoints points;
        points = CDPoint(9, 9);
        EXPECT_EQ(LoadFailure(c.bytes, [&](CArchive& ar) { points.Serialize(ar); }), CArchiveException::endOfFile) << c.name;
        // The point that was in the list before the failed read is still its only one.
        EXPECT_EQ(points.GetSize(), 1) << c.name;
    }

    CDrawInfo info;
    info.m_strText2 = "元のまま";
    const Bytes infoBytes = Stored([](CArchive& ar) { CDrawInfo().Serialize(ar); });
    // 40 of the 62 bytes: the read fails part of the way through, and the text set before it has
    // to survive.
    EXPECT_EQ(LoadFailure(Slice(infoBytes, 0, 40), [&](CArchive& ar) { info.Serialize(ar); }), CArchiveException::endOfFile);
    EXPECT_EQ(info.m_strText2, "元のまま");

    CDrawPatternList patterns;
    patterns.SetDefAllData(CLinePitchData());
    // The first pattern announces two elements and the data ends after one. The 13 default
    // patterns stay in place.
    EXPECT_EQ(LoadFailure(Cat({Le32(3), B({1}), Le32(2), LeDouble(1)}), [&](CArchive& ar) { patterns.Serialize(ar); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(patterns.GetCount(), 13);
}

TEST_F(PlanoraArchive, PatternCountsAreBoundedOnReading)
{
    struct Case {
        const char* name;
        Bytes body;
        int count;
        double total;
    };
    // 0xFFFFFFFF is -1 as a signed count; with no elements to read, the next double is the total,
    // 4.5. With eight elements all eight are read, or the seventh would be taken for the total.
    // The total stays as stored, 36, and is not summed again from the six kept, which would give
    // 21.
    const Case cases[] = {
        {"negative count reads as 0", Cat({B({1}), Le32(0xFFFFFFFF), LeDouble(4.5)}), 0, 4.5},
        {"more than six elements: six kept", Cat({B({4}), Le32(8), LeDouble(1), LeDouble(2), LeDouble(3), LeDouble(4),
                                                  LeDouble(5), LeDouble(6), LeDouble(7), LeDouble(8), LeDouble(36)}),
         6, 36},
    };
    for (const Case& c : cases) {
        CDrawPattern pattern;
        Load(c.body, [&](CArchive& ar) { pattern.Serialize(ar); });
        EXPECT_EQ(pattern.m_nCount, c.count) << c.name;
        EXPECT_DOUBLE_EQ(pattern.m_dTotal, c.total) << c.name;
    }

    // Types above 7 are left out of a list.
    const Bytes list = Cat({Le32(2), B({9}), Le32(1), LeDouble(1), LeDouble(1), B({2}), Le32(1), LeDouble(1), LeDouble(1)});
    // The pattern of type 9 is still read in full before it is dropped; otherwise the pattern of
    // type 2 behind it would start at the wrong byte.
    CDrawPatternList patterns;
    Load(list, [&](CArchive& ar) { patterns.Serialize(ar); });
    EXPECT_EQ(patterns.GetCount(), 1);
    EXPECT_EQ(patterns.GetAt2(9), nullptr);
}

TEST_F(PlanoraArchive, SeekModePassesAnUnexpectedNestedRecordExactly)
{
    SetUseFileSeek(1);
    ASSERT_EQ(MakeFileBuffer(), 1);
    // The outer body holds a nested record of 6 + 3 bytes and a number of 4, 13 bytes in all. The
    // last number lies behind the outer record, to show where finishing that one ends up.
    const Bytes bytes = Cat({Record(17, Cat({Record(300, B({9, 9, 9})), Le32(0x01020304)})), Le32(0x0A0B0C0D)});
    Load(bytes, [](CArchive& ar) {
        const PlanoraRecord outer = BeginReadRecord(ar);
        EXPECT_EQ(outer.id, 17);
        // In seek mode a record is not buffered, although one of id 17 and this length would be
        // otherwise.
        EXPECT_EQ(IsUseFileBuffer(), 0u);
        const PlanoraRecord nested = BeginReadRecord(ar);
        EXPECT_EQ(nested.id, 300);
        // Finishing moves to the end of the record by its length, however little was read. The
        // next four bytes are then 0x01020304 and not part of the skipped body.
        FinishReadRecord(ar, nested);   // its body not read
        DWORD value = 0;
        ReadDWord(ar, value);
        EXPECT_EQ(value, 0x01020304u);
        FinishReadRecord(ar, outer);
        ReadDWord(ar, value);
        EXPECT_EQ(value, 0x0A0B0C0Du);
    });
}

TEST_F(PlanoraArchive, BufferedReadingTakesBodiesUpTo32767Bytes)
{
    ASSERT_EQ(MakeFileBuffer(), 1);
    struct Case {
        std::size_t length;
        WORD id;
        DWORD buffered;
    };
    // 32767 is the last length that is buffered. Ids 5 and 270 are read directly however short
    // they are, and so is an empty body.
    const Case cases[] = {{32767, 17, 1}, {32768, 17, 0}, {100, 5, 0}, {100, 270, 0}, {0, 17, 0}};
    for (const Case& c : cases) {
        Bytes body(c.length, 0x5A);
        // The byte 0x77 behind the record shows that finishing lands exactly after the body, with
        // or without the buffer, even though at most one byte of the body has been read.
        Load(Cat({Record(c.id, body), B({0x77})}), [&](CArchive& ar) {
            const PlanoraRecord record = BeginReadRecord(ar);
            EXPECT_EQ(IsUseFileBuffer(), c.buffered) << c.length << " " << c.id;
            // An empty body has no byte to read; reading here would take the 0x77 that belongs
            // behind the record.
            if (c.length > 0) {
                BYTE first = 0;
                ReadByte(ar, first);
                EXPECT_EQ(first, 0x5A);
            }
            FinishReadRecord(ar, record);
            EXPECT_EQ(IsUseFileBuffer(), 0u);
            BYTE after = 0;
            ReadByte(ar, after);
            EXPECT_EQ(after, 0x77) << c.length;
        });
    }
}

// A header needs 6 bytes and only 3 are there. BeginReadRecord reports the end mark with length 0
// instead of throwing, so a loop over records can stop on it.
TEST_F(PlanoraArchive, WithoutAWholeHeaderARecordIsTheEndMark)
{
    Load(B({0x11, 0x00, 0x05}), [](CArchive& ar) {
        const PlanoraRecord record = BeginReadRecord(ar);
        EXPECT_EQ(record.id, kRecordEndMark);
        EXPECT_EQ(record.length, 0u);
        EXPECT_FALSE(record.open);
        WORD id = 0;
        EXPECT_EQ(ReadRecordInfo(ar, &id, nullptr), 0u);   // the three bytes were taken
    });
    Load(B({0x11, 0x00, 0x05}), [](CArchive& ar) {
        WORD id = 7;
        DWORD length = 9;
        // The answer is the number of bytes found, and anything below 6 means that there is no
        // header. Both outputs keep their old values, so a caller must check the answer before
        // using them.
        EXPECT_EQ(ReadRecordInfo(ar, &id, &length), 3u);
        EXPECT_EQ(id, 7);
        EXPECT_EQ(length, 9u);
    });
}

TEST_F(PlanoraArchive, BufferedWritingCollectsBytesAndFlushesWhenFull)
{
    // The buffer is created before buffered use is switched on.
    ASSERT_EQ(MakeFileBuffer(), 1);
    SetUseFileBuffer(1);
    const Bytes stored = Stored([](CArchive& ar) {
        WriteDWord(ar, 0x11223344);
        WriteString(ar, "ab");
        // The number takes 4 bytes and the string 4 + 3 = 7. They are held in the buffer and not
        // yet in the archive.
        EXPECT_EQ(GetFileBufferPos(), 4u + 7);
        // Does not fit behind the 11 bytes held: they are written first.
        const Bytes block(32760, 0xCC);
        WriteRecord(ar, block.data(), DWORD(block.size()));
        EXPECT_EQ(GetFileBufferPos(), 32760u);
        // Larger than the buffer: after the flush, straight to the archive.
        const Bytes large(40000, 0xDD);
        WriteRecord(ar, large.data(), DWORD(large.size()));
        EXPECT_EQ(GetFileBufferPos(), 0u);
    });
    // Undoes the switching on above, which would otherwise outlast this test's archive.
    SetUseFileBuffer(0);
    // All 72771 bytes arrive, and in the order written: the flush before the large block keeps it
    // from overtaking the bytes still held.
    ASSERT_EQ(stored.size(), 11u + 32760 + 40000);
    EXPECT_EQ(Slice(stored, 0, 11), Cat({Le32(0x11223344), Str("ab")}));
    EXPECT_EQ(stored[11], 0xCC);
    EXPECT_EQ(stored[11 + 32760], 0xDD);
}

TEST_F(PlanoraArchive, BufferedUseNestsAndDoesNotGoBelowOff)
{
    EXPECT_EQ(IsUseFileBuffer(), 0u);
    // Buffered use is counted, not just on or off: two on and one off leave it on, so an inner
    // user cannot end it for an outer one.
    SetUseFileBuffer(1);
    SetUseFileBuffer(1);
    SetUseFileBuffer(0);
    EXPECT_EQ(IsUseFileBuffer(), 1u);
    // A negative value must not count as another switching on, or the count would be 2 and the 0
    // after it would leave buffering on.
    SetUseFileBuffer(-3);
    SetUseFileBuffer(0);
    EXPECT_EQ(IsUseFileBuffer(), 0u);
    // Returns the position after the advance: 0 + 5.
    EXPECT_EQ(IncFileBufferPos(5), 5u);
}

TEST(FileIdentification, TableHoldsTheFamilyStrings)
{
    // The length constant is that of the first entry, 11 characters without the closing zero. It
    // does not hold for the whole table, as the entry "NP" shows.
    EXPECT_EQ(std::strlen(g_pszFileIdentifications[0]), std::size_t(kFileIdentificationLength));
    EXPECT_STREQ(g_pszFileIdentifications[0], "QDW.VANTREL");
    EXPECT_STREQ(g_pszFileIdentifications[1], "QDP.VANTREL");
    EXPECT_STREQ(g_pszFileIdentifications[6], "NP");
}

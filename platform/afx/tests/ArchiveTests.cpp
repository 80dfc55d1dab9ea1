/*
 * Checks the archive's byte format against bytes spelled out by hand, then loads the bytes again
 * and compares the values. Stored and Load do this in memory; the last tests go through a file on
 * disk. Small serialisable classes give the object tests something to share, nest, version and
 * refuse, and they keep the LiveObjects set up to date as they come and go. Loading creates
 * objects that no test deletes itself, so the fixtures free what the set still holds once the body
 * has ended. Bad input must end in a CArchiveException of the expected cause, caught by pointer
 * and released with Delete.
 */
#include "Archive.h"
#include "MemFile.h"
#include "StringArray.h"
#include "testing/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

using Action = std::function<void(CArchive&)>;

// Test classes live outside an anonymous namespace: the macros define members that tests need not call.
// Every test object alive is listed, so a test can free what a failed load left behind.
static std::set<CObject*>& LiveObjects()
{
    // A function-local static is built on first use, so it exists before the first constructor
    // inserts into it, whatever the order of static initialisation.
    static std::set<CObject*> live;
    return live;
}

// Loading makes the object through its default constructor and then fills it in Serialize. The
// two-argument constructor delegates to the default one, so both ways of making a point list it in
// LiveObjects.
class CArcTestPoint : public CObject {
    DECLARE_SERIAL(CArcTestPoint)
public:
    CArcTestPoint() { LiveObjects().insert(this); }
    CArcTestPoint(int x, int y) : CArcTestPoint() { m_x = x; m_y = y; }
    ~CArcTestPoint() override { LiveObjects().erase(this); }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_x << m_y;
        } else {
            ar >> m_x >> m_y;
        }
    }
    int m_x = 0;
    int m_y = 0;
};
IMPLEMENT_SERIAL(CArcTestPoint, CObject, 1)

// Refers to two other objects without owning them.
class CArcTestNode : public CObject {
    // The destructor leaves both referenced objects alone. The fixtures rely on that: they delete
    // each listed object singly, and an owning node would free some of them twice.
    DECLARE_SERIAL(CArcTestNode)
public:
    CArcTestNode() { LiveObjects().insert(this); }
    CArcTestNode(const char* name, CObject* first, CObject* second) : CArcTestNode()
    {
        m_name = name;
        m_pFirst = first;
        m_pSecond = second;
    }
    ~CArcTestNode() override { LiveObjects().erase(this); }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            // Storing a pointer writes the whole object on its first appearance, so records nest
            // depth first: everything reachable through m_pFirst gets its index before m_pSecond
            // is looked at. Loading must take the fields in this same order.
            ar << m_name << m_pFirst << m_pSecond;
        } else {
            ar >> m_name >> m_pFirst >> m_pSecond;
        }
    }
    CString m_name;
    CObject* m_pFirst = nullptr;
    CObject* m_pSecond = nullptr;
};
// The schema number given here goes into the stream ahead of the class name, which is why the
// expected bytes for this class hold 0x02, 0x00.
IMPLEMENT_SERIAL(CArcTestNode, CObject, 2)

// Schema 1 stored one number, schema 2 adds a second.
class CArcTestVersioned : public CObject {
    DECLARE_SERIAL(CArcTestVersioned)
public:
    CArcTestVersioned() { LiveObjects().insert(this); }
    ~CArcTestVersioned() override { LiveObjects().erase(this); }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_base << m_extra;
        } else {
            // Kept in a field because the branch below depends on it and the tests look at it
            // after loading.
            m_loadedSchema = ar.GetObjectSchema();
            ar >> m_base;
            // Schema 1 data ends after m_base. Reading a second number from it would take bytes
            // that belong to whatever follows, or run off the end.
            if (m_loadedSchema >= 2) ar >> m_extra;
        }
    }
    int m_base = 0;
    // The -1 survives a schema 1 load, so a test can tell a number that was not read from one that
    // was.
    int m_extra = -1;
    UINT m_loadedSchema = 0;
};
// The flag lets Serialize see older schemas instead of having them refused. It stays out of the
// stream, where only the 2 appears.
IMPLEMENT_SERIAL(CArcTestVersioned, CObject, VERSIONABLE_SCHEMA | 2)

class CArcTestDynamic : public CObject {
    // Has a run-time class record but no means of creation. The tests only put its name into a
    // stream, so it needs no entry in LiveObjects.
    DECLARE_DYNAMIC(CArcTestDynamic)
};
IMPLEMENT_DYNAMIC(CArcTestDynamic, CObject)

// Creatable by its record, as views and frames are, but not serialisable.
class CArcTestCreatable : public CObject {
    DECLARE_DYNCREATE(CArcTestCreatable)
public:
    CArcTestCreatable() { LiveObjects().insert(this); }
    ~CArcTestCreatable() override { LiveObjects().erase(this); }
};
IMPLEMENT_DYNCREATE(CArcTestCreatable, CObject)

namespace {

// Copies the characters as they are, without length or terminator. The callers pass ASCII, which
// has the same bytes in CP932.
Bytes Text(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

class ArchiveTest : public ::testing::Test {
protected:
    // Locals of the test body are destroyed before this runs, so what is still listed was created
    // on the heap by a load, including objects left half read by an exception. Each destructor
    // takes its object out of the set, which is what ends the loop.
    void TearDown() override
    {
        while (!LiveObjects().empty()) delete *LiveObjects().begin();
    }
};

// ---- numbers

TEST(ArchiveNumbers, AreLittleEndianWithoutPadding)
{
    struct Case {
        const char* name;
        Action write;
        Bytes bytes;
    };
    // The mixed case is where padding would show: a BYTE, a double and a WORD must take 1 + 8 + 2
    // = 11 bytes. The zero cases differ only in the sign bit, which lands in the last byte as
    // 0x80.
    const Case cases[] = {
        {"BYTE", [](CArchive& ar) { ar << BYTE(0xAB); }, B({0xAB})},
        {"WORD", [](CArchive& ar) { ar << WORD(0x1234); }, B({0x34, 0x12})},
        {"int", [](CArchive& ar) { ar << int(-2); }, B({0xFE, 0xFF, 0xFF, 0xFF})},
        {"LONG", [](CArchive& ar) { ar << LONG(0x01020304); }, B({0x04, 0x03, 0x02, 0x01})},
        {"DWORD", [](CArchive& ar) { ar << DWORD(0x89ABCDEF); }, B({0xEF, 0xCD, 0xAB, 0x89})},
        {"unsigned", [](CArchive& ar) { ar << 0xFFFFFFFEu; }, B({0xFE, 0xFF, 0xFF, 0xFF})},
        {"short", [](CArchive& ar) { ar << short(-32768); }, B({0x00, 0x80})},
        {"char", [](CArchive& ar) { ar << 'A'; }, B({0x41})},
        {"float 1", [](CArchive& ar) { ar << 1.0f; }, B({0x00, 0x00, 0x80, 0x3F})},
        {"float -0", [](CArchive& ar) { ar << -0.0f; }, B({0x00, 0x00, 0x00, 0x80})},
        {"double 1", [](CArchive& ar) { ar << 1.0; }, B({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"double +0", [](CArchive& ar) { ar << 0.0; }, B({0, 0, 0, 0, 0, 0, 0, 0})},
        {"double -0", [](CArchive& ar) { ar << -0.0; }, B({0, 0, 0, 0, 0, 0, 0, 0x80})},
        {"mixed", [](CArchive& ar) { ar << BYTE(1) << 2.0 << WORD(3); },
         B({0x01, 0, 0, 0, 0, 0, 0, 0, 0x40, 0x03, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Stored(c.write), c.bytes);
    }
}

TEST(ArchiveNumbers, EveryTypeRoundTrips)
{
    const Bytes bytes = Stored([](CArchive& ar) {
        ar << BYTE(0) << BYTE(255) << WORD(0) << WORD(0xFFFF) << INT_MIN << INT_MAX << DWORD(0xFFFFFFFF)
           << UINT(7) << short(SHRT_MIN) << short(SHRT_MAX) << char(-128) << char(127)
           << std::numeric_limits<float>::denorm_min() << -std::numeric_limits<float>::max()
           << std::numeric_limits<double>::infinity() << -0.0 << 3.141592653589793;
    });
    // The terms follow the order of writing: two BYTE, two WORD, two int, a DWORD, a UINT, two
    // short, two char, two float and three double, 60 bytes in all.
    EXPECT_EQ(bytes.size(), 2u + 4u + 8u + 4u + 4u + 4u + 2u + 8u + 24u);

    Load(bytes, [](CArchive& ar) {
        BYTE b0, b1;
        WORD w0, w1;
        int i0, i1;
        DWORD d0;
        UINT u0;
        short s0, s1;
        char c0, c1;
        float f0, f1;
        double x0, x1, x2;
        // The stream carries no type tags, so the variables must match the written sequence in
        // type and order; one wrong width would shift every value after it.
        ar >> b0 >> b1 >> w0 >> w1 >> i0 >> i1 >> d0 >> u0 >> s0 >> s1 >> c0 >> c1 >> f0 >> f1 >> x0 >> x1 >> x2;
        EXPECT_EQ(b0, 0);
        EXPECT_EQ(b1, 255);
        EXPECT_EQ(w0, 0);
        EXPECT_EQ(w1, 0xFFFF);
        EXPECT_EQ(i0, INT_MIN);
        EXPECT_EQ(i1, INT_MAX);
        EXPECT_EQ(d0, 0xFFFFFFFFu);
        EXPECT_EQ(u0, 7u);
        EXPECT_EQ(s0, SHRT_MIN);
        EXPECT_EQ(s1, SHRT_MAX);
        EXPECT_EQ(c0, char(-128));
        EXPECT_EQ(c1, char(127));
        EXPECT_EQ(f0, std::numeric_limits<float>::denorm_min());
        EXPECT_EQ(f1, -std::numeric_limits<float>::max());
        EXPECT_EQ(x0, std::numeric_limits<double>::infinity());
        // Negative zero compares equal to zero, so the sign has to be checked separately.
        EXPECT_TRUE(x1 == 0.0 && std::signbit(x1));
        EXPECT_EQ(x2, 3.141592653589793);
    });
}

TEST(ArchiveNumbers, NaNsPassThroughBitForBit)
{
    // Each list holds a quiet NaN with a payload, a signalling NaN (its top mantissa bit is clear)
    // and a negative quiet NaN. Arithmetic or a float-to-double conversion on the way could alter
    // such bits.
    const std::uint64_t doubleBits[] = {0x7FF8000000000123ull, 0x7FF0000000000001ull, 0xFFF8000000000000ull};
    const std::uint32_t floatBits[] = {0x7FC00042u, 0x7FA00001u, 0xFFC00000u};
    for (std::uint64_t bits : doubleBits) {
        const Bytes bytes = Stored([&](CArchive& ar) { ar << std::bit_cast<double>(bits); });
        Bytes expected;
        // Lowest byte first: 0x7FF8000000000123 becomes 23 01 00 00 00 00 F8 7F.
        for (int i = 0; i < 8; ++i) expected.push_back(BYTE(bits >> (8 * i)));
        EXPECT_EQ(bytes, expected);
        Load(bytes, [&](CArchive& ar) {
            double value;
            ar >> value;
            // Compared as integers, because a NaN is unequal even to itself.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(value), bits);
        });
    }
    for (std::uint32_t bits : floatBits) {
        const Bytes bytes = Stored([&](CArchive& ar) { ar << std::bit_cast<float>(bits); });
        Load(bytes, [&](CArchive& ar) {
            float value;
            ar >> value;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(value), bits);
        });
    }
}

// ---- counts and strings

TEST(ArchiveCounts, UseAWordBelow0xFFFFElseAnEscapedDword)
{
    struct Case {
        DWORD count;
        Bytes bytes;
    };
    // The word 0xFFFF is the escape, so 0xFFFE is the largest count that fits in two bytes. A
    // count of 0xFFFF itself already needs six: the escape and then the DWORD.
    const Case cases[] = {
        {0, B({0x00, 0x00})},
        {1, B({0x01, 0x00})},
        {0xFFFE, B({0xFE, 0xFF})},
        {0xFFFF, B({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x12345678, B({0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const Bytes bytes = Stored([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(bytes, c.bytes);
        Load(bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.count); });
    }
}

TEST(ArchiveStrings, LengthPrefixGrowsWithTheLength)
{
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // The prefix is a byte, then a word after 0xFF, then a DWORD after 0xFFFF. The word form stops
    // at 65533, since 0xFFFE in that place marks a UTF-16 string. So 300, which is 0x012C, gives
    // FF 2C 01, while 65534 moves on to the DWORD.
    const Case cases[] = {
        {0, B({0x00})},
        {254, B({0xFE})},
        {255, B({0xFF, 0xFF, 0x00})},
        {300, B({0xFF, 0x2C, 0x01})},
        {65533, B({0xFF, 0xFD, 0xFF})},
        {65534, B({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, B({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        CString text;
        // The letters repeat every 26 characters, which divides neither buffer size, so a buffer's
        // worth lost or read twice would change the text.
        for (std::size_t i = 0; i < c.length; ++i) text += char('a' + i % 26);
        const Bytes bytes = Stored([&](CArchive& ar) { ar << text; });
        EXPECT_EQ(bytes, Cat({c.prefix, Text(text)}));
        // At 128 bytes, strings from 254 characters up must be put together from several buffer
        // fills; at 4096 only the two longest need that.
        for (int bufSize : {4096, 128}) {
            Load(bytes, [&](CArchive& ar) {
                CString back;
                ar >> back;
                EXPECT_EQ(back, text);
            }, bufSize);
        }
    }
}

TEST(ArchiveStrings, AreStoredInCp932)
{
    struct Case {
        const char* name;
        Action write;
        Bytes bytes;
        const char* readBack;
    };
    // The prefix counts CP932 bytes, not characters: two kanji give 4, while a half-width kana is
    // a single byte, so with the digit it gives 2. The trail bytes 0x7E and 0x6E lie in the ASCII
    // range and must not be taken for characters of their own.
    const Case cases[] = {
        {"ascii", [](CArchive& ar) { ar << CString("abc"); }, B({0x03, 0x61, 0x62, 0x63}), "abc"},
        {"literal", [](CArchive& ar) { ar << "abc"; }, B({0x03, 0x61, 0x62, 0x63}), "abc"},
        {"Japanese", [](CArchive& ar) { ar << CString("敷地"); }, B({0x04, 0x95, 0x7E, 0x92, 0x6E}), "敷地"},
        {"half-width kana", [](CArchive& ar) { ar << CString("ｱ1"); }, B({0x02, 0xB1, 0x31}), "ｱ1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = Stored(c.write);
        EXPECT_EQ(bytes, c.bytes);
        Load(bytes, [&](CArchive& ar) {
            CString back;
            ar >> back;
            EXPECT_EQ(back, c.readBack);
        });
    }
}

TEST(ArchiveStrings, StringArrayIsACountThenEachString)
{
    CStringArray names;
    names.Add("a");
    names.Add("敷地");
    const Bytes bytes = Stored([&](CArchive& ar) { names.Serialize(ar); });
    EXPECT_EQ(bytes, B({0x02, 0x00, 0x01, 0x61, 0x04, 0x95, 0x7E, 0x92, 0x6E}));

    CStringArray back;
    // Loading must replace the old contents; appending to them would give a size of 3 below.
    back.Add("left over");
    Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.GetSize(), 2);
    EXPECT_EQ(back.GetAt(0), "a");
    EXPECT_EQ(back.GetAt(1), "敷地");
}

// ---- objects

TEST_F(ArchiveTest, SharedObjectIsWrittenOnceAndRepeatedClassByIndex)
{
    CArcTestPoint point(7, -1);
    CArcTestNode second("n2", &point, nullptr);
    CArcTestNode root("root", &point, &second);

    const Bytes bytes = Stored([&](CArchive& ar) { ar << &root; });
    // A new class is written as 0xFFFF, schema, name length and name. Classes and objects draw
    // their indexes from one sequence starting at 1, with 0 kept for null. A later use of a class
    // is its index with the top bit set, 0x8001 for class 1; a later use of an object is the bare
    // index.
    const Bytes expected = Cat({
        B({0xFF, 0xFF, 0x02, 0x00, 0x0C, 0x00}), Text("CArcTestNode"),    // class 1, root 2
        B({0x04}), Text("root"),
        B({0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00}), Text("CArcTestPoint"),   // class 3, point 4
        B({0x07, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}),
        B({0x01, 0x80}),                                                   // class 1 again, second 5
        B({0x02}), Text("n2"),
        B({0x04, 0x00}),                                                   // point 4 again
        B({0x00, 0x00}),                                                   // null
    });
    EXPECT_EQ(bytes, expected);

    Load(bytes, [](CArchive& ar) {
        CArcTestNode* back = nullptr;
        ar >> back;
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_name, "root");
        auto* backSecond = dynamic_cast<CArcTestNode*>(back->m_pSecond);
        auto* backPoint = dynamic_cast<CArcTestPoint*>(back->m_pFirst);
        ASSERT_NE(backSecond, nullptr);
        ASSERT_NE(backPoint, nullptr);
        EXPECT_EQ(backSecond->m_name, "n2");
        EXPECT_EQ(backSecond->m_pFirst, backPoint);
        EXPECT_EQ(backSecond->m_pSecond, nullptr);
        EXPECT_EQ(backPoint->m_x, 7);
        EXPECT_EQ(backPoint->m_y, -1);
    });
    // Three locals and three loaded objects. A point loaded once per reference instead of shared
    // would make it seven.
    EXPECT_EQ(LiveObjects().size(), 3u + 3u);
}

TEST_F(ArchiveTest, ObjectMayReferToItself)
{
    CArcTestNode loop("s", nullptr, nullptr);
    loop.m_pFirst = &loop;
    const Bytes bytes = Stored([&](CArchive& ar) { ar << &loop; });
    // The class takes index 1 and the object 2, so after the name "s" the first pointer is written
    // as 2 and the second as null. This needs the object to be numbered before its contents are
    // handled, both storing and loading; otherwise the reference would recurse or point at
    // nothing.
    EXPECT_EQ(bytes, Cat({B({0xFF, 0xFF, 0x02, 0x00, 0x0C, 0x00}), Text("CArcTestNode"), B({0x01, 0x73}),
                          B({0x02, 0x00, 0x00, 0x00})}));
    Load(bytes, [](CArchive& ar) {
        CObject* back = nullptr;
        ar >> back;
        ASSERT_TRUE(back && back->IsKindOf(RUNTIME_CLASS(CArcTestNode)));
        EXPECT_EQ(static_cast<CArcTestNode*>(back)->m_pFirst, back);
    });
}

TEST_F(ArchiveTest, IndexesFrom0x7FFFOnAreEscaped)
{
    // Class 1 and points 2..0x7FFF fill the short indexes.
    std::vector<std::unique_ptr<CArcTestPoint>> points;
    // Point i gets index i + 2, so the last one, i = 0x7FFD, gets 0x7FFF, the first index that no
    // longer fits the short form.
    for (int i = 0; i < 0x7FFE; ++i) points.push_back(std::make_unique<CArcTestPoint>(i, 0));
    CArcTestNode first("", nullptr, nullptr);
    CArcTestNode second("", nullptr, nullptr);

    const Bytes bytes = Stored([&](CArchive& ar) {
        for (auto& point : points) ar << point.get();
        ar << points.back().get() << points.front().get() << &first << &second;
    });
    // The word 0x7FFF announces a DWORD index. In that form the class mark moves to the top bit of
    // the DWORD, so class 0x8000 is written as 0x80008000. Each node body is five zero bytes: an
    // empty name and two null pointers.
    const Bytes tail = Cat({
        B({0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x00}),                          // object 0x7FFF
        B({0x02, 0x00}),                                                   // object 2
        B({0xFF, 0xFF, 0x02, 0x00, 0x0C, 0x00}), Text("CArcTestNode"),    // class 0x8000, first 0x8001
        B({0x00, 0x00, 0x00, 0x00, 0x00}),
        B({0xFF, 0x7F, 0x00, 0x80, 0x00, 0x80}),                          // class 0x8000, second 0x8002
        B({0x00, 0x00, 0x00, 0x00, 0x00}),
    });
    // Without this, a stream that came out too short would put the iterator arithmetic below
    // before its beginning.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - std::ptrdiff_t(tail.size()), bytes.end()), tail);

    Load(bytes, [](CArchive& ar) {
        std::vector<CArcTestPoint*> back(0x7FFE);
        for (auto& point : back) ar >> point;
        CArcTestPoint* last = nullptr;
        CArcTestPoint* front = nullptr;
        CArcTestNode* node1 = nullptr;
        CArcTestNode* node2 = nullptr;
        ar >> last >> front >> node1 >> node2;
        EXPECT_EQ(last, back.back());
        EXPECT_EQ(front, back.front());
        EXPECT_EQ(back.back()->m_x, 0x7FFD);
        ASSERT_NE(node1, nullptr);
        ASSERT_NE(node2, nullptr);
        EXPECT_NE(node1, node2);
    });
}

TEST_F(ArchiveTest, VersionableClassReadsOlderSchemas)
{
    // Spelled out by hand because the class now stores schema 2 only.
    const Bytes schema1 = Cat({B({0xFF, 0xFF, 0x01, 0x00, 0x11, 0x00}), Text("CArcTestVersioned"),
                               B({0x05, 0x00, 0x00, 0x00})});
    Load(schema1, [](CArchive& ar) {
        CArcTestVersioned* back = nullptr;
        ar >> back;
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_loadedSchema, 1u);
        EXPECT_EQ(back->m_base, 5);
        EXPECT_EQ(back->m_extra, -1);
        // The schema is known only while an object's contents are being read; outside of that the
        // answer is -1.
        EXPECT_EQ(ar.GetObjectSchema(), UINT(-1));
    });

    CArcTestVersioned current;
    current.m_base = 1;
    current.m_extra = 2;
    const Bytes stored = Stored([&](CArchive& ar) { ar << &current; });
    // New-class mark, schema 2 without the versionable flag, and the name length 17.
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 6), B({0xFF, 0xFF, 0x02, 0x00, 0x11, 0x00}));
    Load(stored, [](CArchive& ar) {
        CArcTestVersioned* back = nullptr;
        ar >> back;
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_loadedSchema, 2u);
        EXPECT_EQ(back->m_extra, 2);
    });
}

TEST_F(ArchiveTest, SerializeClassWritesAClassOnceAndChecksItOnLoad)
{
    const Bytes bytes = Stored([](CArchive& ar) {
        ar.SerializeClass(RUNTIME_CLASS(CArcTestPoint));
        ar.SerializeClass(RUNTIME_CLASS(CArcTestPoint));
    });
    EXPECT_EQ(bytes, Cat({B({0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00}), Text("CArcTestPoint"), B({0x01, 0x80})}));

    Load(bytes, [](CArchive& ar) {
        ar.SerializeClass(RUNTIME_CLASS(CArcTestPoint));
        EXPECT_EQ(ar.GetObjectSchema(), 1u);
        UINT schema = 0;
        // Asking for CObject accepts a class derived from it and returns the one actually found.
        // The stream holds just an index here, so the schema must have been remembered from the
        // first, full record.
        EXPECT_EQ(ar.ReadClass(RUNTIME_CLASS(CObject), &schema), RUNTIME_CLASS(CArcTestPoint));
        EXPECT_EQ(schema, 1u);
    });
    EXPECT_EQ(LoadFailure(bytes, [](CArchive& ar) { ar.SerializeClass(RUNTIME_CLASS(CArcTestNode)); }),
              CArchiveException::badClass);
}

TEST_F(ArchiveTest, OnlySerializableClassesAreStored)
{
    CArcTestCreatable creatable;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // Both routes must refuse: storing an object, and writing its class alone.
    for (const Action& write : {Action([&](CArchive& a) { a << &creatable; }),
                                Action([](CArchive& a) { a.WriteClass(RUNTIME_CLASS(CArcTestCreatable)); })}) {
        try {
            write(ar);
            ADD_FAILURE() << "stored";
        } catch (CArchiveException* e) {
            EXPECT_EQ(e->m_cause, CArchiveException::badClass);
            e->Delete();
        }
    }
    // Closing sends buffered bytes to the file. Only after that does a length of 0 show that the
    // refusals came before anything was written.
    ar.Close();
    EXPECT_EQ(file.GetLength(), 0u);
}

// ---- malformed and truncated input

TEST_F(ArchiveTest, MalformedInputRaisesTheMatchingCause)
{
    // A null class accepts an object of any class, so the failure comes from the bytes rather than
    // from a mismatch with the request.
    const Action readObject = [](CArchive& ar) { ar.ReadObject(nullptr); };
    const Action readTwoObjects = [](CArchive& ar) {
        ar.ReadObject(nullptr);
        ar.ReadObject(nullptr);
    };
    const Action readPoint = [](CArchive& ar) { ar.ReadObject(RUNTIME_CLASS(CArcTestPoint)); };
    const Action readClass = [](CArchive& ar) { ar.SerializeClass(RUNTIME_CLASS(CObject)); };
    const Action readString = [](CArchive& ar) {
        CString text;
        ar >> text;
    };
    const Action readStrings = [](CArchive& ar) {
        CStringArray texts;
        texts.Serialize(ar);
    };
    // A valid record that fills index 1 with a class and index 2 with an object. The cases built
    // on it then use 0x8002 to name the object as a class and 0x0001 to name the class as an
    // object.
    const Bytes point = Cat({B({0xFF, 0xFF, 0x01, 0x00, 0x0D, 0x00}), Text("CArcTestPoint"), Bytes(8, 0)});

    struct Case {
        const char* name;
        Bytes bytes;
        Action read;
        int cause;
    };
    // In the NUL case the stated length, 14, takes in the zero byte: compared as a C string the
    // name would match CArcTestPoint, so the full length has to count. The 0xFFFF schema in the
    // two uncreatable cases belongs to classes declared without one.
    const Case cases[] = {
        {"unknown class", Cat({B({0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00}), Text("CNone")}), readObject,
         CArchiveException::badClass},
        {"class name with a NUL", Cat({B({0xFF, 0xFF, 0x01, 0x00, 0x0E, 0x00}), Text("CArcTestPoint"), B({0})}),
         readObject, CArchiveException::badClass},
        {"schema the class lacks", Cat({B({0xFF, 0xFF, 0x07, 0x00, 0x0D, 0x00}), Text("CArcTestPoint")}),
         readObject, CArchiveException::badSchema},
        {"class that cannot be created",
         Cat({B({0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00}), Text("CArcTestDynamic")}), readObject,
         CArchiveException::badClass},
        {"creatable class that is not serialisable",
         Cat({B({0xFF, 0xFF, 0xFF, 0xFF, 0x11, 0x00}), Text("CArcTestCreatable")}), readObject,
         CArchiveException::badClass},
        {"object of another class than asked", Cat({B({0xFF, 0xFF, 0x02, 0x00, 0x0C, 0x00}), Text("CArcTestNode")}),
         readPoint, CArchiveException::badClass},
        {"reference to an object not read", B({0x05, 0x00}), readObject, CArchiveException::badIndex},
        {"escaped reference past the map", B({0xFF, 0x7F, 0x05, 0x00, 0x00, 0x00}), readObject,
         CArchiveException::badIndex},
        {"class index 0", B({0x00, 0x80}), readObject, CArchiveException::badIndex},
        {"class index past the map", B({0x01, 0x80}), readObject, CArchiveException::badIndex},
        {"class index naming an object", Cat({point, B({0x02, 0x80})}), readTwoObjects,
         CArchiveException::badIndex},
        {"object index naming a class", Cat({point, B({0x01, 0x00})}), readTwoObjects,
         CArchiveException::badIndex},
        {"object reference where a class belongs", B({0x02, 0x00}), readClass, CArchiveException::badIndex},
        {"UTF-16 string", B({0xFF, 0xFE, 0xFF, 0x01, 0x41, 0x00}), readString,
         CArchiveException::genericException},
        {"string longer than the data", B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x61}), readString,
         CArchiveException::endOfFile},
        {"count with no strings behind it", B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), readStrings,
         CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadFailure(c.bytes, c.read), c.cause);
    }
}

TEST_F(ArchiveTest, EveryTruncationRaisesEndOfFile)
{
    CArcTestPoint point(1, 2);
    CArcTestNode second("二", &point, nullptr);
    // 600 characters outgrow the 128-byte buffer used below and need the word prefix, so cuts also
    // fall inside an escaped length and between buffer fills.
    CArcTestNode root(CString(600, 'r').c_str(), &second, &point);
    CArcTestVersioned versioned;
    CStringArray names;
    names.Add("x");
    names.Add("敷地");
    const Action write = [&](CArchive& ar) {
        ar << 42 << 2.5 << CString("abc");
        // This count takes the six-byte form, so some cuts separate the escape from its DWORD.
        ar.WriteCount(0xFFFF);
        names.Serialize(ar);
        ar << &root << &versioned << &second;
    };
    const Action read = [](CArchive& ar) {
        int i;
        double d;
        CString s;
        ar >> i >> d >> s;
        EXPECT_EQ(ar.ReadCount(), 0xFFFFu);
        CStringArray texts;
        texts.Serialize(ar);
        CObject* objects[3];
        ar >> objects[0] >> objects[1] >> objects[2];
    };
    const Bytes bytes = Stored(write);
    // The uncut bytes must load first, or the failures in the loop would not be due to the cuts.
    ASSERT_EQ(LoadFailure(bytes, read, 128), -1);

    // Runs from no bytes at all to one byte short. That last cut fails only if the reader uses the
    // stream to its very end. Objects from the failed loads pile up until TearDown.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(LoadFailure(Bytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(length)), read, 128),
                  CArchiveException::endOfFile);
    }
}

// ---- modes and buffering

TEST(ArchiveModes, WrongDirectionIsRefused)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    BYTE b = 0;
    try {
        storing >> b;
        ADD_FAILURE() << "read from a storing archive";
    } catch (CArchiveException* e) {
        // The cause names what the archive can do, not what was tried: reading from a storing
        // archive gives writeOnly, and writing to a loading one readOnly.
        EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
        e->Delete();
    }
    EXPECT_EQ(LoadFailure(Bytes(), [](CArchive& ar) { ar << BYTE(1); }), CArchiveException::readOnly);
}

TEST(ArchiveBuffering, ReadReturnsTheCountActuallyRead)
{
    Load(B({1, 2, 3, 4, 5}), [](CArchive& ar) {
        BYTE buffer[8] = {};
        EXPECT_EQ(ar.Read(buffer, 2), 2u);
        // Three of the eight bytes asked for are left. Unlike the >> operators, Read reports a
        // short count instead of throwing, and then 0 at the end.
        EXPECT_EQ(ar.Read(buffer, 8), 3u);
        EXPECT_EQ(buffer[2], 5);
        EXPECT_EQ(ar.Read(buffer, 8), 0u);
    });
}

TEST(ArchiveBuffering, RawBlocksCrossTheBuffer)
{
    Bytes block(1000);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = BYTE(i * 7);
    const Bytes bytes = Stored([&](CArchive& ar) {
        // One byte in front shifts the blocks off the buffer's boundaries. The 300 and 700 byte
        // writes are both larger than the 128-byte buffer, and the reads further down split the
        // data elsewhere, at 10.
        ar << BYTE(0xEE);
        ar.Write(block.data(), 300);
        ar.Write(block.data() + 300, 700);
    }, 128);
    ASSERT_EQ(bytes.size(), 1001u);
    EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.end()), block);
    Load(bytes, [&](CArchive& ar) {
        BYTE first = 0;
        ar >> first;
        Bytes back(1000);
        EXPECT_EQ(ar.Read(back.data(), 10), 10u);
        EXPECT_EQ(ar.Read(back.data() + 10, 990), 990u);
        EXPECT_EQ(back, block);
    }, 128);
}

TEST(ArchiveBuffering, FlushLetsTheCallerWorkOnTheFile)
{
    // A length patched in after the data it measures.
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << int(0) << CString("abc");
    // Until this call the bytes may sit in the archive's buffer, and the file's position would not
    // count them. Afterwards it is 8: four for the int, one for the prefix, three for the text.
    ar.Flush();
    const ULONGLONG end = file.GetPosition();
    file.Seek(0, CFile::begin);
    const BYTE length[4] = {BYTE(end), 0, 0, 0};
    file.Write(length, 4);
    // The patch leaves the file at offset 4, so without this the 9 would overwrite the string's
    // length byte.
    file.SeekToEnd();
    ar << BYTE(9);
    ar.Close();
    EXPECT_EQ(file.GetLength(), 9u);
    BYTE bytes[9];
    file.SeekToBegin();
    file.Read(bytes, 9);
    EXPECT_EQ(Bytes(bytes, bytes + 9), B({0x08, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63, 0x09}));

    // Loading: the file is put back where the archive has read to.
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    int value = 0;
    in >> value;
    // The archive may have read ahead into its buffer, so the file can stand past the int until
    // this call moves it back to 4.
    in.Flush();
    EXPECT_EQ(file.GetPosition(), 4u);
}

// ---- over a file on disk

class ArchiveOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char folder[] = "/tmp/kiravel-archive-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override
    {
        fs::remove_all(m_folder);
        while (!LiveObjects().empty()) delete *LiveObjects().begin();
    }
    fs::path m_folder;
};

TEST_F(ArchiveOnDisk, RoundTripsThroughCFile)
{
    const std::string path = (m_folder / "data.bin").string();
    CArcTestPoint point(3, 4);
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << CString(5000, 'z') << &point << &point;
        // The archive is closed before the file, because its buffered bytes still have to be
        // written through it.
        ar.Close();
        file.Close();
    }
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CString text;
    CArcTestPoint* first = nullptr;
    CArcTestPoint* again = nullptr;
    ar >> text >> first >> again;
    EXPECT_EQ(text, CString(5000, 'z'));
    ASSERT_NE(first, nullptr);
    // The point was stored twice, the second time as a reference, so both reads must give the same
    // object.
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->m_y, 4);
}

TEST_F(ArchiveOnDisk, HugeStringLengthFailsWithoutReadingOn)
{
    const std::string path = (m_folder / "short.bin").string();
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        // The byte and word escapes lead to the DWORD 0x40000000, with only two characters behind
        // it.
        const BYTE bytes[] = {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 0x61, 0x62};   // 1 GiB claimed
        file.Write(bytes, sizeof bytes);
    }
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CString text;
    try {
        ar >> text;
        ADD_FAILURE() << "no exception";
    } catch (CArchiveException* e) {
        // The expected result is an archive error, not a failed allocation of the claimed size,
        // which would pass this handler by. It also carries the path of the file.
        EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
        EXPECT_EQ(e->m_strFileName, path);
        e->Delete();
    }
}

}  // namespace

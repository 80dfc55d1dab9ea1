// Attributes on every holder, face markers and colour names.
#include <cstring>
#include <string>

#include "KitFixture.h"

namespace {

// Each test starts with a new box, the number of its first shell and cleared access codes, so the
// codes it reads come from its own calls.
class AttributeTest : public KitTest {
protected:
    int body = 0;
    int shell = 0;

    void SetUp() override
    {
        KitTest::SetUp();
        body = makeBox();
        shell = shellsOf(body).front();
        rbClrAccess(0, 0, 0);
    }

    std::string text(int number, int entity, int kind, const char* name)
    {
        // The buffer is filled with zeros, so a value stored without its terminator still reads as
        // a string if it is shorter than the buffer. The marker text keeps a missing attribute
        // apart from an empty value.
        char buffer[256] = {};
        const int length = atGet(number, entity, kind, name, sizeof buffer, buffer);
        return length < 0 ? std::string("<missing>") : std::string(buffer);
    }
};

// One row of the holder table: the label for failure messages, the kind word of the attribute
// calls and the entity within the body, 0 where the kind needs none.
struct Holder {
    const char* what;
    int kind;
    int entity;
};

}  // namespace

TEST_F(AttributeTest, EveryHolderKeepsItsOwnValues)
{
    const int frame = rbFCurrent();
    const Holder holders[] = {
        {"model", 0, 0}, {"frame", 1, 0}, {"body", 2, 0}, {"loop of the shell", 3, shell}, {"edge", 4, 5},
        {"vertex", 5, 2},
    };
    // All holders are written under the same attribute name before any is read. If two of them
    // shared storage, the later write would show up as the wrong text in the second loop. The size
    // counts the terminating zero.
    for (const Holder& h : holders) {
        const int number = h.kind == 1 ? frame : h.kind == 0 ? 0 : body;
        const std::string value = std::string("name of ") + h.what;
        EXPECT_EQ(atSet(number, h.entity, h.kind, "NAME", static_cast<int>(value.size()) + 1, value.c_str()), 1)
            << h.what;
    }
    for (const Holder& h : holders) {
        const int number = h.kind == 1 ? frame : h.kind == 0 ? 0 : body;
        EXPECT_EQ(text(number, h.entity, h.kind, "NAME"), std::string("name of ") + h.what);
        EXPECT_EQ(atIsName(number, h.entity, h.kind, "NAME"), 1) << h.what;
        EXPECT_EQ(atFIsName(number, h.entity, h.kind, "NAME"), 0) << "the second name space is separate";
    }
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(AttributeTest, WritesFlagAttributesOnlyAndKeepStrongerCodes)
{
    atSet(body, 0, 2, "BDNAME", 6, "stone");
    atSet(body, shell, 3, "SHNAME", 4, "top");
    atSet(body, 7, 4, "EDNAME", 2, "e");
    EXPECT_EQ(rbBExtAccess(body), 3);
    EXPECT_EQ(rbLAccess(body, shell), 3);
    EXPECT_EQ(rbEAccess(body, 7), 3);
    // The control case: a loop that was not written keeps code 0. The choice between 1 and 2
    // avoids the number that was written.
    EXPECT_EQ(rbLAccess(body, shell == 1 ? 2 : 1), 0);

    // A geometric change outranks an attribute change and is not lowered by a later one.
    double v[3] = {1, 0, 0};
    prMove(body, shell, v);
    atSet(body, shell, 3, "SHNAME", 4, "top");
    EXPECT_EQ(rbBExtAccess(body), 4);
    EXPECT_EQ(rbLAccess(body, shell), 4);
}

// Setting the value a holder has already notes no change; any other value, a shorter one too, is a change.
TEST_F(AttributeTest, SettingTheValueAHolderHasIsNoChange)
{
    // The rows run the same steps over a body, a loop and an edge, the last through the second
    // name space. The body query takes one argument, so a lambda gives it the signature of the
    // other two.
    const struct {
        const char* what;
        int entity, kind;
        int (*set)(int, int, int, const char*, int, const void*);
        int (*access)(int, int);
    } holders[] = {
        {"body value", 0, 2, atSet, [](int b, int) { return rbBExtAccess(b); }},
        {"loop value", shell, 3, atSet, rbLAccess},
        {"edge flag", 7, 4, atFSet, rbEAccess},
    };
    for (const auto& h : holders) {
        SCOPED_TRACE(h.what);
        ASSERT_EQ(h.set(body, h.entity, h.kind, "NAME", 3, "top"), 1);
        // The first write is a real change; its code must be cleared, or the repeated write could
        // not be seen to leave 0.
        rbClrAccess(0, 0, 0);
        EXPECT_EQ(h.set(body, h.entity, h.kind, "NAME", 3, "top"), 1);
        EXPECT_EQ(h.access(body, h.entity), 0);
        // Starting at -1 shows that the call really wrote the count, since an untouched variable
        // would not equal 0.
        int noted = -1;
        db_Free(rbMNotedBodies(&noted));
        EXPECT_EQ(noted, 0);
        // Size 2 stores only the first two bytes of the same text, so the length alone makes this
        // a change.
        EXPECT_EQ(h.set(body, h.entity, h.kind, "NAME", 2, "top"), 1);
        EXPECT_EQ(h.access(body, h.entity), 3);
    }
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(AttributeTest, ValuesAreBytesOfTheGivenSize)
{
    const unsigned char bytes[5] = {0, 1, 0, 255, 7};
    ASSERT_EQ(atSet(body, 0, 2, "P_MATRIX", 5, bytes), 1) << "names of eight characters are kept whole";
    // The nines reveal how far the copy goes: with room for 3 of the 5 stored bytes, read[3] must
    // still be 9.
    unsigned char read[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_EQ(atGet(body, 0, 2, "P_MATRIX", 3, read), 5) << "the stored length, though fewer bytes are copied";
    EXPECT_EQ(std::memcmp(read, bytes, 3), 0);
    EXPECT_EQ(read[3], 9);
    // A name one character shorter must not match, so names are compared whole and not by their
    // beginning.
    EXPECT_EQ(atIsName(body, 0, 2, "P_MATRI"), 0);
    EXPECT_EQ(atIsName(body, 1, 2, "P_MATRIX"), 1) << "the entity word of a body holder is ignored";
    // One byte replaces five. Reading with room for 8 then returns 1, so no length or tail of the
    // old value remains.
    ASSERT_EQ(atSet(body, 0, 2, "P_MATRIX", 1, bytes + 4), 1);
    EXPECT_EQ(atGet(body, 0, 2, "P_MATRIX", 8, read), 1) << "a second write replaces the value";
}

TEST_F(AttributeTest, DeletingAMissingAttributeSucceeds)
{
    // The value contains zero bytes, so its extent comes from the size 4 and not from a
    // terminator.
    atSet(body, shell, 3, "LAYER", 4, "\x02\0\0\0");
    EXPECT_EQ(atDelete(body, shell, 3, "LAYER"), 1);
    EXPECT_EQ(atIsName(body, shell, 3, "LAYER"), 0);
    // This name was not set here; deleting it still returns 1 and leaves no error code.
    EXPECT_EQ(atDelete(body, shell, 3, "SHLAYER"), 1);
    EXPECT_EQ(dbErrCode, 0);
}

TEST_F(AttributeTest, FaceMarkersSurviveADivisionOfTheFace)
{
    const int marker = atMGenId();
    EXPECT_GT(atMGenId(), marker);
    // The top face (z = 10) is cut in two by a thin slot; both pieces keep the marker.
    int top = 0;
    // The top face is found by the height of its centre, so the test does not depend on how the
    // box numbers its loops.
    for (int loop = 1; loop <= 6; ++loop) {
        double c[3];
        raLCenter(body, loop, c);
        if (c[2] > 9.9)
            top = loop;
    }
    ASSERT_GT(top, 0);
    ASSERT_EQ(atMSet(body, top, 3, marker, 4, 1), 1);
    // Marker and attribute are both set before the cut, so the pieces can have them only from the
    // face that was divided.
    atSet(body, top, 3, "MAT", 4, "\x05\0\0\0");

    const int tool = makeBody();
    double corner[3] = {0, 0, 8};
    gmGenBlock(corner, 20, 1, 5);
    int* result = nullptr;
    int count = 0;
    nsShellBoolean(body, shell, tool, shellsOf(tool).front(), 2, 1, &result, &count);
    db_Free(result);
    ASSERT_EQ(dbErrCode, 0);

    int marked = 0, withMaterial = 0;
    // Numbers up to rbBLoopNumber may include loops that are no longer live, so other states are
    // skipped. The sums must be exactly 2: a smaller one means a piece lost its data, a larger one
    // that it spread to other faces.
    for (int loop = 1; loop <= rbBLoopNumber(body); ++loop) {
        if (rbLStatus(body, loop) != 1)
            continue;
        marked += atMIsId(body, loop, marker);
        withMaterial += atIsName(body, loop, 3, "MAT");
    }
    EXPECT_EQ(marked, 2);
    EXPECT_EQ(withMaterial, 2);
}

TEST_F(AttributeTest, ColourNamesAndTheModelsTable)
{
    ColorRec red{};
    std::strcpy(red.name, "Red");
    red.diffuse[0] = 1.0;
    red.one = 1;
    EXPECT_EQ(enRegColor(&red), 0);
    EXPECT_EQ(enSetBodyColor(body, &red), 0);
    // The body is coloured by record and the loop by name, which works because the colour was
    // registered first.
    EXPECT_EQ(enSetLoopColor(body, 2, "Red"), 0);

    char name[16];
    EXPECT_EQ(enGetBodyColor(body, name), 0);
    EXPECT_STREQ(name, "Red");
    EXPECT_EQ(enGetLoopColor(body, 2, name), 0);
    // The body has a colour, but the query for loop 3 does not fall back on it. The failure shows
    // only in the return value, as dbErrCode is still 0 below.
    EXPECT_NE(enGetLoopColor(body, 3, name), 0) << "a loop without a colour";
    ColorRec read{};
    EXPECT_EQ(enGetNameColor("Red", &read), 0);
    EXPECT_EQ(read.diffuse[0], 1.0);
    EXPECT_EQ(dbErrCode, 0);

    int second = 0, unused = 0;
    prCreModel(&second, &unused, nullptr, nullptr);
    // The copy is made while the first model is still current, since rbMCurrent() names the
    // source. Pushing the second model then makes the name lookup use its own table, and the pop
    // restores the first.
    enCopyColor(rbMCurrent(), second);
    prPushModel(second);
    EXPECT_EQ(enGetNameColor("Red", &read), 0);
    prPopModel();
}

TEST_F(AttributeTest, BodyCreatedCallbackNamesNewBodies)
{
    // The variable is static so that the lambda needs no capture; only a lambda without captures
    // converts to the plain function pointer that the unary plus asks for.
    static int seen = 0;
    auto named = [](int entity, int, int level) -> int {
        seen = entity;
        return atSet(entity, 0, level, "BDNAME", 4, "new");
    };
    atFuncSet(reinterpret_cast<void*>(+named), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
              nullptr, nullptr);
    int created = 0;
    prCreBody(&created, 0);
    EXPECT_EQ(seen, created);
    EXPECT_EQ(text(created, 0, 2, "BDNAME"), "new");
    // The callback is taken out again, so bodies created later do not run it.
    atFuncSet(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

/*
 * Checks how colours, materials and line attributes are compared, copied, stored and applied to
 * GDI and OpenGL. An attribute holds a material and the material holds a colour, and storing or
 * applying the attribute takes the inner objects along. For GDI an attribute remembers the pen and
 * brush it replaced, so SelectGdi has to be followed by RestoreGdi on the same context. For OpenGL
 * nothing is put back: the tests preset some state, apply the object and query what the offscreen
 * context now holds.
 */
#include "Archive.h"
#include "Lib/Attribute.h"
#include "Lib/Color.h"
#include "Gdi.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "Lib/Material.h"
#include "MemFile.h"
#include "OffscreenContext.h"
#include "testing/ArchiveBytes.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

void Append(Bytes& bytes, const void* value, std::size_t size)
{
    const BYTE* first = static_cast<const BYTE*>(value);
    bytes.insert(bytes.end(), first, first + size);
}

void AppendFloats(Bytes& bytes, std::initializer_list<float> values)
{
    for (float value : values)
        Append(bytes, &value, sizeof value);
}

void AppendInt(Bytes& bytes, int value)
{
    Append(bytes, &value, sizeof value);
}

// A single length byte is the archive's form for short strings, so the text must stay below 255
// characters.
void AppendShortString(Bytes& bytes, const char* text)
{
    bytes.push_back(BYTE(std::strlen(text)));
    Append(bytes, text, std::strlen(text));
}

CColor Rgba(float r, float g, float b, float a)
{
    return CColor(r, g, b, a);
}

// glGetFloatv writes as many values as the state has, whatever count the caller wants. The buffer
// therefore has room for a 16-value matrix and is cut down afterwards; the -1 fill makes unwritten
// entries stand out.
std::vector<float> GetFloats(GLenum name, int count)
{
    std::vector<float> values(16, -1.0f);
    glGetFloatv(name, values.data());
    values.resize(std::size_t(count));
    return values;
}

// Four values are the most a material query returns.
std::vector<float> GetMaterial(GLenum face, GLenum name, int count)
{
    std::vector<float> values(4, -1.0f);
    glGetMaterialfv(face, name, values.data());
    values.resize(std::size_t(count));
    return values;
}

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A memory DC with a green pen and blue brush selected, which the tests restore to.
class GdiTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // context, the pen and the brush.
        ASSERT_TRUE(m_dc.CreateMemoryDC(16, 16));
        ASSERT_TRUE(m_pen.CreatePen(PS_SOLID, 0, kGreen));
        ASSERT_TRUE(m_brush.CreateSolidBrush(kBlue));
        m_dc.SelectObject(&m_pen);
        m_dc.SelectObject(&m_brush);
    }

    // The outline and inside colours of a rectangle drawn with the selected pen and brush.
    std::pair<COLORREF, COLORREF> DrawnColours()
    {
        // The pixel (2, 5) lies on the left edge, drawn by the pen, and (5, 5) inside, filled by
        // the brush.
        m_dc.Rectangle(2, 2, 10, 10);
        return {m_dc.GetPixel(2, 5), m_dc.GetPixel(5, 5)};
    }

    // The pen and brush selected now, found by selecting others and putting them back.
    std::pair<CPen*, CBrush*> Selected()
    {
        CPen probePen;
        probePen.CreatePen(PS_SOLID, 0, 0);
        CBrush probeBrush;
        probeBrush.CreateSolidBrush(0);
        CPen* pen = m_dc.SelectObject(&probePen);
        CBrush* brush = m_dc.SelectObject(&probeBrush);
        // The probes are destroyed when this function returns, so they must not stay selected.
        // Putting the found objects back also lets a test look without disturbing what an
        // attribute has selected.
        m_dc.SelectObject(pen);
        m_dc.SelectObject(brush);
        return {pen, brush};
    }

    CDC m_dc;
    CPen m_pen;
    CBrush m_brush;
};

class GLTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_context.IsValid()); }
    // Each test gets a new fixture and with it a new context, so GL state does not pass from one
    // test to the next.
    COffscreenContext m_context{16, 16};
};

} // namespace

TEST(Color, RunTimeClassesAreSerialAtSchemaZero)
{
    for (CRuntimeClass* runtimeClass : {RUNTIME_CLASS(CColor), RUNTIME_CLASS(CMaterial), RUNTIME_CLASS(CAttribute)}) {
        EXPECT_EQ(runtimeClass->m_wSchema, 0u) << runtimeClass->m_lpszClassName;
        // The object is made from its run-time class alone, as an archive does when it loads one.
        // The caller owns it, hence the unique_ptr.
        std::unique_ptr<CObject> object(runtimeClass->CreateObject());
        ASSERT_NE(object, nullptr) << runtimeClass->m_lpszClassName;
        EXPECT_EQ(object->GetRuntimeClass(), runtimeClass);
        EXPECT_TRUE(object->IsSerializable());
    }
}

TEST(Color, MakersFillTheChannels)
{
    CColor fromDoubles;
    fromDoubles.FromDoubles(0.1, 0.2, 1.5, -0.25);
    EXPECT_EQ(fromDoubles.r, 0.1f);
    EXPECT_EQ(fromDoubles.g, 0.2f);
    EXPECT_EQ(fromDoubles.b, 1.5f);   // not clamped
    EXPECT_EQ(fromDoubles.a, -0.25f);

    CColor fromBytes;
    fromBytes.FromBytes(255, 0, 51, 128);
    // The factor is 1/255 rounded to a float. The checks are exact, so the expected values repeat
    // the same multiplication.
    EXPECT_EQ(fromBytes.r, 255 * 0.003921569f);
    EXPECT_EQ(fromBytes.g, 0.0f);
    EXPECT_EQ(fromBytes.b, 51 * 0.003921569f);
    EXPECT_EQ(fromBytes.a, 128 * 0.003921569f);

    // Alpha starts at 0.5 to show that FromColorRef sets it to 1, as a COLORREF carries no alpha.
    CColor fromRef(0.0f, 0.0f, 0.0f, 0.5f);
    fromRef.FromColorRef(RGB(0, 255, 0) | 0xFF000000u);   // the top byte is not a channel
    EXPECT_EQ(fromRef.a, 1.0f);
    EXPECT_EQ(fromRef.ToColorRef(), RGB(0, 255, 0));
}

TEST(Color, ChannelIndexOutsideZeroToTwoMeansAlpha)
{
    // An index such as 4 or -1 is not refused: reading gives alpha, and writing through the
    // pointer from Channel changes alpha.
    struct Case {
        int index;
        float expected;
    } cases[] = {{0, 0.1f}, {1, 0.2f}, {2, 0.3f}, {3, 0.4f}, {4, 0.4f}, {-1, 0.4f}};
    for (const Case& c : cases) {
        CColor color = Rgba(0.1f, 0.2f, 0.3f, 0.4f);
        EXPECT_EQ(color.GetChannel(c.index), c.expected) << c.index;
        *color.Channel(c.index) = 9.0f;
        EXPECT_EQ(color.GetChannel(c.index), 9.0f) << c.index;
    }
}

TEST(Color, ScaledLeavesAlpha)
{
    const CColor scaled = Rgba(0.5f, 1.0f, 0.25f, 0.8f).Scaled(0.4f);
    EXPECT_FLOAT_EQ(scaled.r, 0.2f);
    EXPECT_FLOAT_EQ(scaled.g, 0.4f);
    EXPECT_FLOAT_EQ(scaled.b, 0.1f);
    EXPECT_EQ(scaled.a, 0.8f);
}

TEST(Color, EqualWithinTheLengthTolerance)
{
    const double saved = dbEps;
    // Colours use the same global tolerance as lengths, channel by channel and with alpha
    // included. It is widened to 0.01 here, so 0.005 off is equal and 0.02 off is not, and it is
    // put back at the end.
    dbEps = 0.01;
    struct Case {
        int channel;
        float offset;
        int equal;
    } cases[] = {
        {0, 0.005f, 1}, {1, -0.009f, 1}, {2, 0.02f, 0}, {3, -0.02f, 0}, {3, 0.0f, 1},
    };
    for (const Case& c : cases) {
        const CColor base = Rgba(0.5f, 0.5f, 0.5f, 0.5f);
        CColor other = base;
        *other.Channel(c.channel) += c.offset;
        EXPECT_EQ(base.IsEqual(other), c.equal) << c.channel << " " << c.offset;
        EXPECT_EQ(base.IsDifferent(other), !c.equal) << c.channel << " " << c.offset;
    }
    dbEps = saved;
}

TEST(Color, StoredAsFourFloats)
{
    const CColor color = Rgba(0.25f, 0.5f, 0.75f, 1.0f);
    Bytes expected;
    AppendFloats(expected, {0.25f, 0.5f, 0.75f, 1.0f});
    // Serialize is not const because the same method also loads. The colour is a const object, so
    // storing must not write to it.
    const Bytes bytes = Stored([&](CArchive& ar) { const_cast<CColor&>(color).Serialize(ar); });
    EXPECT_EQ(bytes, expected);

    CColor loaded;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.ToColorRef(), color.ToColorRef());
    EXPECT_EQ(loaded.a, 1.0f);
}

TEST(Material, CopyAndEqualityIgnoreNothingButNumberAndName)
{
    CMaterial material;
    material.number = 7;
    material.name = "Granite";
    material.color = Rgba(0.1f, 0.2f, 0.3f, 1.0f);
    material.ambient = 0.3f;
    material.specular = 0.5f;
    material.shininess = 20.0f;
    material.transparency = 0.25f;

    CMaterial copy(material);
    EXPECT_EQ(copy.number, 7);
    EXPECT_EQ(copy.name, "Granite");
    EXPECT_EQ(copy.IsEqual(material), 1);

    // Number and name are copied, yet they take no part in the comparison.
    copy.number = 1;
    copy.name = "Other";
    EXPECT_EQ(copy.IsEqual(material), 1);

    // Pointers to members let one loop change each factor alone. A fresh copy in each round is
    // needed, or an earlier change would hide a factor that the comparison leaves out.
    float CMaterial::*factors[] = {&CMaterial::ambient,   &CMaterial::diffuse,   &CMaterial::specular,
                                   &CMaterial::emission,  &CMaterial::shininess, &CMaterial::transparency};
    for (float CMaterial::*factor : factors) {
        CMaterial changed;
        changed.Copy(material);
        changed.*factor += 0.01f;
        EXPECT_EQ(changed.IsEqual(material), 0);
    }
    CMaterial recoloured = material;
    recoloured.color.b = 0.4f;
    EXPECT_EQ(recoloured.IsEqual(material), 0);
}

TEST(Material, FromKitColorTakesTheLargestChannels)
{
    ColorRec record{};
    // A conversion that looked for a terminator would read past the field, so the length has to be
    // bounded by 16.
    std::memcpy(record.name, "Sixteen-char-nam", 16);   // fills the field without a NUL
    const double ambient[3] = {0.1, 0.3, 0.2};
    const double diffuse[3] = {0.5, 0.25, 0.75};
    const double specular[3] = {0.6, 0.4, 0.9};
    const double transparency[3] = {0.0, 0.5, 0.125};
    std::memcpy(record.ambient, ambient, sizeof ambient);
    std::memcpy(record.diffuse, diffuse, sizeof diffuse);
    std::memcpy(record.specular, specular, sizeof specular);
    std::memcpy(record.transparency, transparency, sizeof transparency);
    record.shininess = 0.5;

    CMaterial material;
    // These presets must not survive: the conversion sets diffuse to 1, emission to 0 and the
    // number to -1.
    material.number = 3;
    material.diffuse = 0.2f;
    material.emission = 0.7f;
    // The colour is the diffuse triple as it stands. Ambient, specular and transparency shrink to
    // their largest channel, for example max(0.1, 0.3, 0.2) = 0.3. Shininess 0.5 becomes 0.5 * 128
    // = 64, on the scale that OpenGL uses.
    material.FromKitColor(record);
    EXPECT_EQ(material.number, -1);
    EXPECT_EQ(material.name, "Sixteen-char-nam");
    EXPECT_EQ(material.color.r, 0.5f);
    EXPECT_EQ(material.color.g, 0.25f);
    EXPECT_EQ(material.color.b, 0.75f);
    EXPECT_EQ(material.color.a, 1.0f);
    EXPECT_EQ(material.ambient, 0.3f);
    EXPECT_EQ(material.diffuse, 1.0f);
    EXPECT_EQ(material.specular, 0.9f);
    EXPECT_EQ(material.emission, 0.0f);
    EXPECT_EQ(material.shininess, 64.0f);
    EXPECT_EQ(material.transparency, 0.5f);
}

TEST(Material, StoredFieldByFieldWithTheColourLast)
{
    CMaterial material;
    material.number = 12;
    material.color = Rgba(0.5f, 0.25f, 1.0f, 1.0f);
    material.specular = 0.5f;
    material.shininess = 32.0f;
    material.transparency = 0.75f;

    // The order is number, name, the six factors, then the colour: 4 + 9 + 40 = 53 bytes. 0.2 and
    // 1.0 are the defaults of ambient and diffuse.
    Bytes expected;
    AppendInt(expected, 12);
    AppendShortString(expected, "Un-named");
    AppendFloats(expected, {0.2f, 1.0f, 0.5f, 0.0f, 32.0f, 0.75f, 0.5f, 0.25f, 1.0f, 1.0f});
    const Bytes bytes = Stored([&](CArchive& ar) { material.Serialize(ar); });
    EXPECT_EQ(bytes, expected);

    CMaterial loaded;
    // A name unlike the default shows that loading replaces it.
    loaded.name = "Before";
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.number, 12);
    EXPECT_EQ(loaded.name, "Un-named");
    EXPECT_EQ(loaded.IsEqual(material), 1);
}

TEST(Attribute, CopyTakesEveryDrawnField)
{
    CAttribute attribute(Rgba(0.0f, 0.5f, 1.0f, 1.0f), 4, 6, 0);
    attribute.custom = 1;
    attribute.customWidth = 2.5f;
    attribute.customFactor = 3;
    attribute.customPattern = 0x0F0F;
    attribute.material.shininess = 10.0f;

    // Both ways of copying must carry the same fields. The remembered GDI objects are not among
    // them, as the fixture tests below show.
    CAttribute assigned;
    assigned.Copy(attribute);
    CAttribute constructed(attribute);
    for (const CAttribute* copy : {&assigned, &constructed}) {
        EXPECT_EQ(copy->lineStyle, 4);
        EXPECT_EQ(copy->lineWidth, 6);
        EXPECT_EQ(copy->isLine, 0);
        EXPECT_EQ(copy->custom, 1);
        EXPECT_EQ(copy->customWidth, 2.5f);
        EXPECT_EQ(copy->customFactor, 3);
        EXPECT_EQ(copy->customPattern, 0x0F0F);
        EXPECT_EQ(copy->material.IsEqual(attribute.material), 1);
    }
}

TEST_F(GdiTest, SelectGdiDrawsOutlineAndFillInTheMaterialColour)
{
    struct Case {
        CColor color;
        COLORREF drawn;
    };
    // A channel is scaled by 255, so 0.2 is drawn as 51. Alpha has no effect: half-transparent
    // black is drawn as plain black.
    const Case cases[] = {
        {Rgba(1.0f, 0.0f, 0.0f, 1.0f), RGB(255, 0, 0)},
        {Rgba(0.0f, 0.0f, 0.0f, 0.5f), RGB(0, 0, 0)},
        {Rgba(0.2f, 0.6f, 1.0f, 1.0f), RGB(51, 153, 255)},
    };
    for (const Case& c : cases) {
        CAttribute attribute(c.color, 4, 7, 1);   // the pen is solid and thin whatever the codes
        attribute.SelectGdi(&m_dc);
        EXPECT_EQ(DrawnColours(), std::make_pair(c.drawn, c.drawn)) << std::hex << c.drawn;
        // The line must be one pixel thick and without gaps, so rows 13 and 15 stay white. LineTo
        // leaves out its end point, which is why x = 15 is not checked.
        m_dc.MoveTo(0, 14);
        m_dc.LineTo(15, 14);
        for (int x = 0; x < 15; ++x) {
            EXPECT_EQ(m_dc.GetPixel(x, 13), RGB(255, 255, 255)) << x;
            EXPECT_EQ(m_dc.GetPixel(x, 14), c.drawn) << x;
            EXPECT_EQ(m_dc.GetPixel(x, 15), RGB(255, 255, 255)) << x;
        }
        attribute.RestoreGdi(&m_dc);
        // The next case expects white around its line, so this one is wiped out after its pen and
        // brush are gone from the context.
        m_dc.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    }
}

TEST_F(GdiTest, RestoreGdiSelectsThePreviousPenAndBrushBack)
{
    CAttribute attribute(Rgba(1.0f, 0.0f, 0.0f, 1.0f), 1, 1, 1);
    attribute.SelectGdi(&m_dc);
    // The attribute's own pen and brush remain in the context after this look.
    const auto cached = Selected();
    EXPECT_NE(cached.first, &m_pen);
    EXPECT_NE(cached.second, &m_brush);
    attribute.RestoreGdi(&m_dc);
    EXPECT_EQ(Selected(), std::make_pair(&m_pen, &m_brush));
    EXPECT_EQ(DrawnColours(), std::make_pair(kGreen, kBlue));

    // The cache is empty again: a restore does nothing, a new select selects afresh.
    attribute.RestoreGdi(&m_dc);
    EXPECT_EQ(Selected(), std::make_pair(&m_pen, &m_brush));
    attribute.SelectGdi(&m_dc);
    EXPECT_EQ(DrawnColours(), std::make_pair(RGB(255, 0, 0), RGB(255, 0, 0)));
    attribute.RestoreGdi(&m_dc);
}

TEST_F(GdiTest, SelectGdiWhileCachedSelectsNothingNew)
{
    CAttribute attribute(Rgba(1.0f, 0.0f, 0.0f, 1.0f), 1, 1, 1);
    attribute.SelectGdi(&m_dc);
    // Another pen is put in the context without the attribute knowing. The second SelectGdi finds
    // its cache filled and does nothing, so the outline is this pen's black and the fill is still
    // red, although the material is now cyan.
    CPen other;
    ASSERT_TRUE(other.CreatePen(PS_SOLID, 0, RGB(0, 0, 0)));
    CPen* cachedPen = m_dc.SelectObject(&other);
    attribute.material.color = Rgba(0.0f, 1.0f, 1.0f, 1.0f);
    attribute.SelectGdi(&m_dc);
    EXPECT_EQ(DrawnColours(), std::make_pair(RGB(0, 0, 0), RGB(255, 0, 0)));
    // The first pen still draws red, so the new material colour did not rebuild it. The other pen
    // also has to leave the context before it is destroyed.
    m_dc.SelectObject(cachedPen);
    EXPECT_EQ(DrawnColours(), std::make_pair(RGB(255, 0, 0), RGB(255, 0, 0)));
    attribute.RestoreGdi(&m_dc);   // back to what was selected before the first select
    EXPECT_EQ(Selected(), std::make_pair(&m_pen, &m_brush));
}

TEST_F(GdiTest, ACopyConstructedAttributeStartsWithoutTheCache)
{
    CAttribute attribute(Rgba(1.0f, 0.0f, 0.0f, 1.0f), 1, 1, 1);
    attribute.SelectGdi(&m_dc);
    const auto cached = Selected();
    CAttribute copy(attribute);
    // The copy has nothing to put back, so this must change nothing. With a copied cache it would
    // bring back the fixture's pen and brush while the original is still in use.
    copy.RestoreGdi(&m_dc);
    EXPECT_EQ(Selected(), cached);
    // Nested selections have to be undone in reverse order: the copy gives back the original's
    // objects, and the original then gives back the fixture's.
    copy.SelectGdi(&m_dc);
    EXPECT_NE(Selected(), cached);
    copy.RestoreGdi(&m_dc);
    EXPECT_EQ(Selected(), cached);
    attribute.RestoreGdi(&m_dc);
    EXPECT_EQ(Selected(), std::make_pair(&m_pen, &m_brush));
}

TEST_F(GdiTest, CopyAndAssignmentLeaveTheTargetsCache)
{
    const CAttribute blue(Rgba(0.0f, 0.0f, 1.0f, 1.0f), 2, 2, 1);
    CAttribute copied(Rgba(1.0f, 0.0f, 0.0f, 1.0f), 1, 1, 1);
    CAttribute assigned(Rgba(1.0f, 0.0f, 0.0f, 1.0f), 1, 1, 1);
    // Copy and assignment must act alike, so each runs through the same steps on a target of its
    // own.
    struct Case {
        CAttribute* target;
        void (*copy)(CAttribute&, const CAttribute&);
    };
    const Case cases[] = {
        {&copied, [](CAttribute& to, const CAttribute& from) { to.Copy(from); }},
        {&assigned, [](CAttribute& to, const CAttribute& from) { to = from; }},
    };
    for (const Case& c : cases) {
        c.target->SelectGdi(&m_dc);
        // The target is copied into while its objects are selected. The codes change at once, but
        // what it remembers of the context must stay, or the restore below could not bring back
        // the fixture's pen and brush.
        c.copy(*c.target, blue);
        EXPECT_EQ(c.target->lineStyle, 2);
        c.target->SelectGdi(&m_dc);   // still cached: the red objects stay
        EXPECT_EQ(DrawnColours(), std::make_pair(RGB(255, 0, 0), RGB(255, 0, 0)));
        c.target->RestoreGdi(&m_dc);
        EXPECT_EQ(Selected(), std::make_pair(&m_pen, &m_brush));
    }
}

TEST(Attribute, StoresTheCodesAndMaterialButNotTheCustomFields)
{
    CAttribute attribute(Rgba(1.0f, 0.0f, 0.0f, 1.0f), 3, 5, 1);
    attribute.custom = 1;
    attribute.customWidth = 4.0f;

    // The record is lineStyle, lineWidth and then the whole material, whose number -1 and name are
    // defaults. isLine and the custom fields are not in it.
    Bytes expected;
    AppendInt(expected, 3);
    AppendInt(expected, 5);
    AppendInt(expected, -1);
    AppendShortString(expected, "Un-named");
    AppendFloats(expected, {0.2f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f});
    const Bytes bytes = Stored([&](CArchive& ar) { attribute.Serialize(ar); });
    EXPECT_EQ(bytes, expected);

    CAttribute loaded;
    // These marks must survive loading. The custom flag also stays at the new object's 0, although
    // the stored attribute had 1.
    loaded.isLine = 0;
    loaded.customWidth = 9.0f;
    Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.lineStyle, 3);
    EXPECT_EQ(loaded.lineWidth, 5);
    EXPECT_EQ(loaded.custom, 0);
    EXPECT_EQ(loaded.customWidth, 9.0f);
    EXPECT_EQ(loaded.isLine, 0);
    EXPECT_EQ(loaded.material.color.ToColorRef(), RGB(255, 0, 0));
}

TEST_F(GLTest, ColorSendsNoAlpha)
{
    // Current alpha is preset to 0.5 and the colour has alpha 0. Ending at 1.0 fits a call with
    // three components, which makes OpenGL set alpha to 1.
    glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
    Rgba(0.25f, 0.5f, 0.75f, 0.0f).ApplyGL();
    EXPECT_EQ(GetFloats(GL_CURRENT_COLOR, 4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(GLTest, MaterialSetsFrontAndBackAtFortyPercent)
{
    CMaterial material;
    material.color = Rgba(0.5f, 1.0f, 0.25f, 1.0f);
    material.ambient = 0.5f;
    material.diffuse = 0.8f;
    material.specular = 0.3f;
    material.emission = 0.1f;
    material.shininess = 40.0f;
    material.transparency = 0.25f;
    material.ApplyGL();

    EXPECT_EQ(GetFloats(GL_CURRENT_COLOR, 3), (std::vector<float>{0.5f, 1.0f, 0.25f}));
    // Front ambient and diffuse are the colour times the factor, so red is 0.5 * 0.5 = 0.25 and
    // 0.5 * 0.8 = 0.4. The back takes 0.4 of these, 0.1 and 0.16. Specular and emission are greys
    // made from the factor alone and are equal on both faces. Alpha is 1 - transparency = 0.75
    // throughout.
    struct Case {
        GLenum face;
        GLenum name;
        std::vector<float> expected;
    } cases[] = {
        {GL_FRONT, GL_AMBIENT, {0.25f, 0.5f, 0.125f, 0.75f}},
        {GL_FRONT, GL_DIFFUSE, {0.4f, 0.8f, 0.2f, 0.75f}},
        {GL_FRONT, GL_SPECULAR, {0.3f, 0.3f, 0.3f, 0.75f}},
        {GL_FRONT, GL_EMISSION, {0.1f, 0.1f, 0.1f, 0.75f}},
        {GL_FRONT, GL_SHININESS, {40.0f}},
        {GL_BACK, GL_AMBIENT, {0.1f, 0.2f, 0.05f, 0.75f}},
        {GL_BACK, GL_DIFFUSE, {0.16f, 0.32f, 0.08f, 0.75f}},
        {GL_BACK, GL_SPECULAR, {0.3f, 0.3f, 0.3f, 0.75f}},
        {GL_BACK, GL_EMISSION, {0.1f, 0.1f, 0.1f, 0.75f}},
        {GL_BACK, GL_SHININESS, {40.0f}},
    };
    for (const Case& c : cases) {
        const std::vector<float> actual = GetMaterial(c.face, c.name, int(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(actual[i], c.expected[i], 1e-6) << c.face << " " << c.name << " " << i;
    }
}

TEST_F(GLTest, LineStyleGivesTheStipple)
{
    struct Case {
        int style;
        bool stippled;
        int factor;
        int pattern;
    } cases[] = {
        {2, true, 1, 0xCCCC}, {3, true, 2, 0xCCCC}, {4, true, 1, 0xF18F},
        {1, false, 0, 0},     {0, false, 0, 0},     {5, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Stippling is switched on with other values first. A solid style therefore has to switch
        // it off, and a stippled one has to replace both factor and pattern.
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(7, 0x1234);
        CAttribute(CColor(), c.style, 1, 1).ApplyGL();
        EXPECT_EQ(glIsEnabled(GL_LINE_STIPPLE) == GL_TRUE, c.stippled) << c.style;
        // With stippling off, the factor and pattern left behind have no effect.
        if (!c.stippled)
            continue;
        GLint factor = 0, pattern = 0;
        glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &factor);
        glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
        EXPECT_EQ(factor, c.factor) << c.style;
        EXPECT_EQ(pattern, c.pattern) << c.style;
    }
}

TEST_F(GLTest, WidthCodeGivesLineWidthOrPointSize)
{
    // Codes 1 to 8 have sizes of their own, and a point is larger than a line of the same code:
    // code 3 gives 7 against 5. Codes 0 and 9 fall back to width 1 and size 5.
    struct Case {
        int code;
        float line;
        float point;
    } cases[] = {
        {1, 1.0f, 3.0f},  {2, 3.0f, 5.0f},  {3, 5.0f, 7.0f},  {4, 7.0f, 9.0f},  {5, 8.0f, 11.0f},
        {6, 9.0f, 12.0f}, {7, 10.0f, 13.0f}, {8, 11.0f, 14.0f}, {0, 1.0f, 5.0f}, {9, 1.0f, 5.0f},
    };
    for (const Case& c : cases) {
        // The size 2.0 occurs nowhere in the table, so a line attribute that touched the point
        // size would be noticed. The second half checks the reverse for points.
        glPointSize(2.0f);
        CAttribute(CColor(), 1, c.code, 1).ApplyGL();
        EXPECT_EQ(GetFloats(GL_LINE_WIDTH, 1)[0], c.line) << c.code;
        EXPECT_EQ(GetFloats(GL_POINT_SIZE, 1)[0], 2.0f) << c.code;

        glLineWidth(2.0f);
        CAttribute(CColor(), 1, c.code, 0).ApplyGL();
        EXPECT_EQ(GetFloats(GL_POINT_SIZE, 1)[0], c.point) << c.code;
        EXPECT_EQ(GetFloats(GL_LINE_WIDTH, 1)[0], 2.0f) << c.code;
    }
}

TEST_F(GLTest, CustomFieldsReplaceTheCodes)
{
    CAttribute line(CColor(), 2, 5, 1);
    // The flag puts the codes out of use: style 2 and width code 5 would give factor 1, pattern
    // 0xCCCC and width 8.
    line.custom = 1;
    line.customWidth = 6.0f;
    line.customFactor = 3;
    line.customPattern = 0x00FF;
    line.ApplyGL();
    GLint factor = 0, pattern = 0;
    glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &factor);
    glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
    EXPECT_EQ(GetFloats(GL_LINE_WIDTH, 1)[0], 6.0f);
    EXPECT_EQ(glIsEnabled(GL_LINE_STIPPLE), GL_TRUE);
    EXPECT_EQ(factor, 3);
    EXPECT_EQ(pattern, 0x00FF);

    // A pattern with all sixteen bits set is an unbroken line, so stippling is switched off
    // instead.
    line.customPattern = 0xFFFF;
    line.ApplyGL();
    EXPECT_EQ(glIsEnabled(GL_LINE_STIPPLE), GL_FALSE);

    // For a point, customWidth becomes the point size in place of the 11 that code 5 gives.
    CAttribute point(CColor(), 1, 5, 0);
    point.custom = 1;
    point.customWidth = 4.0f;
    point.ApplyGL();
    EXPECT_EQ(GetFloats(GL_POINT_SIZE, 1)[0], 4.0f);
}

TEST_F(GLTest, MaterialOnlyLeavesLineStateButSetsTheColour)
{
    glLineWidth(2.0f);
    glDisable(GL_LINE_STIPPLE);
    // The argument 1 limits the call to the material. Without it, style 3 would switch stippling
    // on and width code 8 would set a width of 11.
    CAttribute(Rgba(0.0f, 1.0f, 0.0f, 1.0f), 3, 8, 1).ApplyGL(1);
    EXPECT_EQ(GetFloats(GL_LINE_WIDTH, 1)[0], 2.0f);
    EXPECT_EQ(glIsEnabled(GL_LINE_STIPPLE), GL_FALSE);
    EXPECT_EQ(GetFloats(GL_CURRENT_COLOR, 3), (std::vector<float>{0.0f, 1.0f, 0.0f}));
}

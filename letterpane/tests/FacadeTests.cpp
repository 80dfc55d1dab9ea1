// The facades: every ending but OK leaves them as they were, their dialogs come from the library's
// resource set only while they run, the company box's starting values and partial copies, and the
// company box's line frames.
#include "DialogFixture.h"
#include "DlgCompanyBoxSetup.h"
#include "DlgCompanyInfoSetup.h"
#include "DlgFontSetup.h"
#include "DlgFramesizeSetup.h"
#include "DlgTextSetup.h"
#include "FacadeRun.h"
#include "Gdi.h"
#include "Resources.h"

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using FacadeTest = LetterpaneDialogTest;

// Turns a record into a string of its raw bytes. The length is given explicitly, so zero bytes do
// not end it and comparing two such strings compares the records byte by byte.
std::string Bytes(const void* data, std::size_t size) { return std::string(static_cast<const char*>(data), size); }

// The separator follows each text, also an empty one, so a text that moved to another line changes
// the result.
std::string Joined(const CString* texts, int count)
{
    std::string joined;
    for (int i = 0; i < count; ++i) joined += texts[i] + "|";
    return joined;
}

// Each facade is marked with a value, edited in its dialog and left by each of the two ways out.
// Comparing a snapshot from before the run with one from after it catches both an edit that was
// stored and a value that was reset.
TEST_F(FacadeTest, CancelAndTheCloseBoxLeaveEveryFacadeAsItWas)
{
    CDlgFontSetup font;
    font.m_setup.Color = RGB(1, 2, 3);
    CDlgTextSetup text;
    text.SetText("銘\n建立");
    CDlgFramesizeSetup framesize;
    framesize.SetUnit(2);
    CDlgCompanyInfoSetup info;
    info.m_strCompany = "石材店";
    CDlgCompanyBoxSetup box;
    box.m_strLine[0] = "一行目";

    // The lambdas hold references to the facades above, so run and values work on the same object
    // throughout the test.
    struct Case {
        const char* facade;
        UINT dialog;
        std::function<void(CDialogDriver&)> edit;   // what the user changes before leaving
        std::function<int()> run;
        std::function<std::string()> values;
    };
    const Case cases[] = {
        {"font", IDD_FONT_SETUP,
         [](CDialogDriver& d) {
             d.Type(IDC_FONT_WIDTH, "9");
             d.Click(IDC_FONT_BOLD);
             d.Choose(IDC_FONT_UNIT, 0);
         },
         [&] { return font.DoModal(); },
         [&] {
             tagFontSetup setup;
             font.GetData(&setup);
             return Bytes(&setup, sizeof setup) + std::to_string(font.GetUnit());
         }},
        {"text", IDD_TEXT_SETUP,
         [](CDialogDriver& d) {
             d.Type(IDC_TEXT_TEXT, "別");
             d.Click(IDC_TEXT_WRITING_LAST);
         },
         [&] { return text.DoModal(); },
         [&] {
             tagTextSetup setup;
             text.GetData(&setup);
             return text.GetText() + Bytes(&setup, sizeof setup);
         }},
        {"frame size", IDD_FRAMESIZE_SETUP,
         [](CDialogDriver& d) {
             d.Type(IDC_FRAMESIZE_WIDTH, "9");
             d.Click(IDC_FRAMESIZE_FIT_TEXT);
             d.Choose(IDC_FRAMESIZE_UNIT, 0);
         },
         [&] { return framesize.DoModal(); },
         [&] {
             tagFramesizeSetup setup;
             framesize.GetData(&setup);
             return Bytes(&setup, sizeof setup) + std::to_string(framesize.GetUnit());
         }},
        {"company information", IDD_COMPANY_INFO, [](CDialogDriver& d) { d.Type(IDC_COMPANY_FIRST, "別"); },
         [&] { return info.DoModal(); },
         [&] {
             tagCampanyInfo record;
             info.GetData(&record);
             return record.strCompany + record.strAddress;
         }},
        {"company box", IDD_COMPANY_BOX,
         [](CDialogDriver& d) {
             // Text and alignment only reach selected lines. Without this selection the next two
             // edits would change nothing and the comparison would prove little.
             ControlOf<CListCtrl>(d, IDC_BOX_LINES).SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
             d.Type(IDC_BOX_LINE_TEXT, "別");
             d.Click(IDC_BOX_ALIGN_LAST);
             d.Click(IDC_BOX_PLACE_LAST);
         },
         [&] { return box.DoModal(); },
         [&] {
             tagCampanyInfo record;
             tagTextSetup layout;
             box.GetFrameData(&record, &layout);
             return Joined(box.m_strLine, kCompanyBoxLines) + Bytes(box.m_nAlign, sizeof box.m_nAlign) +
                    Bytes(&layout, sizeof layout);
         }},
    };
    for (const Case& c : cases) {
        for (bool closeBox : {false, true}) {
            // The snapshot is taken anew for each way out, so the second round is judged by the
            // state in which it starts.
            const std::string before = c.values();
            responder.Then(c.dialog, [&](CDialogDriver& d) {
                c.edit(d);
                if (closeBox) CloseBox(d);
                else d.Click(IDCANCEL);
            });
            // The caller cannot tell the close box from the cancel button: both end with IDCANCEL.
            EXPECT_EQ(c.run(), IDCANCEL) << c.facade;
            EXPECT_EQ(c.values(), before) << c.facade << (closeBox ? " closed" : " cancelled");
        }
    }
}

// The resource handle is switched for the length of a run and put back afterwards, also when an
// exception leaves DoModal. Otherwise the program would go on looking for its own templates in the
// library's set.
TEST_F(FacadeTest, TheLibrarysTemplatesAreFoundOnlyWhileItsDialogRunsAlsoWhenTheRunThrows)
{
    // The program has a template of the same id; the library's own is the one run.
    const AfxDialogControl programControls[] = {{IDOK, "BUTTON", "OK", WS_VISIBLE, 0, 0, 40, 14}};
    // The shared id makes the caption the proof: finding "the program's" instead of テキスト設定 would
    // mean that the lookup used the wrong set.
    const AfxDialogTemplate programTemplate = {IDD_TEXT_SETUP, "the program's", WS_POPUP, 0, 0, 60, 20, nullptr, 9,
                                               programControls};
    const AfxResourceRegistration program(kProgramResourceSet, programTemplate);
    AfxSetResourceHandle(kProgramResourceSet);

    CDlgTextSetup text;
    responder.Then(IDD_TEXT_SETUP, [](CDialogDriver& d) {
        EXPECT_EQ(AfxGetResourceHandle(), kLetterpaneResourceSet);
        EXPECT_EQ(d.Caption(), "テキスト設定");
        d.Click(IDOK);
    });
    EXPECT_EQ(text.DoModal(), IDOK);
    EXPECT_EQ(AfxGetResourceHandle(), kProgramResourceSet);

    // A handle other than the program's shows that the run restores whatever was set before it,
    // not one fixed set.
    AfxSetResourceHandle("Caller");
    CDlgFontSetup font;
    responder.Then(IDD_FONT_SETUP, [](CDialogDriver& d) {
        d.Type(IDC_FONT_WIDTH, "9");
        // Thrown after an edit, so the test also shows that the typed width of 9 is not stored:
        // the facade keeps -24.
        throw std::runtime_error("the answer failed");
    });
    EXPECT_THROW(font.DoModal(), std::runtime_error);
    EXPECT_EQ(AfxGetResourceHandle(), "Caller");
    EXPECT_EQ(font.m_setup.HorzWidth, -24);
    // The handle is not tied to this test's objects, so it is set back by hand for the tests that
    // follow.
    AfxSetResourceHandle(kProgramResourceSet);
}

// MFC's DoModal reports a dialog it could not create with -1. The helper gives IDCANCEL here, so
// code that acts on OK alone needs no extra case for it. The empty list of runs shows that no
// dialog got as far as asking for an answer.
TEST_F(FacadeTest, ADialogThatCannotBeMadeEndsAsCancelled)
{
    CDialog missing(IDD_COMPANY_BOX + 999);
    EXPECT_EQ(RunLetterpaneDialog(missing), IDCANCEL);
    EXPECT_TRUE(responder.Runs().empty());
}

// The fonts are compared as whole records, so a field added to the font record is covered without
// changing the test.
TEST(CompanyBoxFacade, StartsWithTheFontFacadesFontAlignedLeft)
{
    const CDlgCompanyBoxSetup box;
    const tagFontSetup defaults = FontDialogDefaults();
    for (int i = 0; i < kCompanyBoxLines; ++i) {
        EXPECT_EQ(std::memcmp(&box.m_font[i], &defaults, sizeof defaults), 0) << i;
        EXPECT_EQ(box.m_nAlign[i], 0) << i;
        EXPECT_EQ(box.m_strLine[i], "") << i;
    }
    EXPECT_EQ(box.GetUnit(), 1);
}

// Fonts and alignments are passed as a pair and texts on their own; a null pointer leaves that
// part as it is. The first call sets texts only, the second fonts and alignments only, and each
// must leave the other's values alone. The last one reads only the texts back.
TEST(CompanyBoxFacade, NullPointersSkipFontsWithAlignmentsOrTexts)
{
    CDlgCompanyBoxSetup box;
    const CString lines[kCompanyBoxLines] = {"a", "b", "c", "d", "e"};
    box.SetTextData(nullptr, nullptr, lines);
    EXPECT_EQ(Joined(box.m_strLine, kCompanyBoxLines), "a|b|c|d|e|");
    EXPECT_EQ(box.m_font[0].lf.lfHeight, -48);

    tagFontSetup fonts[kCompanyBoxLines];
    for (tagFontSetup& font : fonts) font = FontDialogDefaults();
    fonts[2].lf.lfHeight = -64;
    const int aligns[kCompanyBoxLines] = {2, 2, 2, 2, 2};
    box.SetTextData(fonts, aligns, nullptr);
    EXPECT_EQ(box.m_font[2].lf.lfHeight, -64);
    EXPECT_EQ(box.m_nAlign[4], 2);
    EXPECT_EQ(box.m_strLine[0], "a");

    CString read[kCompanyBoxLines];
    box.GetTextData(nullptr, nullptr, read);
    EXPECT_EQ(Joined(read, kCompanyBoxLines), "a|b|c|d|e|");
}

// Each line gets its own thickness, but all share the length of the longest. Eight letters of 24
// make 192, plus a margin of 8 at either end 208; the thickness is 48 + 16 = 64, or 24 + 16 = 40
// in the small font. Vertical writing swaps the two sides.
TEST(CompanyBoxFacade, LineFramesFitTheirTextsAndShareTheLongestSide)
{
    CDC dc;
    // The surface only serves to measure text, so its 16 by 16 pixels do not limit the frames.
    ASSERT_TRUE(dc.CreateMemoryDC(16, 16));
    tagFontSetup small = FontDialogDefaults();
    small.lf.lfHeight = -24;
    small.lf.lfWidth = -12;
    struct Case {
        const char* what;
        int writing;
        bool smallFirstLine;
        CSize sizes[kCompanyBoxLines];
    };
    const Case cases[] = {
        // An empty line makes no chip: its frame is the margins alone, 16 across its line.
        {"rows", 0, false, {{208, 64}, {208, 64}, {208, 64}, {208, 16}, {208, 16}}},
        {"rows of two heights", 0, true, {{208, 40}, {208, 64}, {208, 64}, {208, 16}, {208, 16}}},
        {"columns", 1, true, {{40, 208}, {64, 208}, {64, 208}, {16, 208}, {16, 208}}},
    };
    for (const Case& c : cases) {
        CDlgCompanyBoxSetup box;
        const CString lines[kCompanyBoxLines] = {"AAA", "AAAAAAAA", "AAAAAA", "", ""};
        box.SetTextData(nullptr, nullptr, lines);
        // The small first line stays 208 long although its own text needs only 3 * 12 + 16 = 52.
        if (c.smallFirstLine) box.m_font[0] = small;
        box.m_boxSetup.Writing = c.writing;
        CRect rects[kCompanyBoxLines];
        box.GetFrameRects(&dc, rects);
        for (int i = 0; i < kCompanyBoxLines; ++i) {
            // The rectangles carry sizes only: each starts at the origin, so the lines still have
            // to be placed against one another.
            EXPECT_EQ(rects[i].TopLeft(), CPoint(0, 0)) << c.what << " " << i;
            EXPECT_EQ(rects[i].Width(), c.sizes[i].cx) << c.what << " " << i;
            EXPECT_EQ(rects[i].Height(), c.sizes[i].cy) << c.what << " " << i;
        }
    }
}

}  // namespace

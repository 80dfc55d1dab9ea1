// Parts: a part made from a selection, its file's records, reading it back in two passes, and what a read
// refuses.
#include "2D/CDR2D_Parts.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Point.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <string>

using namespace entitytest;

namespace {

// Exercises CDR2D_Parts from a selection to a file and back. AddLine puts a line into the
// drawing's kernel, and AddToDisplayList then gives it the display primitive by which SetEntities
// is told what is selected. SetEntities fills the part with copies moved by the negative base
// point, and Save writes them under the path set beforehand. A second, empty part with its own
// path then loads the file, so what it holds can only have come from there. The part needs its
// layers before SetEntities, because entities without one of its layers are left out of the file.
CDR2D_Line* AddLine(CDR2D_Kernel& kernel, CDR2D_Layer* pLayer, Geo2dPoint start, Geo2dPoint end)
{
    auto* pLine = new CDR2D_Line(pLayer);
    pLine->Set(&start, &end, 0, 1);
    kernel.AddEntity(pLine, 1);
    return pLine;
}

// A drawing with a diagonal on layer 3 and a line on the guide layer, both shown in a display list.
struct DiagonalAndGuide {
    // The default member initialisers run before this body, so both lines are already in the
    // kernel when they are added to the list.
    DiagonalAndGuide()
    {
        pDiagonal->AddToDisplayList(&list);
        pGuideLine->AddToDisplayList(&list);
    }
    // Members are initialised in declaration order, and the two line pointers below use this store
    // in their initialisers, so it has to stay above them. Destruction runs in reverse, which
    // removes the display list before the drawing whose lines it shows.
    Store drawing;
    CDR2D_DisplayList list;
    CDR2D_Line* pDiagonal = AddLine(drawing.kernel, drawing.pLayer3, P(0, 0), P(100, 50));
    CDR2D_Line* pGuideLine = AddLine(drawing.kernel, drawing.pGuide, P(0, 0), P(0, 50));
};

using PartsFile = TempFolderTest;

TEST(CDR2D_Parts, SelectionMakesTheSheetAndTheBasePoint)
{
    Store drawing;
    CDR2D_DisplayList list;
    CDR2D_Line* pDiagonal = AddLine(drawing.kernel, drawing.pLayer3, P(0, 0), P(100, 50));
    pDiagonal->AddToDisplayList(&list);

    CDR2D_Parts part;
    // Layers come first so that the copy made by SetEntities finds a layer 3 belonging to the part
    // instead of keeping the drawing's.
    part.MergeLayers(drawing.kernel.GetDrawLayers());
    part.SetEntities({pDiagonal->GetDisplayPrim()}, P(0, 0));
    // The sheet is the selection's extent plus 15 percent on each side: 100 + 2 * 15 = 130 wide
    // and 50 + 2 * 7.5 = 65 high. Its lower left corner therefore lies at (-15, -7.5), which puts
    // the picked base point (0, 0) at (15, 7.5) on the sheet.
    EXPECT_DOUBLE_EQ(part.GetPaperWidth(), 130.0);
    EXPECT_DOUBLE_EQ(part.GetPaperHeight(), 65.0);
    ExpectPoint(part.m_basePoint, 15, 7.5, "from the sheet's lower left corner");
    ASSERT_EQ(part.GetEntities().size(), 1u);
    EXPECT_NE(part.GetEntities()[0], pDiagonal) << "a copy";
    EXPECT_EQ(part.GetEntities()[0]->GetLayer(), part.SerchLayer(3)) << "on the part's own layer";
}

TEST(CDR2D_Parts, AGroupAndItsMemberSelectedGiveTheGroupOnce)
{
    Store drawing;
    CDR2D_DisplayList list;
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(drawing.pLayer3);
    CDR2D_Line* pMember = AddLine(drawing.kernel, drawing.pLayer3, P(10, 10), P(20, 10));
    pGroup->AddChild(pMember);
    pGroup->AddToKernel(&drawing.kernel, 1);
    pGroup->AddToDisplayList(&list);

    CDR2D_Parts part;
    // The member is named before its group on purpose: the copies must still come out with the
    // group first and its member after it. Copying the member once for itself and once with the
    // group would give three entities instead of two.
    part.SetEntities({pMember->GetDisplayPrim(), pGroup->GetDisplayPrim()}, P(10, 10));
    ASSERT_EQ(part.GetEntities().size(), 2u) << "the group's copy and its member's copy";
    const CDR2D_Entity* pCopy = part.GetEntities()[0];
    EXPECT_EQ(pCopy->GetType(), DR2D_TYPE_GROUP);
    EXPECT_EQ(pCopy->GetOwnerGroup(), nullptr);
    // The copied member has to point at the copied group, since a link to pGroup would tie the
    // part to the drawing.
    EXPECT_EQ(part.GetEntities()[1]->GetOwnerGroup(), pCopy);
    // The start (10, 10) less the base point (10, 10) gives (0, 0). A member moved once by itself
    // and again through its group would end at (-10, -10).
    ExpectPoint(StartOf(*part.GetEntities()[1]), 0, 0, "moved by the negative base point");
}

TEST_F(PartsFile, RecordsInTheirOrder)
{
    CDR2D_Parts part;
    part.SetPathName(Path("p.qdp"));
    part.AddDrawLayer(new CDR2D_Layer(3, "3", 0), 1);
    part.m_strFirstText = "一";
    part.m_nPartPaperCode = 32;
    const int date[3] = {2024, 5, 6};
    part.SetFirstDate(date);
    part.SetSecondDate(date);
    std::copy(date, date + 3, part.m_creationDate);
    CString message;
    ASSERT_EQ(part.Save({}, message), QdwWriteResult::written) << message;

    const Bytes bytes = FileBytes(part.GetPathName());
    const Bytes magic = {'Q', 'D', 'P', '.', 'V', 'A', 'N', 'T', 'R', 'E', 'L'};
    ASSERT_GT(bytes.size(), 11u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 11), magic);
    std::vector<unsigned> types;
    // After the 11 magic bytes the file is a chain of records, each with a two-byte type, a
    // four-byte length and that many bytes of content. The length leaves out the six header bytes,
    // hence the step of 6 + length at the end of the loop.
    for (std::size_t at = 11; at + 6 <= bytes.size();) {
        const unsigned type = bytes[at] | bytes[at + 1] << 8;
        // The top byte is widened to std::size_t before it is shifted by 24, which keeps its high
        // bit out of an int's sign bit.
        const std::size_t length = bytes[at + 2] | bytes[at + 3] << 8 | bytes[at + 4] << 16 | std::size_t(bytes[at + 5]) << 24;
        types.push_back(type);
        if (type == 1) {
            // Four 16-bit values make 8 bytes of content, so the whole record with its header
            // spans 14 bytes.
            EXPECT_EQ(Bytes(bytes.begin() + long(at), bytes.begin() + long(at + 14)),
                      Record(1, Cat({Le16(1288), Le16(8), Le16(1540), Le16(0)})));
        }
        if (type == 7) {
            const std::string one = "\x88\xEA";   // 一
            const Bytes dates = Cat({Le16(2024), Le16(5), Le16(6)});
            // Only the content is compared here, from six bytes after the record's start. The text
            // is expected in its two-byte CP932 form, and the paper code 32 set above appears as a
            // 16-bit value.
            EXPECT_EQ(Bytes(bytes.begin() + long(at + 6), bytes.begin() + long(at + 6 + length)),
                      Cat({Str(part.GetPathName()), Str(one), Str(""), Str(""), Le16(1), Le16(1), Le16(32), Le16(0),
                           Doubles({0, 0}), dates, dates, dates}));
        }
        at += 6 + length;
    }
    // The layer record, type 4, stands behind types 5 and 6, so a reader going straight through
    // the file meets the layers late. Type 0xFFFF closes the chain.
    EXPECT_EQ(types, (std::vector<unsigned> {1, 7, 5, 6, 4, 0xFFFF}));
}

TEST_F(PartsFile, ReadBackInTwoPasses)
{
    const DiagonalAndGuide lines;
    CDR2D_Line* pDiagonal = lines.pDiagonal;
    CDR2D_Line* pGuideLine = lines.pGuideLine;

    CDR2D_Parts part;
    part.SetPathName(Path("p.qdp"));
    // The part gets layers of its own with the same numbers as the drawing's, and the copies are
    // matched to them by number.
    part.AddDrawLayer(new CDR2D_Layer(3, "3", 0), 1);
    part.AddGuideLayer(new CDR2D_Layer(kGuide1, "G", 0), 1);
    part.SetEntities({pDiagonal->GetDisplayPrim(), pGuideLine->GetDisplayPrim()}, P(10, 5));
    part.m_strThirdText = "三";
    CString message;
    ASSERT_EQ(part.Save({}, message), QdwWriteResult::written) << message;

    CDR2D_Parts read;
    read.SetPathName(part.GetPathName());
    ASSERT_TRUE(read.Load(message)) << message;
    ASSERT_EQ(read.GetDrawLayers().size(), 1u);
    ASSERT_EQ(read.GetGuideLayers().size(), 1u) << "the guide layer goes to the guide list";
    ASSERT_EQ(read.GetEntities().size(), 2u);
    // Pointers are compared, not numbers: an entity must hang on the very layer object that this
    // part read, and the entities keep the order in which they were selected.
    EXPECT_EQ(read.GetEntities()[0]->GetLayer(), read.GetDrawLayers()[0]);
    EXPECT_EQ(read.GetEntities()[1]->GetLayer(), read.GetGuideLayers()[0]);
    ExpectPoint(StartOf(*read.GetEntities()[0]), -10, -5, "relative to the base point");
    EXPECT_EQ(read.m_strThirdText, "三");
    // Moving the base point to (10, 5) leaves the sheet at 130, because the width follows from the
    // extent of the selection alone.
    EXPECT_DOUBLE_EQ(read.GetPaperWidth(), 130.0);
    EXPECT_EQ(read.GetPathName(), part.GetPathName());
}

TEST_F(PartsFile, StoredPathIsNotTakenOver)
{
    CDR2D_Parts part;
    part.SetPathName(Path("there.qdp"));
    part.AddDrawLayer(new CDR2D_Layer(0, "0", 0), 1);
    CString message;
    ASSERT_EQ(part.Save({}, message), QdwWriteResult::written) << message;
    // Record 7 still holds the old path after the renaming, so the stored path and the path given
    // to the reader now differ.
    std::filesystem::rename(part.GetPathName(), Path("here.qdp"));
    CDR2D_Parts read;
    read.SetPathName(Path("here.qdp"));
    ASSERT_TRUE(read.Load(message)) << message;
    EXPECT_EQ(read.GetPathName(), Path("here.qdp")) << "a later save goes where the part was read from";
}

TEST_F(PartsFile, WithoutEntityBlockAndRefusals)
{
    const Bytes magic = {'Q', 'D', 'P', '.', 'V', 'A', 'N', 'T', 'R', 'E', 'L'};
    const Bytes layers = Record(4, Cat({Le32(1), Record(17, Cat({Le32(2), Str("L"), B({1}), Le32(0), B({0}), Le32(1),
                                                                 Le32(1), Doubles({0, 0}), B({1})}))}));
    // The first case has neither entities nor a record 7 and is still accepted, as layers and the
    // end mark suffice. The last one announces 100 bytes of content but supplies 4, so reading
    // must stop with a failure.
    const struct {
        const char* what;
        Bytes bytes;
        bool read;
    } cases[] = {
        {"no entity block", Cat({magic, Record(1, Cat({Le16(1280), Le16(8), Le16(1540), Le16(0)})), layers,
                                 Header(0xFFFF, 0)}),
         true},
        {"no magic", Cat({B({'Q', 'D', 'W'}), layers}), false},
        {"cut short", Cat({magic, Header(4, 100), Le32(1)}), false},
    };
    for (const auto& c : cases) {
        const std::string path = Path("case.qdp");
        WriteFile(path, c.bytes);
        CDR2D_Parts part;
        part.SetPathName(path);
        CString message;
        EXPECT_EQ(bool(part.Load(message)), c.read) << c.what << ": " << message;
        // A refused read leaves the part without layers, so a caller does not end up with half a
        // part.
        EXPECT_EQ(part.GetDrawLayers().size(), c.read ? 1u : 0u) << c.what;
        if (!c.read) { EXPECT_NE(message.find(path), std::string::npos) << c.what << ": the message names the file"; }
    }
}

TEST_F(PartsFile, SaveNamesWhatIsLeftOut)
{
    CDR2D_Parts part;
    part.SetPathName(Path("points.qdp"));
    // The point's layer belongs to the part, so the point is left out for its kind and not for
    // want of a layer.
    auto* pLayer = new CDR2D_Layer(0, "0", 0);
    part.AddDrawLayer(pLayer, 1);
    part.AddEntity(new CDR2D_Point(pLayer), 1);
    CString message;
    EXPECT_EQ(part.Save({}, message), QdwWriteResult::writtenLeavingOut);
    // The message ends with one line for the kind left out and its number, here one point.
    EXPECT_EQ(message, "部品ファイル「" + part.GetPathName() + "」を保存しましたが、次の要素は保存できませんでした。\n点 1");
}

TEST_F(PartsFile, EntitiesOnLayersThePartDoesNotHoldAreNamedAsLeftOut)
{
    const DiagonalAndGuide lines;
    const Store& drawing = lines.drawing;
    CDR2D_Line* pDiagonal = lines.pDiagonal;
    CDR2D_Line* pGuideLine = lines.pGuideLine;
    const struct {
        const char* what;
        bool withLayers;
        QdwWriteResult result;
        std::size_t readBack;
    } cases[] = {
        {"the drawing's layers merged first", true, QdwWriteResult::written, 2},
        {"no layers of its own", false, QdwWriteResult::writtenLeavingOut, 0},
    };
    // Both cases save under the same name, so the count of 0 in the second also shows that the two
    // lines saved by the first are gone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDR2D_Parts part;
        part.SetPathName(Path("part.qdp"));
        if (c.withLayers) {
            // Drawing layers and guide layers are separate lists, and the selection has a line on
            // each, so both have to be merged for the two lines to be saved.
            part.MergeLayers(drawing.kernel.GetDrawLayers());
            part.MergeLayers(drawing.kernel.GetGuideLayers());
        }
        part.SetEntities({pDiagonal->GetDisplayPrim(), pGuideLine->GetDisplayPrim()}, P(0, 0));
        CString message;
        EXPECT_EQ(part.Save({}, message), c.result);
        if (c.result == QdwWriteResult::writtenLeavingOut) {
            EXPECT_NE(message.find("を保存しましたが、次の要素は保存できませんでした。"), std::string::npos) << message;
        }
        CDR2D_Parts read;
        read.SetPathName(part.GetPathName());
        // Leaving everything out still yields a complete file that loads, only without entities.
        ASSERT_TRUE(read.Load(message)) << message;
        EXPECT_EQ(read.GetEntities().size(), c.readBack);
    }
}

}  // namespace

// Groups: children and their owner links, the rectangle test through the children, copies, the record of
// groups with its fixed doubles, and the native form with every kind of child, refusing unknown kinds and too
// deep nesting.
#include "2D/CDR2D_Group.h"

#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Ellipse.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/DrawingFile.h"
#include "EntityKinds.h"
#include "EntityTesting.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <vector>

using namespace entitytest;

namespace {

// The line comes from the heap and belongs to the caller until a store takes it over. The points
// are passed by value so that callers can write P(...) in place while Set still gets addresses.
CDR2D_Line* NewLine(CDR2D_Layer* pLayer, Geo2dPoint start, Geo2dPoint end)
{
    auto* pLine = new CDR2D_Line(pLayer);
    pLine->Set(&start, &end, 0, 1);
    return pLine;
}

// An entity whose rectangle test answers as told, inside a box of (0, 0) to (10, 10).
class Answering : public CDR2D_Line {
public:
    // The real coordinates give the group a true box to compare with the rectangle, while TestRect
    // is overridden. A test can thus tell an answer drawn from the box from one drawn from the
    // children.
    explicit Answering(int answer) : m_answer(answer)
    {
        const Geo2dPoint start = P(0, 0), end = P(10, 10);
        Set(&start, &end, 0, 1);
    }
    int TestRect(Geo2dPoint, Geo2dPoint, int) const override { return m_answer; }

private:
    int m_answer;
};

TEST(CDR2D_Group, ChildrenAndOwnerLinks)
{
    CDR2D_DisplayList list;
    CDR2D_Group group;
    std::unique_ptr<CDR2D_Line> line(NewLine(nullptr, P(0, 0), P(1, 1)));
    // The line enters the display list before it joins the group, so its primitive exists when
    // AddChild sets the owner. The check on the primitive below depends on this order.
    line->AddToDisplayList(&list);
    EXPECT_EQ(group.AddChild(line.get()), 1);
    EXPECT_EQ(group.AddChild(line.get()), 1);
    EXPECT_EQ(group.GetChildren().size(), 1u) << "listed once";
    EXPECT_EQ(line->GetOwnerGroup(), &group);
    EXPECT_EQ(line->GetDisplayPrim()->GetOwnerGroup(), &group);
    EXPECT_EQ(group.FindString("x"), 0);
    EXPECT_EQ(CDR2D_Group().FindString("x"), 0) << "an empty group finds nothing";
    // The line is declared after the group and so is destroyed first. Taking it out keeps the
    // group from holding a pointer to a deleted line.
    group.RemoveChild(line.get());
}

TEST(CDR2D_Group, RectangleTestAsksTheChildrenWhenTheBoxStraddles)
{
    // The answers are 1 for inside, 0 for outside and -1 for crossing. One crossing child decides
    // for the whole group. A mix of inside and outside without a crossing gives 0, so {1, 0} is
    // not reported as crossing although the children differ. With no children there is nothing to
    // contradict "inside", and the answer is 1.
    const struct {
        const char* what;
        std::vector<int> answers;
        int answer;
    } cases[] = {
        {"all inside", {1, 1}, 1},
        {"one crossing", {1, -1, 0}, -1},
        {"only inside and outside", {1, 0}, 0},
        {"no children", {}, 1},
    };
    for (const auto& c : cases) {
        CDR2D_DisplayList list;
        CDR2D_Group group;
        std::vector<std::unique_ptr<Answering>> children;
        for (int answer : c.answers) {
            children.push_back(std::make_unique<Answering>(answer));
            group.AddChild(children.back().get());
        }
        group.AddToDisplayList(&list);
        if (c.answers.empty()) {
            // An empty group's box is the empty rectangle at the origin: make it straddle.
            EXPECT_EQ(group.TestRect(P(-1, -1), P(0, 0.5), 0), c.answer) << c.what;
        } else {
            // The rectangle from (5, 5) to (20, 20) cuts the box of (0, 0) to (10, 10), so here
            // the children decide. In the next two checks the box alone settles the answer, and it
            // stays 1 or 0 even when a child would say -1.
            EXPECT_EQ(group.TestRect(P(5, 5), P(20, 20), 0), c.answer) << c.what << ": half inside";
            EXPECT_EQ(group.TestRect(P(-5, -5), P(20, 20), 0), 1) << c.what << ": all around";
            EXPECT_EQ(group.TestRect(P(30, 30), P(40, 40), 0), 0) << c.what << ": apart";
        }
    }
}

TEST(CDR2D_Group, ClonesShareTheirChildrenDeepCopiesDoNot)
{
    Store store;
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(store.pLayer3);
    pGroup->SetName("名前");
    pGroup->SetGroupType(CDR2D_Group::kHatchGroup);
    for (int i = 0; i < 3; ++i) pGroup->AddChild(NewLine(store.pLayer0, P(i, 0), P(i, 1)));
    // Adding the group takes its lines into the store as well, so the test does not delete the
    // original or its children.
    pGroup->AddToKernel(&store.kernel, 1);

    std::unique_ptr<CDR2D_Group> clone(static_cast<CDR2D_Group*>(pGroup->Clone()));
    EXPECT_EQ(clone->GetChildren(), pGroup->GetChildren()) << "the very same entities";
    // Cloning moves the owner links of the shared children over to the clone, so for the moment
    // the original group lists children that name another owner.
    for (CDR2D_Entity* pChild : clone->GetChildren()) EXPECT_EQ(pChild->GetOwnerGroup(), clone.get());
    EXPECT_EQ(clone->GetGroupType(), 0) << "a clone is an ordinary group";
    EXPECT_EQ(clone->GetName(), "名前");
    EXPECT_EQ(clone->GetLayer(), store.pLayer3);
    EXPECT_EQ(clone->IsLive(), 0);
    // The links are set back by hand. Otherwise they would still point at the clone after the
    // unique_ptr has deleted it.
    for (CDR2D_Entity* pChild : pGroup->GetChildren()) pChild->SetOwnerGroup(pGroup);

    std::unique_ptr<CDR2D_Group> copy(static_cast<CDR2D_Group*>(pGroup->DeepCopy()));
    ASSERT_EQ(copy->GetChildren().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NE(copy->GetChildren()[i], pGroup->GetChildren()[i]);
        EXPECT_EQ(copy->GetChildren()[i]->GetOwnerGroup(), copy.get());
    }
    const Geo2dVector offset {5, 0, 0};
    // Child 0 starts at x = 0. Moving the copy by 5 must leave it there, which a shared child
    // would not.
    copy->Move(&offset);
    Geo2dPoint start;
    pGroup->GetChildren()[0]->GetStartPoint(&start);
    EXPECT_EQ(start.x, 0.0) << "the original stays";
    // The deep copy never joined the store, so its three lines have no other owner and are deleted
    // here.
    for (CDR2D_Entity* pChild : copy->GetChildren()) delete pChild;

    pGroup->SetLayer(store.pLayer0);
    EXPECT_EQ(pGroup->GetChildren()[0]->GetLayer(), store.pLayer0) << "children keep their own layers";
    EXPECT_EQ(pGroup->GetLayer(), store.pLayer0);
}

TEST(CDR2D_Group, RecordBodyHoldsTheChildrenAsAnEntityBlock)
{
    Store store;
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(store.pLayer3);
    pGroup->SetName("G");
    pGroup->AddChild(NewLine(store.pLayer3, P(0, 0), P(1, 2)));
    auto* pInner = new CDR2D_Group;
    pInner->SetLayer(store.pLayer3);
    pInner->AddChild(NewLine(store.pLayer3, P(3, 4), P(5, 6)));
    pGroup->AddChild(pInner);
    pGroup->AddToKernel(&store.kernel, 1);

    const Bytes prefix = Prefix(1, 3, 0x00FF00, 1, 0);
    const Bytes line1 = Record(257, Cat({prefix, Doubles({0, 0, 1, 2})}));
    const Bytes line2 = Record(257, Cat({prefix, Doubles({3, 4, 5, 6})}));
    // The inner group is an ordinary child record: an empty name, type 0, the four fixed doubles,
    // then its own count and line. The doubles are the same for both groups, so they do not
    // describe the lines inside. Being a complete record, the inner group can stand next to line1
    // in the outer list.
    const Bytes inner = Record(267, Cat({prefix, Str(""), B({0}), Doubles({DBL_MAX, -DBL_MAX, -DBL_MAX, DBL_MAX}),
                                         Le32(1), line2}));
    const Bytes body = RecordBody(*pGroup, &store.kernel);
    EXPECT_EQ(body, Cat({prefix, Str("G"), B({0}), Doubles({DBL_MAX, -DBL_MAX, -DBL_MAX, DBL_MAX}), Le32(2), line1,
                         inner}));

    // Whatever stands in the four doubles is read and ignored; an empty nested group is dropped.
    Store target;
    const Bytes emptyInner = Record(267, Cat({prefix, Str(""), B({0}), Doubles({1, 2, 3, 4}), Le32(0)}));
    // The count says 3 but two children remain, since the empty group is dropped after reading.
    // The reader still has to step over its whole record. The type byte 56 comes back as
    // kHatchGroup.
    const Bytes read = Cat({prefix, Str("G"), B({56}), Doubles({0, 0, 0, 0}), Le32(3), line1, inner, emptyInner});
    CDR2D_Group group;
    ReadRecord(267, read, group, &target.kernel);
    EXPECT_EQ(group.GetName(), "G");
    EXPECT_EQ(group.GetGroupType(), CDR2D_Group::kHatchGroup);
    ASSERT_EQ(group.GetChildren().size(), 2u);
    EXPECT_EQ(group.GetChildren()[1]->GetType(), DR2D_TYPE_GROUP);
    EXPECT_EQ(static_cast<CDR2D_Group*>(group.GetChildren()[1])->GetChildren().size(), 1u);
    // The outer group is the test's own object and is not counted. Members of nested groups join
    // the store one by one, next to the group that holds them.
    EXPECT_EQ(target.kernel.GetEntities().size(), 3u) << "the two lines and the inner group joined the store";
    for (CDR2D_Entity* pChild : group.GetChildren()) group.RemoveChild(pChild);
}

TEST(CDR2D_Group, NativeFormHoldsEveryKindOfChild)
{
    Store store;
    auto* pGroup = new CDR2D_Group;
    pGroup->SetLayer(store.pLayer3);
    pGroup->AddChild(NewLine(store.pGuide, P(0, 0), P(1, 1)));
    auto* pEllipse = new CDR2D_Ellipse(store.pLayer3);
    const Geo2dPoint centre = P(5, 5);
    // The angles 0 and 7 span more than a turn. As the arc flag is 0, the ellipse is full all the
    // same and must come back with four pieces.
    pEllipse->Set(0, &centre, 0, 3, 2, 0, 7, 0, 1);
    pGroup->AddChild(pEllipse);
    auto* pInner = new CDR2D_Group;
    pInner->SetLayer(store.pLayer0);
    auto* pText = new CDR2D_Text(store.pLayer0);
    pText->Set("T", 2, 2, 0, 0, 0, 0, 0, &centre, CDR2D_Text::kStrokeFontFace);
    pInner->AddChild(pText);
    pGroup->AddChild(pInner);
    pGroup->AddChild(new CDR2D_Group);   // empty: dropped when read
    pGroup->AddToKernel(&store.kernel, 1);

    const Bytes bytes = NativeForm(*pGroup, &store.kernel);
    Store target;
    CDR2D_Group read;
    ReadNative(Bytes(bytes.begin() + 4, bytes.end()), read, &target.kernel);
    // Four children were written, a line, an ellipse and two groups, and three arrive because the
    // second group is empty.
    ASSERT_EQ(read.GetChildren().size(), 3u);
    EXPECT_EQ(read.GetChildren()[0]->GetLayer(), target.pGuide) << "a line on a guide layer";
    EXPECT_EQ(read.GetChildren()[1]->GetType(), DR2D_TYPE_ELLIPSE);
    EXPECT_EQ(static_cast<CDR2D_Ellipse*>(read.GetChildren()[1])->GetPieceCount(), 4);
    const auto* pReadInner = static_cast<CDR2D_Group*>(read.GetChildren()[2]);
    ASSERT_EQ(pReadInner->GetChildren().size(), 1u);
    EXPECT_EQ(*static_cast<CDR2D_Text*>(pReadInner->GetChildren()[0])->GetString(), "T");
    read.AddToKernel(&target.kernel, 1);   // the store owns what was read
    // read is a local variable while the store deletes the entities it holds, so the group has to
    // leave the store before both go out of scope.
    target.kernel.RemoveEntity(&read, 1);
}

TEST(CDR2D_Group, NativeFormRefusesUnknownChildrenAndDeepNesting)
{
    Store store;
    const Bytes base = NativeBase(0, 1, 1);
    // The layout is two single bytes, the base, the child count 1, then the child's type code 3
    // and its base. The loads in this file meet line, ellipse, text and group codes without
    // failing, so it is the code that is refused here.
    const Bytes unknown = Cat({B({0}), B({0}), base, Le32(1), Le32(3), base});
    CDR2D_Group group;
    EXPECT_EQ(LoadFailure(unknown, [&](CArchive& ar) { group.SerializeArchive(ar, &store.kernel); }),
              CArchiveException::badIndex)
        << "type code 3";

    // Groups inside groups 65 deep.
    Bytes nested = Cat({B({0}), B({0}), base, Le32(0)});
    // The innermost group has a child count of 0, and the loop wraps it 64 times, which gives 65
    // levels. Each wrapper puts the count 1 and the group's type code 128 in front of what is
    // already there.
    for (int depth = 1; depth < 65; ++depth) nested = Cat({B({0}), B({0}), base, Le32(1), Le32(128), nested});
    CDR2D_Group deep;
    EXPECT_EQ(LoadFailure(nested, [&](CArchive& ar) { deep.SerializeArchive(ar, &store.kernel); }),
              CArchiveException::badIndex);
    // One level takes 22 bytes: two single bytes, 12 for the base, 4 for the count and 4 for the
    // child's type code. Cutting them off leaves a complete group of 64 levels that again starts
    // after its type code. If the native layout changes, this number must change with it.
    const Bytes deepest(nested.begin() + 22, nested.end());   // one level less
    CDR2D_Group allowed;
    EXPECT_EQ(LoadFailure(deepest, [&](CArchive& ar) { allowed.SerializeArchive(ar, &store.kernel); }), -1)
        << "64 levels load";
}

}  // namespace

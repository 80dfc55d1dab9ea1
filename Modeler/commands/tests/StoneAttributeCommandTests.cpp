// The stone attribute command on real stones: the text that writes one shell's or body's attributes,
// quoting of typed names, the offered part number, several shells with the apply flags the differing values
// clear, and the template pick of the source button.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "DisplayList.h"
#include "Element.h"
#include "InfModel.h"
#include "KitCore.h"
#include "KitModel.h"
#include "ShellStoneAttributes.h"
#include "StoneAttributeEditCommand.h"

namespace {

class RecordingAttributeCommand : public CStoneAttributeEditCommand {
public:
    explicit RecordingAttributeCommand(int id) : CStoneAttributeEditCommand(id) {}
    int SendCommandText(const CString& text, int update) override
    {
        sent.push_back(text);
        return CStoneAttributeEditCommand::SendCommandText(text, update);
    }
    std::vector<std::string> sent;
};

class StoneAttributeCommandTest : public CommandFixture {
protected:
    void SetUp() override
        CommandFixture::SetUp();
        m_savedMode = m_app->GetPickMode();
        m_savedContinue = g_bContinuePartNumbers;
        m_savedUnit = g_cSystemSettings.m_nUnitType;
        g_cSystemSettings.SetUnit(0);
        for (double x : {0.0, 1000.0, 2000.0}) m_bodies.push_back(AddStone(x, 600, 300, 200));
        for (int body : m_bodies) ASSERT_GT(body, 0);
    }
    void TearDown() override
        m_app->SetPickModeBits(m_savedMode);
        g_bContinuePartNumbers = m_savedContinue;
        g_cSystemSettings.SetUnit(m_savedUnit);
        CommandFixture::TearDown();
    }

    static int ShellOf(int body)
        int count = 0;
        int* shells = rbBShell(body, &count);
        const int shell = count > 0 ? shells[0] : 0;
        db_Free(shells);
        return shell;
    }
    CId ShellId(int body) const { return CId(35, rbMCurrent(), body, ShellOf(body), 0); }
    CId BodyId(int body) const { return CId(2, rbMCurrent(), body, 0, 0); }
    int LayerOf(const CId& id) const
        const CElement* element = m_document->GetDisplayList()->FindElementById(id);
        return element ? element->GetLayer() : -1;
    }

    void Start(RecordingAttributeCommand& command, int mode)
        m_app->SetPickModeBits(mode);
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
    }
    // Picks the elements as one list and lets the command run.
    void Pick(RecordingAttributeCommand& command, const std::vector<CId>& ids, int argument = 0)
        CPickArgument& target = *command.GetArgument(argument);
        for (const CId& id : ids) {
            CElementRef pick(id, m_document);
            pick.m_nPickType = target.GetPickType();
            target.AddPick(pick);
        }
        target.SetInputState(kInputClicked);
        command.NextStep(kEventLButtonUp);
    }
    // Writes the shell's attributes straight through the document.
    void Tag(int body, const char* name, int number, const char* material)
        const CString text = FormatString("#S{SH[%d,%d]} #U{\"%s\"} #K{%d} #U{\"%s\"} #U{\"\"} #U{\"\"} #U{\"\"} "
                                          "#K{0} $SetSStoneAtter;",
                                          body, ShellOf(body), name, number, material);
        ASSERT_TRUE(m_document->ExecuteCommand(text, 1, 0));
    }

    std::vector<int> m_bodies;
    CDialogResponder m_responder;
    int m_savedMode = 0;
    int m_savedContinue = 0;
    int m_savedUnit = 0;
};

TEST_F(StoneAttributeCommandTest, OneShellGetsAllItsAttributesInOneTextAndReadsThemBack)
{
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"竿石", "竿石"}, {"a}b$c;d\"e", "a}b$c;de"}};
    for (const auto& c : cases) {
        RecordingAttributeCommand command(37300);
        Start(command, 2);
        m_responder.Then(1518, [&](CDialogDriver& d) {
            d.Type(4501, c.typed);
            d.Type(4101, "1");
            d.Type(4502, "白御影");
            d.Type(4503, "本磨き");
            d.Click(IDOK);
        });
        const int body = m_bodies[0];
        Pick(command, {ShellId(body)});
        const int layer = LayerOf(ShellId(body));
        ASSERT_EQ(command.sent.size(), 1u) << c.typed;
        EXPECT_EQ(command.sent[0], FormatString("#S{SH[%d,%d]} #U{\"%s\"} #K{1} #U{\"白御影\"} #U{\"本磨き\"} #U{\"\"} "
                                                "#U{\"\"} #K{%d}$SetSStoneAtter",
                                                body, ShellOf(body), c.stored, layer));
        CStoneAttr read;
        EXPECT_EQ(GetShellStoneAttributes(body, ShellOf(body), read), 1);
        EXPECT_EQ(read.m_strName, CString(c.stored));
        EXPECT_EQ(read.m_strMaterial, CString("白御影"));
        EXPECT_EQ(read.m_strFinish, CString("本磨き"));
        EXPECT_EQ(read.m_nNumber, 1);
        EXPECT_EQ(command.GetStep(), 0) << "ready for the next shell";
    }
}

TEST_F(StoneAttributeCommandTest, AnUnnumberedShellIsOfferedTheNextPartNumber)
        int continued;
        int last;
        const char* offered;
    } cases[] = {{0, 0, "0"}, {1, 7, "8"}};
        g_bContinuePartNumbers = c.continued;
        if (c.continued) m_document->GetInfModel()->SetLastPartNumber(c.last);
            EXPECT_EQ(d.Text(4101), c.offered);
            d.Click(IDCANCEL);
        Pick(command, {ShellId(m_bodies[1])});
        EXPECT_TRUE(command.sent.empty()) << "cancel sends nothing";
    }
}

TEST_F(StoneAttributeCommandTest, SeveralShellsClearTheFlagsOfDifferingValuesAndKeepTheirOwn)
    Tag(m_bodies[0], "竿石", 3, "白御影");
    Tag(m_bodies[1], "竿石", 4, "黒御影");
    Tag(m_bodies[2], "竿石", 5, "白御影");
    RecordingAttributeCommand command(37300);
    Start(command, 2);
    m_responder.Then(1596, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4501), "竿石");
        EXPECT_EQ(d.Text(4502), "白御影");
        EXPECT_EQ(d.Text(4102), "600.00×300.00×200.00");
        EXPECT_EQ(d.Check(4301), 1);
        EXPECT_EQ(d.Check(4302), 0) << "the numbers differ";
        EXPECT_EQ(d.Check(4303), 0) << "the materials differ";
        d.Type(4501, "上台");
        d.Click(IDOK);
    });
    Pick(command, {ShellId(m_bodies[0]), ShellId(m_bodies[1]), ShellId(m_bodies[2])});
    ASSERT_EQ(command.sent.size(), 3u);
        int number;
        const char* material;
    } kept[] = {{3, "白御影"}, {4, "黒御影"}, {5, "白御影"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GetShellStoneAttributes(m_bodies[i], ShellOf(m_bodies[i]), read), 1);
        EXPECT_EQ(read.m_strName, CString("上台")) << i;
        EXPECT_EQ(read.m_nNumber, kept[i].number) << i;
        EXPECT_EQ(read.m_strMaterial, CString(kept[i].material)) << i;
        EXPECT_NE(command.sent[i].find(" $SetSStoneAtter"), std::string::npos) << command.sent[i];
    }
}

TEST_F(StoneAttributeCommandTest, TheSourceButtonTakesTheTemplatesValues)
    Tag(m_bodies[2], "上台", 9, "黒御影");
    m_responder.Then(1518, [](CDialogDriver& d) { d.Click(4202); });
    Pick(command, {ShellId(m_bodies[0])});
    EXPECT_EQ(command.GetStep(), 1) << "waiting for the template";
    EXPECT_EQ(command.GetContextMenuRow(), 4);
    m_responder.Then(1518, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4501), "上台");
        EXPECT_EQ(d.Text(4502), "黒御影");
    Pick(command, {ShellId(m_bodies[2])}, 1);
    CStoneAttr read;
    EXPECT_EQ(GetShellStoneAttributes(m_bodies[0], ShellOf(m_bodies[0]), read), 1);
    EXPECT_EQ(read.m_strName, CString("上台"));
    EXPECT_EQ(read.m_nNumber, 9);
    EXPECT_EQ(GetShellStoneAttributes(m_bodies[2], ShellOf(m_bodies[2]), read), 1) << "the template stays";
}

TEST_F(StoneAttributeCommandTest, BodiesGetTheirAttributesWithTheBodyWord)
    Start(command, 1);
    m_responder.Then(1517, [](CDialogDriver& d) {
        d.Type(4501, "和型");
        d.Type(4502, "白御影");
    const int body = m_bodies[1];
    Pick(command, {BodyId(body)});
    ASSERT_EQ(command.sent.size(), 1u);
    EXPECT_EQ(command.sent[0], FormatString("#B{BID[%d]} #U{\"和型\"} #U{\"白御影\"} #U{\"\"} #U{\"\"} #K{%d}$SetBStoneAtter",
                                            body, LayerOf(BodyId(body))));
    CString name, material, user1, user2;
    EXPECT_EQ(GetBodyStoneAttributes(body, name, material, user1, user2), 1);
    EXPECT_EQ(name, CString("和型"));
    EXPECT_EQ(material, CString("白御影"));
// The material command base: the kit's model-coordinate mode for the command's life, picks by the
// application's pick mode with their prompts, and the working copies applied to the edited material
// and the page's preview material.
#include "ModelerDoc.h"
#include "RenderMaterialPropertyList.h"
#include "RenderSettingsHolder.h"
#include "StoneAttributeCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>


class PromptingCommand : public CStoneAttributeCommand {
    PromptingCommand() : CStoneAttributeCommand(37001) {}
    std::vector<int> prompts;
    void ShowPrompt(int id) override { prompts.push_back(id); }
};

class CountingHolder : public CRenderSettingsHolder {
    CountingHolder() : CRenderSettingsHolder(1411) {}
    int repaints = 0;
    void RepaintSheetPreview() override { ++repaints; }
};

class StoneAttributeCommandTest : public CommandFixture {};

TEST_F(StoneAttributeCommandTest, TheModelCoordinateModeReturnsToTheModeFoundAtConstruction)
    const int before = rbSetMcMode(0);
        PromptingCommand outer;
        EXPECT_EQ(rbGetMcMode(), 1);
        {
            auto inner = std::make_unique<PromptingCommand>();   // a decal edit inside the material command
            EXPECT_EQ(rbGetMcMode(), 1);
        }
    }
    EXPECT_EQ(rbGetMcMode(), 0);
    rbSetMcMode(before);
}

TEST_F(StoneAttributeCommandTest, PickModesChooseTheKindResetThePicksAndPrompt)
    struct Case {
        int mode;
        int kind;
        int prompt;
    };
    for (const Case& c : {Case{1, CStoneAttributeCommand::kBodyPicks, 20785},
                          Case{2, CStoneAttributeCommand::kShellPicks, 20786},
                          Case{4, CStoneAttributeCommand::kFacePicks, 20787}}) {
        SCOPED_TRACE(c.mode);
        PromptingCommand command;
        command.GetArgument(0)->AddPoint(CCoord(1, 2, 3));
        EXPECT_EQ(command.OnDocumentChanged(c.mode), 1);
        EXPECT_EQ(command.GetArgument(0)->GetKind(), c.kind);
        EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 0);
        command.NextStep(0);
        EXPECT_EQ(command.prompts, std::vector<int>{c.prompt});
    }
}

TEST_F(StoneAttributeCommandTest, AppliedCopiesReachTheMaterialAndTheirPreviewAndMarkTheHolder)
    PromptingCommand command;
    CRenderMaterialPropertyList& list = m_document->GetDisplayList()->GetRenderMaterials().Document();
    command.BindMaterials(&list, nullptr);
    CountingHolder holder;
    command.m_pHolder = &holder;
    command.GetColorCopy()->colour = CColor(0.7f, 0.2f, 0.2f, 1.0f);
    command.ApplyColor(1);
    EXPECT_FALSE(command.GetMaterial()->GetColorProperty()->IsDifferent(*command.GetColorCopy()));
    EXPECT_FALSE(command.GetColorPreviewMaterial()->GetColorProperty()->IsDifferent(*command.GetColorCopy()));
    EXPECT_TRUE(command.GetBumpPreviewMaterial()->GetColorProperty()->IsDifferent(*command.GetColorCopy()));
    EXPECT_EQ(holder.repaints, 1);
    command.GetBumpCopy()->amplitude = 0.25f;
    command.ApplyAll();
    EXPECT_FALSE(command.GetMaterial()->GetBumpProperty()->IsDifferent(*command.GetBumpCopy()));
    command.m_pHolder = nullptr;
}

}  // namespace

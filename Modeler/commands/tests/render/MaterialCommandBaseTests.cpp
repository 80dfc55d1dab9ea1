// The material command base: the kit's model-coordinate mode for the command's life, picks by the
// application's pick mode with their prompts, and the working copies applied to the edited material
// and the page's preview material.
#include "CommandFixture.h"
#include "Lib/DisplayList.h"
#include "KitModel.h"
#include "shell/ModelerDoc.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "LwRender/settings/RenderSettingsHolder.h"
#include "commands/StoneAttributeCommand.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Keeps the prompt ids in call order instead of showing them, so a test can compare the whole
// sequence.
class PromptingCommand : public CStoneAttributeCommand {
public:
    PromptingCommand() : CStoneAttributeCommand(37001) {}
    std::vector<int> prompts;
    void ShowPrompt(int id) override { prompts.push_back(id); }
};

// Counts the repaint requests a command makes to its holder; the override does no painting.
class CountingHolder : public CRenderSettingsHolder {
public:
    CountingHolder() : CRenderSettingsHolder(1411) {}
    int repaints = 0;
    void RepaintSheetPreview() override { ++repaints; }
};

class MaterialCommandBaseTest : public CommandFixture {};

TEST_F(MaterialCommandBaseTest, TheModelCoordinateModeReturnsToTheModeFoundAtConstruction)
{
    // Starting from 0 makes the command's 1 distinguishable from the mode it must put back. The
    // call returns the mode it replaces, which is restored at the end so that later tests find it
    // unchanged.
    const int before = rbSetMcMode(0);
    {
        PromptingCommand outer;
        EXPECT_EQ(rbGetMcMode(), 1);
        {
            auto inner = std::make_unique<PromptingCommand>();   // a decal edit inside the material command
            EXPECT_EQ(rbGetMcMode(), 1);
        }
        // The inner command found 1 when it was built, so its end must leave 1. A destructor that
        // always went back to 0 would pass the last check but fail here, with the outer command
        // still alive.
        EXPECT_EQ(rbGetMcMode(), 1);
    }
    EXPECT_EQ(rbGetMcMode(), 0);
    rbSetMcMode(before);
}

TEST_F(MaterialCommandBaseTest, PickModesChooseTheKindResetThePicksAndPrompt)
{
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
        // A pick is put in first, so that the count of 0 below proves a reset and not just an
        // empty start.
        command.GetArgument(0)->AddPoint(CCoord(1, 2, 3));
        EXPECT_EQ(command.OnDocumentChanged(c.mode), 1);
        EXPECT_EQ(command.GetArgument(0)->GetKind(), c.kind);
        EXPECT_EQ(command.GetArgument(0)->GetPickCount(), 0);
        command.NextStep(0);
        // Comparing the whole vector also rules out a second prompt, or one already shown by the
        // mode change.
        EXPECT_EQ(command.prompts, std::vector<int>{c.prompt});
    }
}

TEST_F(MaterialCommandBaseTest, AppliedCopiesReachTheMaterialAndTheirPreviewAndMarkTheHolder)
{
    PromptingCommand command;
    CRenderMaterialPropertyList& list = m_document->GetDisplayList()->GetRenderMaterials().Document();
    command.BindMaterials(&list, nullptr);
    CountingHolder holder;
    // The holder is declared after the command and so is destroyed before it. The pointer is
    // therefore cleared at the end of the test, before either goes.
    command.m_pHolder = &holder;
    command.GetColorCopy()->colour = CColor(0.7f, 0.2f, 0.2f, 1.0f);
    command.ApplyColor(1);
    EXPECT_FALSE(command.GetMaterial()->GetColorProperty()->IsDifferent(*command.GetColorCopy()));
    EXPECT_FALSE(command.GetColorPreviewMaterial()->GetColorProperty()->IsDifferent(*command.GetColorCopy()));
    // The colour reaches only the colour page's preview; the bump page's preview material keeps
    // its own.
    EXPECT_TRUE(command.GetBumpPreviewMaterial()->GetColorProperty()->IsDifferent(*command.GetColorCopy()));
    EXPECT_EQ(holder.repaints, 1);
    command.GetBumpCopy()->amplitude = 0.25f;
    command.ApplyAll();
    EXPECT_FALSE(command.GetMaterial()->GetBumpProperty()->IsDifferent(*command.GetBumpCopy()));
    // Still 1 from the colour step: applying everything asks for no repaint of its own.
    EXPECT_EQ(holder.repaints, 1);
    command.m_pHolder = nullptr;
}

}  // namespace

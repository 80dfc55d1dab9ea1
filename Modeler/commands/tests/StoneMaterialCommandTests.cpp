// The stone material command on a stone of the document: the material chosen in the catalogue the
// tests build under a fresh data folder goes onto a picked body, shell or face with the texts each
// kind takes, and a text that fails leaves the model as it was before the assignment.
#include "CommandFixture.h"
#include "Controls.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "DisplayList.h"
#include "Element.h"
#include "KitCore.h"
#include "KitModel.h"
#include "ImageBitmap.h"
#include "ItemFile.h"
#include "MaterialCatalogueFixture.h"
#include "MaterialHolder.h"
#include "ModelerDoc.h"
#include "PickArgument.h"
#include "RenderDataSettings.h"
#include "RenderMaterialProperty.h"
#include "RenderMaterialPropertyColor.h"
#include "RenderMaterialPropertyList.h"
#include "ShellStoneAttributes.h"
#include "StoneMaterialCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the material command on real stones with the catalogue dialog answered by a script, then
// compares the texts it sent with the material attribute the kernel holds afterwards. Assign
// starts the command, fills its first argument and steps it on; the catalogue opens inside that
// step, so its answer is queued beforehand. The recording command writes to g_run, which outlives
// the command objects, so whoever compares a second run must clear it first. The material index
// appears in both the texts and the attribute, and IndexOf links the two.
std::vector<std::string> g_run;

class RecordingMaterialCommand : public TextRecording<CStoneMaterialCommand> {
public:
    RecordingMaterialCommand() : TextRecording(g_run) {}
};

class StoneMaterialCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the catalogue is written below m_root. The old data
        // folder is saved before the global is overwritten, so that TearDown can give it back to
        // tests that run later in the same process.
        CommandFixture::SetUp();
        m_previousData = g_strDataFolder;
        g_strDataFolder = (m_root / "data").string().c_str();
        WriteCatalogueMaterial(m_root / "data", "赤御影石", CColor(0.7f, 0.2f, 0.2f, 1.0f));
        g_run.clear();
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        CommandFixture::TearDown();
    }

    // The first loop of the body that the mirror knows.
    int FirstLoop(int body) const
    {
        // Loop numbers are tried from 1 to 99, and the first one the display list holds for this
        // body wins. 0 means none was found, which is why the caller asserts a result above 0.
        for (int loop = 1; loop < 100; ++loop)
            if (m_document->GetDisplayList()->FindElement(ELEM_LOOP, body, loop)) return loop;
        return 0;
    }

    // Runs the command on the picks, choosing the catalogue's first item with its button.
    void Assign(RecordingMaterialCommand& command, const std::vector<CId>& picks, int button = IDOK)
    {
        command.HandleEvent(m_view, kEventStart, 0, 0, 0);
        CPickArgument& argument = *command.GetArgument(0);
        for (const CId& id : picks) {
            CElementRef pick(id, m_document);
            // The pick takes the type its argument expects, as the reference is built here by hand
            // and not by a click in the view.
            pick.m_nPickType = argument.GetPickType();
            argument.AddPick(pick);
        }
        argument.SetInputState(kInputClicked);
        // The answer is queued before NextStep, because the catalogue runs inside that call and
        // needs its answer ready. The button is captured by value: IDOK assigns the chosen item,
        // 8031 opens it for editing.
        responder.Then(1406, [button](CDialogDriver& d) {
            auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(6089));
            // SetUp writes a single material into a fresh folder, so one row is expected and row 0
            // is certain to be that material. It has to be selected before the button is pressed.
            ASSERT_EQ(list.GetItemCount(), 1);
            list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            d.Click(button);
        });
        command.NextStep(kEventLButtonUp);
    }

    static std::optional<int> MaterialOf(int body, int entity, int kind)
    {
        int value = 0;
        // Any result other than 4, the size of the int asked for, counts as no material. The
        // nullopt keeps "nothing assigned" apart from index 0, which is a valid index.
        if (atGet(body, entity, kind, "MAT", 4, &value) != 4) return std::nullopt;
        return value;
    }

    // The index the document's list gives the command's material.
    int IndexOf(CStoneMaterialCommand& command)
    {
        CRenderMaterialPropertyList& list = m_document->GetDisplayList()->GetRenderMaterials().Document();
        // Add serves as a lookup here: the tests compare its result with the index in texts
        // already sent, so for a material the list holds it must give the existing index and not a
        // new one.
        return list.Add(*command.GetMaterial());
    }

    CString m_previousData;
    CDialogResponder responder;
};

TEST_F(StoneMaterialCommandTest, EachPickKindGetsTheMaterialAndItsStoneAttributes)
{
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    const int loop = FirstLoop(body);
    ASSERT_GT(loop, 0);
    const int layer = m_document->GetDisplayList()->FindElement(ELEM_BODY, body, 0)->GetLayer();
    const std::string b = std::to_string(body), l = std::to_string(loop);
    CString bodyName, material, user1, user2;
    // The body's name is read before anything is assigned, because the body case expects the
    // attribute text to carry the same name back beside the new material.
    GetBodyStoneAttributes(body, bodyName, material, user1, user2);
    const std::string name(bodyName);
    struct Case {
        const char* name;
        CId pick;
        std::vector<std::string> texts;   // "n" stands for the material's index, "y" for the layer
    };
    // The cases share one stone and run in this order, so each starts from what the one before it
    // left. With body 3, loop 1 and index 0 the face case expects "#L{LID[3,1]} #m{0} $SetMat3;".
    const Case cases[] = {
        {"a body", CId(ELEM_BODY, rbMCurrent(), body, 0, 0),
         {"#B{BID[" + b + "]} #m{n} $SetMat1;",
          "#B{BID[" + b + "]} #U{\"" + name + "\"} #U{\"赤御影石\"} #U{\"\"} #U{\"\"} #K{y} $SetBStoneAtter;"}},
        {"a shell without stone attributes", CId(ELEM_SHELL, rbMCurrent(), body, loop, 0),
         {"#L{LID[" + b + "," + l + "]} $L2S1 #m{n} $SetMat2;",
          "#S{SH[" + b + "," + l + "]} #U{\"\"} #K{0} #U{\"赤御影石\"} #U{\"\"} #U{\"\"} #U{\"\"} #K{y} $SetSStoneAtter;"}},
        {"a face", CId(ELEM_LOOP, rbMCurrent(), body, loop, 0), {"#L{LID[" + b + "," + l + "]} #m{n} $SetMat3;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_run.clear();
        RecordingMaterialCommand command;
        Assign(command, {c.pick});
        // The index is known only once the command has chosen its material, so the expected texts
        // hold placeholders until this point.
        const int index = IndexOf(command);
        EXPECT_GE(index, 0);
        std::vector<std::string> expected;
        // Each text is copied, since it is changed here while the table stays const. One
        // replacement of each placeholder is enough, as no text in the table holds the same one
        // twice; both are 5 characters long.
        for (std::string text : c.texts) {
            const auto at = text.find("#m{n}");
            if (at != std::string::npos) text.replace(at, 5, "#m{" + std::to_string(index) + "}");
            const auto layerAt = text.find("#K{y}");
            if (layerAt != std::string::npos) text.replace(layerAt, 5, "#K{" + std::to_string(layer) + "}");
            expected.push_back(text);
        }
        EXPECT_EQ(g_run, expected);
        // A material given to the body is read from the body itself, with entity 0. Those given to
        // the shell and to the face are both read from the loop, so the shell case also shows that
        // the assignment reaches its face.
        const std::optional<int> material =
            c.pick.kind == ELEM_BODY ? MaterialOf(body, 0, ELEM_BODY) : MaterialOf(body, loop, ELEM_LOOP);
        EXPECT_EQ(material, std::optional<int>(index));
        EXPECT_FALSE(command.HasFailed());
    }
    EXPECT_EQ(m_messages.Texts(), std::vector<CString>{});
}

TEST_F(StoneMaterialCommandTest, AFailingTextLeavesTheModelAsBefore)
{
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    RecordingMaterialCommand command;
    // No body has the number body + 50, so the second pick's text is bound to fail after the first
    // pick has gone through.
    Assign(command, {CId(ELEM_BODY, rbMCurrent(), body, 0, 0), CId(ELEM_BODY, rbMCurrent(), body + 50, 0, 0)});
    // Two texts for the first body, material and attributes, plus the refused one for the second
    // make 3. The second body's attribute text would be a fourth.
    ASSERT_EQ(g_run.size(), 3u) << "the first failure stops the rest";
    EXPECT_EQ(MaterialOf(body, 0, ELEM_BODY), std::nullopt) << "the first body's material was taken back";
    EXPECT_LE(m_messages.Texts().size(), 1u);
}

TEST_F(StoneMaterialCommandTest, TheEditChoiceOpensTheWindowWhoseRegisterAssignsAndWhoseCloseBringsTheCatalogueBack)
{
    const int body = AddStone(0);
    ASSERT_GT(body, 0);
    RecordingMaterialCommand command;
    Assign(command, {CId(ELEM_BODY, rbMCurrent(), body, 0, 0)}, 8031);
    // The cast checks that the window now open is the material editor and not some other holder.
    auto* holder = dynamic_cast<CRenderMaterialHolder*>(command.m_pHolder);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(g_run.empty()) << "nothing is assigned while the window is open";
    EXPECT_NEAR(command.GetColorCopy()->colour.r, 0.7f, 1e-6) << "the chosen material is edited";

    // Closing brings the catalogue back for the same pick; leaving it sends nothing.
    responder.Then(1406, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    // Cancelling the window opens the catalogue again within this click, so the answer above must
    // already be queued. The holder pointer is not used after it; the next window is fetched anew
    // from m_pHolder.
    CDialogDriver(*holder).Click(IDCANCEL);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(command.m_pHolder, nullptr);
    EXPECT_TRUE(g_run.empty());

    // Registering an edited colour assigns the material under its new name.
    g_run.clear();
    responder.Then(1406, [](CDialogDriver& d) {
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(6089));
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        d.Click(8031);
    });
    // The pick is still in the argument, so OnPicked alone opens the catalogue a second time
    // without going through Assign.
    command.OnPicked();
    holder = dynamic_cast<CRenderMaterialHolder*>(command.m_pHolder);
    ASSERT_NE(holder, nullptr);
    // The colour is set directly on the copy the window edits. Blue goes from the catalogue's 0.2
    // to 0.7, which lets the last check tell the edited material from the original.
    command.GetColorCopy()->colour = CColor(0.2f, 0.2f, 0.7f, 1.0f);
    responder.Then(1408, [](CDialogDriver& save) {
        save.Type(6038, "青御影石");
        save.Click(IDOK);
    });
    // OK leads to dialog 1408, where the new name is typed; the file in the catalogue folder and
    // the two assignment texts both follow from this one click.
    CDialogDriver(*holder).Click(IDOK);
    EXPECT_EQ(command.m_pHolder, nullptr);
    EXPECT_EQ(responder.Pending(), 0) << "no catalogue after OK";
    EXPECT_TRUE(fs::exists(m_root / "data" / "Catalog" / kCatalogMaterial / "石材" / "青御影石.mat"));
    ASSERT_EQ(g_run.size(), 2u);
    const int index = IndexOf(command);
    EXPECT_EQ(g_run[0], "#B{BID[" + std::to_string(body) + "]} #m{" + std::to_string(index) + "} $SetMat1;");
    EXPECT_NE(g_run[1].find("#U{\"青御影石\"}"), std::string::npos) << g_run[1];
    EXPECT_EQ(MaterialOf(body, 0, ELEM_BODY), std::optional<int>(index));
    // The material is looked up by the index that was sent, so the check covers what the
    // document's list holds and not the command's own copy.
    const CRenderMaterialProperty* assigned =
        m_document->GetDisplayList()->GetRenderMaterials().Document().FindMaterial(index);
    ASSERT_NE(assigned, nullptr);
    EXPECT_NEAR(assigned->GetColorProperty()->colour.b, 0.7f, 1e-6) << "the edited colour is what the stone gets";
}

}  // namespace

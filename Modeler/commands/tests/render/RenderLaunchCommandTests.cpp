// The render stop and the character-image editor's launch: both end at once; the stop makes the
// kit's next interrupt poll an abort, once; the launch starts "glyphforge /3DCAD" from the program's
// folder and does not wait for it, or tells why not.
#include "CommandFixture.h"
#include "Helper.h"
#include "LwRender/RenderOutput.h"

#include "lw/li.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

class RenderLaunchCommandTest : public CommandFixture {
protected:
    // The program's folder, where the editor is looked for.
    static fs::path ProgramFolder()
    {
        CString folder;
        EXPECT_TRUE(GetModuleFolder(folder));
        return fs::path(std::string(folder));
    }
};

TEST_F(RenderLaunchCommandTest, TheStopMakesTheNextInterruptPollAnAbortOnce)
{
    const auto poll = reinterpret_cast<LtInterruptCallback>(RenderOutputCallback(LI_CALLBACK_INTERRUPT));
    ASSERT_NE(poll, nullptr);
    EXPECT_EQ(poll(), 0);
    EXPECT_EQ(CCommandManager::Execute(37005), 1);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended itself";
    EXPECT_EQ(poll(), LI_ABORT);
    EXPECT_EQ(poll(), 0);
}

TEST_F(RenderLaunchCommandTest, TheEditorStartsFromTheProgramsFolderOrTheFailureIsTold)
{
    const fs::path editor = ProgramFolder() / "glyphforge";
    const fs::path heard = m_root / "arguments.txt";
    struct Case {
        const char* name;
        const char* script;   // null: no file
        fs::perms permissions;
        bool starts;
    };
    // The arguments appear whole: written beside, then renamed.
    const std::string stub = "#!/bin/sh\necho \"$@\" > '" + heard.string() + ".part' && mv '" + heard.string() +
                             ".part' '" + heard.string() + "'\n";
    const Case cases[] = {
        {"missing", nullptr, fs::perms::none, false},
        {"not executable", "#!/bin/sh\n", fs::perms::owner_read | fs::perms::owner_write, false},
        {"a program that records its arguments", stub.c_str(), fs::perms::owner_all, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(editor);
        fs::remove(heard);
        if (c.script) {
            std::ofstream(editor.string()) << c.script;
            fs::permissions(editor, c.permissions);
        }
        m_messages.Clear();
        EXPECT_EQ(CCommandManager::Execute(37033), 1);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "ended itself";
        const std::vector<CString> told = c.starts ? std::vector<CString>{} : std::vector<CString>{"GlyphForgeの起動に失敗しました。"};
        EXPECT_EQ(m_messages.Texts(), told);
        if (c.starts) {
            for (int wait = 0; wait < 100 && !fs::exists(heard); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream file(heard.string());
            std::string line;
            std::getline(file, line);
            EXPECT_EQ(line, "/3DCAD");
        }
    }
    fs::remove(editor);
}

}  // namespace

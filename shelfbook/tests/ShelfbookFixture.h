// What the catalogue tests share: a temporary folder for the parts root, an application object whose
// settings go to a configuration file in it, recorded message boxes, the scripted responder and small file
// helpers.
#pragma once

#include "ControlBar.h"
#include "DialogResponder.h"
#include "MessageService.h"
#include "Shelfbook.h"
#include "WinApp.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace fs = std::filesystem;

class ShelfbookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kiravel-shelfbook-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_profile = (m_folder / "Kiravel.cfg").string();
        m_app = std::make_unique<CWinApp>("Kiravel");
        m_app->m_pszRegistryKey = nullptr;
        m_app->m_pszProfileName = m_profile.c_str();
        ASSERT_TRUE(AfxWinInit());
    }
    void TearDown() override
    {
        m_app.reset();
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(m_folder))
            if (!entry.is_symlink()) fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::remove_all(m_folder);
    }

    static void WriteFile(const fs::path& path, const std::string& bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadFile(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_folder;
    std::string m_profile;
    std::unique_ptr<CWinApp> m_app;
    CMessageRecorder m_messages;
    CDialogResponder m_responder;
};

// A catalogue over a root folder with its trash folder made.
class CatalogRootTest : public ShelfbookTest {
protected:
    void SetUp() override
    {
        ShelfbookTest::SetUp();
        m_root = m_folder / "root";
        m_trash = m_root / kTrashFolderName;
        fs::create_directories(m_trash);
        m_catalogue.SetRootPath(m_root.string().c_str());
    }

    fs::path m_root;
    fs::path m_trash;
    CShelfbook m_catalogue;
};

// A catalogue over the root folder "部品" with a shown main frame of the frame class (frame resource 761, docking
// on every side) to make its windows in.
template <class Frame>
class HostedCatalogTest : public ShelfbookTest {
protected:
    void SetUp() override
    {
        ShelfbookTest::SetUp();
        m_root = m_folder / "部品";
        fs::create_directories(m_root);
        m_frame = new Frame;
        ASSERT_TRUE(m_frame->LoadFrame(761));
        m_app->m_pMainWnd = m_frame;
        m_frame->EnableDocking(CBRS_ALIGN_ANY);
        m_frame->MoveWindow(0, 0, 900, 600);
        m_frame->ShowWindow(SW_SHOW);
        m_catalogue = std::make_unique<CShelfbook>();
        m_catalogue->SetRootPath(m_root.string().c_str());
        m_catalogue->AddExtension(".WJF", 0);
        m_catalogue->AddExtension(".WJP", 1);
    }
    void TearDown() override
    {
        m_app->m_pMainWnd->DestroyWindow();
        m_app->m_pMainWnd = nullptr;
        AfxDestroyPendingWindows();
        m_catalogue.reset();
        ShelfbookTest::TearDown();
    }

    fs::path m_root;
    Frame* m_frame = nullptr;
    std::unique_ptr<CShelfbook> m_catalogue;
};

// A started main program with its first 3D document and view, a folder for the files a test writes,
// and stones built by kernel text.
#pragma once

#include "AppFixture.h"
#include "Archive.h"
#include "CompoundFile.h"
#include "Helper.h"
#include "KitModel.h"
#include "Lib/Layer.h"
#include "MemFile.h"
#include "shell/HistoryView.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "widgets/tabbars/SizingTabBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

class DocumentFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        BeforeStart();
        ASSERT_TRUE(Start());
        m_document = m_app->GetActiveModelerDoc();
        m_view = m_app->GetActiveModelerView();
        ASSERT_NE(m_document, nullptr);
        ASSERT_NE(m_view, nullptr);
        std::filesystem::create_directories(Files());
        // Temporary kernel files, and those a failed save keeps, stay inside the test's folder.
        std::filesystem::create_directories(m_root / "temp");
        SetTempFolder((m_root / "temp").c_str());
        m_messages.Clear();
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        SetTempFolder(nullptr);   // the system's again
    }

    // What a test puts in place before the program starts (its settings, the programs they name).
    virtual void BeforeStart() {}

    std::filesystem::path Files() const { return m_root / "files"; }
    std::string PathOf(const char* name) const { return (Files() / name).string(); }

    // The document's history pane with its workspace tab chosen, as the user looks at it; null when it has none.
    CHistoryView* ShownHistoryPane()
    {
        CHistoryView* pane = nullptr;
        for (POSITION position = m_document->GetFirstViewPosition(); position && !pane;)
            pane = dynamic_cast<CHistoryView*>(m_document->GetNextView(position));
        auto* bar = pane ? dynamic_cast<CSizingTabBar*>(pane->GetParent()) : nullptr;
        for (int i = 0; bar && i < bar->GetTabCount(); ++i)
            if (bar->GetTab(i)->pWnd == pane) bar->ChooseTab(i);
        return pane;
    }

    // A block on a body of its own, through the document; the body's number.
    int AddStone(double x, double width = 600, double depth = 200, double height = 900)
    {
        const CString frame =
            FormatString("#h{Plane[[%f,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", x);
        const CString block = FormatString("#c{Coord[0,0,0]} #l{%f} #l{%f} #l{%f} $Block;", width, depth, height);
        if (!m_document->ExecuteCommand(frame, 1, 0) || !m_document->ExecuteCommand(block, 1, 0)) return 0;
        return rbBCurrent();
    }

    // Closes the main window as the user does, the document unchanged, and ends the program; the text of the
    // settings file from the section's head on, empty when the file has no such section.
    std::string SettingsAfterClose(const std::string& section)
    {
        m_document->SetModifiedFlag(FALSE);
        m_app->m_pMainWnd->SendMessage(WM_CLOSE);
        EXPECT_EQ(Finish(), 0);
        const std::string settings = ReadCp932File(g_cSystemSettings.m_szConfigurationFile);
        const size_t at = settings.find("[" + section + "]");
        return at == std::string::npos ? std::string() : settings.substr(at);
    }

    CModelerDoc* m_document = nullptr;
    CModelerView* m_view = nullptr;
};

// The live bodies of the current kernel model, and those of them not in before.
inline std::vector<int> LiveBodies()
{
    int count = 0;
    rbBNumber(&count);
    std::vector<int> bodies;
    for (int b = 1; b <= count; ++b)
        if (rbBInStatus(b) == 1) bodies.push_back(b);
    return bodies;
}

// The volumes of the live bodies of the current kernel model, 0 for a body without a solid.
inline std::vector<double> LiveBodyVolumes()
{
    std::vector<double> volumes;
    for (int body : LiveBodies()) {
        double result[4] = {};
        raBVolume(body, 0, nullptr, result);
        volumes.push_back(result[0]);
    }
    dbErrCode = 0;
    return volumes;
}
inline std::vector<int> BodiesMadeSince(const std::vector<int>& before)
{
    std::vector<int> made;
    for (int body : LiveBodies())
        if (std::find(before.begin(), before.end(), body) == before.end()) made.push_back(body);
    return made;
}

// The volume of the body's solids, then their centre of gravity.
inline std::array<double, 4> VolumeAndCentre(int body)
{
    std::array<double, 4> result{};
    raBVolume(body, 0, nullptr, result.data());
    return result;
}

inline std::vector<BYTE> ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::string& path, const std::vector<BYTE>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The bytes of the "Contents" stream of a compound file; empty when it cannot be read.
inline std::vector<BYTE> ReadContentsStream(const std::string& path)
{
    try {
        auto storage = CCompoundStorage::Open(path.c_str());
        COleStreamFile stream;
        if (!stream.OpenStream(storage.get(), "Contents")) return {};
        std::vector<BYTE> bytes(std::size_t(stream.GetLength()));
        if (!bytes.empty()) stream.Read(bytes.data(), UINT(bytes.size()));
        return bytes;
    } catch (CException* e) {
        e->Delete();
        return {};
    }
}

inline unsigned LittleEndian(const std::vector<BYTE>& bytes, std::size_t at, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + std::size_t(i)];
    return value;
}

// The bytes of the layer written count times, as a drag of count rows carries them.
inline std::vector<BYTE> LayerBytes(const CLayer& written, int count)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CLayer layer;
        layer.Copy(written);
        for (int i = 0; i < count; ++i) layer.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

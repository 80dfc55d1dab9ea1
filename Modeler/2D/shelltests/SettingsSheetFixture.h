// What the 2D settings sheet tests share: the graphical application, a 2D settings file of the test's own
// (read back as text), the live settings of the program's 2D object restored afterwards, recorded message
// boxes and the scripted responder.
#pragma once

#include "2D/CDr2dObj.h"
#include "Cp932.h"
#include "DialogResponder.h"
#include "IniFile.h"
#include "MessageService.h"
#include "shell/SystemSettings.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

class SettingsSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        char pattern[] = "/tmp/kiravel-2dsheets-XXXXXX";
        m_folder = mkdtemp(pattern);
        m_previousPath = g_cSystemSettings.m_strTemplateFile;
        g_cSystemSettings.m_strTemplateFile = (m_folder / "settings.wjx").string();
        m_snap = g_cDr2dObj.m_snap;
        m_display = g_cDr2dObj.m_display;
        m_polyMark = g_cDr2dObj.m_polyMark;
        m_unit = g_cDr2dObj.GetInputUnit();
        std::copy(std::begin(g_cDr2dObj.m_dLinePatterns), std::end(g_cDr2dObj.m_dLinePatterns), m_patterns);
        std::copy(std::begin(g_cDr2dObj.m_dPrintWidths), std::end(g_cDr2dObj.m_dPrintWidths), m_widths);
        g_cDr2dObj.SetInputUnit(0);
        g_cDr2dObj.m_snap = SnapSettings();
        g_cDr2dObj.m_display = DisplaySettings();
        g_cDr2dObj.m_bSnapOverride = 0;
    }
    void TearDown() override
    {
        g_cDr2dObj.SetInputUnit(m_unit);
        g_cDr2dObj.m_snap = m_snap;
        g_cDr2dObj.m_display = m_display;
        g_cDr2dObj.m_polyMark = m_polyMark;
        g_cDr2dObj.m_bSnapOverride = 0;
        std::copy(std::begin(m_patterns), std::end(m_patterns), g_cDr2dObj.m_dLinePatterns);
        std::copy(std::begin(m_widths), std::end(m_widths), g_cDr2dObj.m_dPrintWidths);
        g_cSystemSettings.m_strTemplateFile = m_previousPath;
        std::filesystem::remove_all(m_folder);
    }

    // The settings file as the text given (UTF-8 here, CP932 in the file).
    void WriteFile(const std::string& text) const
    {
        std::ofstream(g_cSystemSettings.m_strTemplateFile.c_str(), std::ios::binary) << Cp932FromUtf8(text);
    }
    // A key of the file as the layer's INI engine reads it; "-" when missing.
    std::string Key(const char* section, const char* key) const
    {
        CIniFile file;
        file.Load(g_cSystemSettings.m_strTemplateFile.c_str());
        CString value;
        return file.GetString(section, key, value) ? std::string(value.c_str()) : std::string("-");
    }
    // The file's text, CP932 as stored.
    std::string FileText() const
    {
        std::ifstream in(g_cSystemSettings.m_strTemplateFile.c_str(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    CMessageRecorder messages;
    CDialogResponder responder;
    std::filesystem::path m_folder;   // the test's own, removed afterwards

private:
    CString m_previousPath;
    SnapSettings m_snap;
    DisplaySettings m_display;
    PolyMarkSettings m_polyMark;
    int m_unit = 0;
    double m_patterns[kLinePatternCount * kLinePatternEntries] = {};
    double m_widths[kPrintWidthCount] = {};
};

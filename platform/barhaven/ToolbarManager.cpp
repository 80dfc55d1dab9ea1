/*
 * Keeps a set of toolbars, the wish to show or hide each one, and their saved state. m_bars holds
 * plain pointers to the bars of the set, while m_userBars owns the ones made here, which are in
 * both lists. m_visible is the wish by bar id and outlives the hiding of the set: Deactivate fills
 * it from the windows, Activate and LoadState apply it to them. InitContext must come before user
 * toolbars are made or loaded, as it gives their id range, and EnableUserToolbars must have named
 * their frame.
 */
#include "ToolbarManager.h"

#include "BCGToolBar.h"
#include "FrameWnd.h"
#include "IniFile.h"
#include "WinApp.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

IMPLEMENT_DYNAMIC(CToolbarManager, CObject)

namespace {

// The whole text must be a decimal number: "12" gives 12, while "12px", " 12" and an empty text
// give no value. The caller can so tell a missing or damaged entry from a stored 0.
std::optional<int> ReadNumber(CWinApp& app, const CString& section, const char* key)
{
    const CString text = app.GetProfileString(section.c_str(), key);
    int value = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || rest != text.data() + text.size()) return std::nullopt;
    return value;
}

// Relies on the dock bar ids being consecutive, from 59419 (top) to 59423 (floating).
bool IsDockBarId(int id) { return id >= int(AFX_IDW_DOCKBAR_TOP) && id <= int(AFX_IDW_DOCKBAR_FLOAT); }

// The list is built on first use, so it exists whenever a manager registers itself.
std::vector<CToolbarManager*>& Managers()
{
    static std::vector<CToolbarManager*> managers;
    return managers;
}

}  // namespace

// The set leaves the global list first, so GetManagers no longer names it while its members are
// destroyed. The user bars go with m_userBars; the other bars belong to their makers.
CToolbarManager::~CToolbarManager()
{
    auto& managers = Managers();
    managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
}

const std::vector<CToolbarManager*>& CToolbarManager::GetManagers()
{
    return Managers();
}

// A second call replaces the sections and the id range but leaves the set at its first place in
// the list.
void CToolbarManager::InitContext(const char* lpszSection, const char* lpszUserSection, UINT uiFirstUserId,
                                  UINT uiLastUserId)
{
    m_strSection = lpszSection ? lpszSection : "";
    m_strUserSection = lpszUserSection ? lpszUserSection : "";
    m_uiFirstUserId = uiFirstUserId;
    m_uiLastUserId = uiLastUserId;
    auto& managers = Managers();
    if (std::find(managers.begin(), managers.end(), this) == managers.end()) managers.push_back(this);
}

void CToolbarManager::EnableUserToolbars(CFrameWnd* pFrame, CWnd* pOwner)
{
    m_pUserFrame = pFrame;
    m_pUserOwner = pOwner;
}

CBCGToolBar* CToolbarManager::CreateUserToolbar(const char* lpszName, UINT uiID)
{
    if (!m_pUserFrame || !lpszName || !*lpszName) return nullptr;
    // Takes the lowest id no bar of the set uses: with the range 39160 to 39161 and 39160 taken,
    // it gives 39161. A full range leaves uiID at 0, which the next check turns into null. The
    // test of id itself skips a range that starts at 0, as before InitContext, and ends the loop
    // if the counter wraps.
    if (uiID == 0)
        for (UINT id = m_uiFirstUserId; id && id <= m_uiLastUserId && !uiID; ++id)
            if (!GetToolBar(id)) uiID = id;
    if (uiID == 0 || uiID < m_uiFirstUserId || uiID > m_uiLastUserId || GetToolBar(uiID)) return nullptr;
    auto bar = std::make_unique<CBCGToolBar>();
    bar->SetOwner(m_pUserOwner);
    // Until the bar is moved into m_userBars the local pointer owns it, so a failed Create frees
    // it on return.
    if (bar->Create(m_pUserFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, uiID) != 1)
        return nullptr;
    bar->EnableDocking(CBRS_ALIGN_ANY);
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_GRIPPER | CBRS_TOOLTIPS);
    bar->SetWindowText(lpszName);
    m_pUserFrame->DockControlBar(bar.get(), AFX_IDW_DOCKBAR_TOP);
    AddToolbar(bar.get());
    // Replaces what AddToolbar has just read from the window: a new bar is to be shown whether or
    // not it shows at this moment. In an inactive set it is hidden below, and this entry makes the
    // next Activate show it.
    m_visible[uiID] = TRUE;
    if (!m_bActive) m_pUserFrame->ShowControlBar(bar.get(), FALSE, FALSE);
    m_pUserFrame->RecalcLayout();
    m_userBars.push_back(std::move(bar));
    return m_userBars.back().get();
}

BOOL CToolbarManager::IsUserToolbar(UINT uiID) const
{
    return std::any_of(m_userBars.begin(), m_userBars.end(),
                       [uiID](const auto& bar) { return UINT(bar->GetDlgCtrlID()) == uiID; });
}

BOOL CToolbarManager::RenameUserToolbar(UINT uiID, const char* lpszName)
{
    if (!IsUserToolbar(uiID) || !lpszName || !*lpszName) return FALSE;
    GetToolBar(uiID)->SetWindowText(lpszName);
    return TRUE;
}

BOOL CToolbarManager::DeleteUserToolbar(UINT uiID)
{
    if (!IsUserToolbar(uiID)) return FALSE;
    // RemoveBar still works on the bar through its pointer, so the owning entry is erased after
    // it.
    RemoveBar(uiID);
    m_userBars.erase(std::find_if(m_userBars.begin(), m_userBars.end(),
                                  [uiID](const auto& bar) { return UINT(bar->GetDlgCtrlID()) == uiID; }));
    if (m_pUserFrame) m_pUserFrame->RecalcLayout();
    return TRUE;
}

void CToolbarManager::LoadUserToolbars(const CIniFile& profile)
{
    if (!m_pUserFrame) return;
    while (!m_userBars.empty()) DeleteUserToolbar(UINT(m_userBars.back()->GetDlgCtrlID()));
    // The old user bars are gone by now, which frees their ids for the bars of the profile. Going
    // by id rather than by section means that a section outside the range is not read.
    for (UINT id = m_uiFirstUserId; id && id <= m_uiLastUserId; ++id) {
        const CString section = CBCGToolBar::StateSection(m_strUserSection.c_str(), id);
        CString name, buttons;
        if (!profile.GetString(section.c_str(), "Name", name) || name.empty()) continue;
        profile.GetString(section.c_str(), "Buttons", buttons);
        CBCGToolBar* bar = CreateUserToolbar(name.c_str(), id);
        // An empty button list leaves a bar without buttons; a list that does not parse takes the
        // bar just made away again.
        if (bar && !buttons.empty() && !bar->SetButtonList(buttons)) DeleteUserToolbar(id);
    }
}

void CToolbarManager::SaveUserToolbars(CIniFile& profile) const
{
    for (const auto& bar : m_userBars) {
        const CString section = CBCGToolBar::StateSection(m_strUserSection.c_str(), UINT(bar->GetDlgCtrlID()));
        CString name;
        bar->GetWindowText(name);
        profile.SetString(section.c_str(), "Name", name.c_str());
        profile.SetString(section.c_str(), "Buttons", bar->GetButtonList().c_str());
    }
}

void CToolbarManager::AddToolbar(CBCGToolBar* pBar)
{
    // A bar entered twice would be saved and shown twice, so a second call for it changes nothing,
    // not even its stored visibility.
    if (!pBar || std::find(m_bars.begin(), m_bars.end(), pBar) != m_bars.end()) return;
    m_bars.push_back(pBar);
    m_visible[UINT(pBar->GetDlgCtrlID())] = pBar->IsVisible();
}

CBCGToolBar* CToolbarManager::GetToolBar(UINT uiID) const
{
    for (CBCGToolBar* bar : m_bars)
        if (UINT(bar->GetDlgCtrlID()) == uiID) return bar;
    return nullptr;
}

BOOL CToolbarManager::IsShowBar(UINT uiID) const
{
    if (!GetToolBar(uiID)) return FALSE;
    const auto found = m_visible.find(uiID);
    return found != m_visible.end() && found->second;
}

// Both entries go before the window does, so the set holds no pointer to a bar whose window is
// gone. The bar object itself is not freed here.
BOOL CToolbarManager::RemoveBar(UINT uiID)
{
    CBCGToolBar* bar = GetToolBar(uiID);
    if (!bar) return FALSE;
    m_bars.erase(std::find(m_bars.begin(), m_bars.end(), bar));
    m_visible.erase(uiID);
    bar->DestroyWindow();
    return TRUE;
}

void CToolbarManager::Activate()
{
    SetActive(TRUE);
    // Collects the frames without repeats, so three bars docked in one frame lead to one layout in
    // the last loop.
    std::set<CFrameWnd*> frames;
    for (CBCGToolBar* bar : m_bars) {
        if (!bar->m_pDockSite) continue;
        bar->m_pDockSite->ShowControlBar(bar, IsShowBar(UINT(bar->GetDlgCtrlID())), FALSE);
        frames.insert(bar->m_pDockSite);
    }
    for (CFrameWnd* frame : frames) frame->RecalcLayout();
}

void CToolbarManager::Deactivate()
{
    // Must come before the hiding: afterwards every bar hidden below would be stored as not to be
    // shown, and the next Activate would bring none of them back.
    StoreVisible();
    for (CBCGToolBar* bar : m_bars)
        if (bar->m_pDockSite) bar->m_pDockSite->ShowControlBar(bar, FALSE, FALSE);
    SetActive(FALSE);
}

void CToolbarManager::StoreVisible()
{
    for (CBCGToolBar* bar : m_bars) m_visible[UINT(bar->GetDlgCtrlID())] = bar->IsVisible();
}

BOOL CToolbarManager::SaveState(const char* lpszSection)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    // The rows that hold bars of this set, numbered from 0 on each dock bar.
    struct Place {
        UINT dockBar = 0;
        int row = 0;
        int index = 0;
    };
    std::map<CBCGToolBar*, Place> places;
    // The set sorts the row numbers and drops repeats, so a row's position in it is the number
    // written: bars in rows 2 and 5 of a dock bar are saved as rows 0 and 1.
    std::map<UINT, std::set<int>> rowsOfDockBar;
    for (CBCGToolBar* bar : m_bars) {
        Place place;
        if (AfxGetToolBarPlace(bar, place.dockBar, place.row, place.index)) {
            places[bar] = place;
            rowsOfDockBar[place.dockBar].insert(place.row);
        }
    }
    BOOL written = TRUE;
    for (CBCGToolBar* bar : m_bars) {
        const UINT id = UINT(bar->GetDlgCtrlID());
        const CString section = CBCGToolBar::StateSection(lpszSection, id);
        // The results are combined with &=, which still makes every call, so one failed write does
        // not keep the remaining values from being written.
        written &= bar->SaveState(lpszSection);
        written &= app->WriteProfileInt(section.c_str(), "Visible", IsShowBar(id) ? 1 : 0);
        if (const auto found = places.find(bar); found != places.end()) {
            const Place& place = found->second;
            const std::set<int>& rows = rowsOfDockBar[place.dockBar];
            int index = 0;
            // Counts the bars of this set that stand before this one in its row. Bars of others
            // leave no gaps: places 1 and 4 are written as 0 and 1.
            for (CBCGToolBar* other : m_bars)
                if (const auto each = places.find(other);
                    each != places.end() && each->second.dockBar == place.dockBar && each->second.row == place.row &&
                    each->second.index < place.index)
                    ++index;
            written &= app->WriteProfileInt(section.c_str(), "DockBar", int(place.dockBar));
            written &= app->WriteProfileInt(section.c_str(), "Row", int(std::distance(rows.begin(), rows.find(place.row))));
            written &= app->WriteProfileInt(section.c_str(), "Index", index);
        } else if (bar->IsFloating()) {
            CRect rect;
            bar->GetWindowRect(&rect);
            written &= app->WriteProfileInt(section.c_str(), "DockBar", int(AFX_IDW_DOCKBAR_FLOAT));
            written &= app->WriteProfileInt(section.c_str(), "Left", int(rect.left));
            written &= app->WriteProfileInt(section.c_str(), "Top", int(rect.top));
        }
    }
    return written;
}

// Works in two passes: the first restores buttons, visibility and floating places and collects the
// docked places, the second docks the collected bars row by row. Docking at once would follow the
// order of m_bars instead of the stored rows.
BOOL CToolbarManager::LoadState(const char* lpszSection)
{
    CWinApp* app = AfxGetApp();
    if (!app) return FALSE;
    // Dock bar -> row -> (index, bar).
    std::map<UINT, std::map<int, std::vector<std::pair<int, CBCGToolBar*>>>> docked;
    CFrameWnd* frame = nullptr;
    for (CBCGToolBar* bar : m_bars) {
        const UINT id = UINT(bar->GetDlgCtrlID());
        const CString section = CBCGToolBar::StateSection(lpszSection, id);
        bar->LoadState(lpszSection);
        if (const auto visible = ReadNumber(*app, section, "Visible"); visible && (*visible == 0 || *visible == 1))
            m_visible[id] = *visible;
        frame = bar->m_pDockSite;
        const auto dockBar = ReadNumber(*app, section, "DockBar");
        if (!dockBar || !IsDockBarId(*dockBar) || !frame) continue;
        if (UINT(*dockBar) == AFX_IDW_DOCKBAR_FLOAT) {
            const auto left = ReadNumber(*app, section, "Left");
            const auto top = ReadNumber(*app, section, "Top");
            if (left && top) frame->FloatControlBar(bar, CPoint(*left, *top));
            continue;
        }
        const auto row = ReadNumber(*app, section, "Row");
        const auto index = ReadNumber(*app, section, "Index");
        // A place that is incomplete, negative or on a dock bar the frame lacks is dropped, and
        // the bar stays where it is.
        if (!row || !index || *row < 0 || *index < 0 || !frame->GetDockBar(UINT(*dockBar))) continue;
        docked[UINT(*dockBar)][*row].emplace_back(*index, bar);
    }
    for (auto& [dockBar, rows] : docked) {
        std::vector<std::vector<CControlBar*>> ordered;
        for (auto& [row, bars] : rows) {
            // Compares the index alone, and the stable sort keeps bars with the same stored index
            // in the order of the set.
            std::stable_sort(bars.begin(), bars.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<CControlBar*> line;
            for (const auto& [index, bar] : bars) line.push_back(bar);
            // The map yields rows in ascending order and gaps close up: stored rows 0 and 3 become
            // two neighbouring lines.
            ordered.push_back(line);
        }
        AfxDockBarsInRows(frame, dockBar, ordered);
    }
    // For an inactive set the loaded wish stays in m_visible until Activate applies it.
    if (m_bActive)
        for (CBCGToolBar* bar : m_bars)
            if (bar->m_pDockSite) bar->m_pDockSite->ShowControlBar(bar, IsShowBar(UINT(bar->GetDlgCtrlID())), FALSE);
    return TRUE;
}

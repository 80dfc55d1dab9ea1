/*
 * Ties one 2D drawing store to the framework's document: commands, menu states, titles, file
 * naming and the layer operations pass through here to the kernel. A new drawing takes its folder
 * and attributes from the active 3D document when there is one, registers with it, and leaves it
 * again on closing. BeginOperation and EndOperation bracket a history step, and the kernel's
 * answer on closing the step sets the modified flag. The layer setters set that flag directly and
 * answer FALSE when nothing changes.
 */
#include "2D/CDr2dDoc.h"

#include "2D/DrawingIgesCommand.h"

#include "2D/CComKernel.h"
#include "CDrawingSrvrItem.h"

#include "AfxRes.h"
#include "Archive.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dObj.h"
#include "CommandIds.h"
#include "Cp932.h"
#include "framework/CommandManager.h"
#include "plugins/PlugInManager.h"
#include "2D/Geo2d.h"
#include "Helper.h"
#include "KernelTolerance.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "ResourceIds.h"
#include "Resources.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CDr2dDoc, COleServerDoc)

BEGIN_MESSAGE_MAP(CDr2dDoc, COleServerDoc)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, OnUpdateFileSave)
    ON_UPDATE_COMMAND_UI(37584, OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(37585, OnUpdateRedo)
    ON_COMMAND_EX_RANGE(37500, 37638, OnDrawingCommand)
    ON_UPDATE_COMMAND_UI_RANGE(37500, 37638, OnUpdateDrawingCommand)
    ON_COMMAND_EX_RANGE(37646, 37647, OnExportCopy)
    ON_COMMAND_EX_RANGE(37648, 37660, OnDrawingCommand)
    ON_UPDATE_COMMAND_UI_RANGE(37648, 37660, OnUpdateDrawingCommand)
    ON_COMMAND(ID_SCREEN_CAPTURE, OnPolygonCountCommand)
    ON_UPDATE_COMMAND_UI(ID_SCREEN_CAPTURE, OnUpdatePolygonCountCommand)
END_MESSAGE_MAP()

namespace {

const char* const kNewMark = "新規作成";

// The item names the step it walks to, or is disabled with its plain text.
void UpdateHistoryItem(CCmdUI* pCmdUI, BOOL bHasStep, const CString& name, UINT plainText, UINT namedText)
{
    CString text;
    AfxLoadString(bHasStep ? namedText : plainText, text);
    if (bHasStep) text = FormatString(text.c_str(), name.c_str());
    pCmdUI->SetText(text.c_str());
    pCmdUI->Enable(bHasStep);
}

struct BuiltInLayer {
    int number;
    const char* name;
    // The byte order is 0x00BBGGRR, so 0xFF0000 is blue and 0x00FFFF is yellow.
    COLORREF colour;
};
const BuiltInLayer kBuiltInDrawLayers[] = {
    {1, "レイヤ_1", 0x000000},  {2, "レイヤ_2", 0x008080},  {3, "レイヤ_3", 0x800080},  {4, "レイヤ_4", 0x808000},
    {5, "レイヤ_5", 0x008000},  {6, "レイヤ_6", 0x800000},  {7, "レイヤ_7", 0x00FFFF},  {8, "レイヤ_8", 0xFF00FF},
    {9, "レイヤ_9", 0xFFFF00},  {10, "レイヤ10", 0x00FF00}, {11, "レイヤ11", 0x808080}, {12, "レイヤ12", 0x005050},
    {13, "レイヤ13", 0x500050}, {14, "レイヤ14", 0x505000}, {15, "レイヤ15", 0x005000}, {16, "レイヤ16", 0x500000},
    {17, "レイヤ17", 0x00C0C0}, {18, "レイヤ18", 0xC000C0}, {19, "レイヤ19", 0xC0C000}, {20, "レイヤ20", 0x505050},
    {21, "レイヤ128", 0x000000},
};
// One colour for each of the eight built-in guide layers, taken by index in AddSettingsLayers.
const COLORREF kBuiltInGuideColours[8] = {0xFF0000, 0xC00000, 0x800000, 0x400000, 0xFF8000, 0xC08000, 0x808000, 0x408000};

// The project's attribute names of a linked drawing, in order.
const char* const kAttributeNames[14] = {
    "施主名", "霊園名", "施工場所住所", "間口", "奥行", "墓石タイプ", "色・材質",
    "見積価格", "施工年", "施工月", "施工日", "改修年", "改修月", "改修日",
};

// Lets callers append a file name directly; an empty folder becomes "/".
CString WithSlash(CString folder)
{
    if (folder.IsEmpty() || folder.back() != '/') folder += '/';
    return folder;
}

// "a/b.qdw" gives "a"; a path without a slash gives an empty string, which OnNewDocument takes as
// having no project folder.
CString FolderOf(const CString& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == CString::npos ? CString() : CString(path.substr(0, slash));
}

CString FileTitleOf(const CString& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == CString::npos ? path : CString(path.substr(slash + 1));
}

bool HasNumber(const CDR2D_LayerList& layers, int number)
{
    return std::any_of(layers.begin(), layers.end(), [number](const CDR2D_Layer* p) { return p->GetNumber() == number; });
}

// The first layer of the numbers from first on (count of them) the list has, else the list's first.
CDR2D_Layer* FirstOf(const CDR2D_LayerList& layers, int first, int count)
{
    // The outer loop runs over the numbers, so the lowest number wins whatever the list's order.
    // The sum is unsigned because guide numbers start at 0x80000001, which is negative as an int.
    for (int i = 0; i < count; ++i)
        for (CDR2D_Layer* pLayer : layers)
            if (pLayer->GetNumber() == int(unsigned(first) + unsigned(i))) return pLayer;
    return layers.empty() ? nullptr : layers.front();
}

}  // namespace

CDr2dDoc::CDr2dDoc()
{
    EnableCompoundFile();
}

CDr2dDoc::~CDr2dDoc() = default;

void CDr2dDoc::BeginOperation(UINT nCommandId)
{
    CString name;
    LoadStringFirstLine(nCommandId, name);
    // Opens the step that EndOperation closes; the name is what the Undo and Redo items show.
    m_kernel.SetHistoryMark(name);
}

void CDr2dDoc::EndOperation()
{
    // The result replaces the flag rather than adding to it, so a 0 also clears a flag set
    // earlier.
    SetModifiedFlag(m_kernel.CloseHistoryMark());
}

BOOL CDr2dDoc::OnNewDocument()
{
    if (!COleServerDoc::OnNewDocument()) return FALSE;
    CModelerAppServices* app = GetModelerAppServices();
    // Must be set before SetPathName below, which puts the 3D document's title in front of the
    // file name.
    m_pModelerDoc = app ? app->GetActiveModelerDoc() : nullptr;
    CString folder = WithSlash(g_cSystemSettings.m_strDataFolder);
    if (m_pModelerDoc) {
        CInfModel* pInfo = m_pModelerDoc->GetModelInfo();
        // Refreshes the info from the model before its path and texts are used.
        pInfo->ReadFromModel();
        const CString projectFolder = FolderOf(pInfo->path);
        if (!projectFolder.IsEmpty()) folder = WithSlash(projectFolder);
    }
    const CString path = folder + GetTitle() + ".qdw";
    m_kernel.SetPathName(path);
    SetPathName(path.c_str(), TRUE);
    if (m_pModelerDoc) {
        const CInfModel* pInfo = m_pModelerDoc->GetModelInfo();
        CStringArray& keys = m_kernel.GetAttributeKeys();
        CStringArray& values = m_kernel.GetAttributeValues();
        keys.RemoveAll();
        values.RemoveAll();
        // All fourteen entries are added empty first, because SetAt needs an index that exists and
        // values must stay parallel to keys.
        for (const char* name : kAttributeNames) {
            keys.Add(name);
            values.Add("");
        }
        // The first two attributes come from fixed fields, the other twelve from items matched by
        // name; when two items share a name, the later one wins.
        values.SetAt(0, pInfo->text2);
        values.SetAt(1, pInfo->text3);
        for (const CItemText& item : pInfo->items)
            for (int i = 2; i < 14; ++i)
                if (item.name == kAttributeNames[i]) values.SetAt(i, item.value);
    }
    // The layers are added inside this mark, so they belong to the creation of the drawing and not
    // to a step of their own.
    m_kernel.SetHistoryMark(kNewMark);
    AddSettingsLayers();
    EndOperation();
    if (m_pModelerDoc) m_pModelerDoc->AddDr2dDoc(this);
    return TRUE;
}

// The layers of the settings, else the built-in ones; the current layers the lowest numbered.
void CDr2dDoc::AddSettingsLayers()
{
    // The list hands over its layers: each one either goes to the kernel or is deleted here.
    CObList draw;
    g_cDr2dObj.GetDrawLayerList(draw);
    for (POSITION pos = draw.GetHeadPosition(); pos;) {
        auto* pLayer = static_cast<CDR2D_Layer*>(draw.GetNext(pos));
        // Keeps draw-layer numbers unique, the rule SetLayerNumber also enforces.
        if (HasNumber(m_kernel.GetDrawLayers(), pLayer->GetNumber())) {
            delete pLayer;
            continue;
        }
        // A scale of 1/1 counts as unset and takes the drawing's scale.
        if (pLayer->m_nScaleNumerator == 1 && pLayer->m_nScaleDenominator == 1) {
            pLayer->m_nScaleNumerator = m_kernel.GetScaleNumerator();
            pLayer->m_nScaleDenominator = m_kernel.GetScaleDenominator();
        }
        m_kernel.AddDrawLayer(pLayer, 0);
    }
    // The built-in layers are a fallback for an empty list; they are not merged with layers from
    // the settings.
    if (m_kernel.GetDrawLayers().empty())
        for (const BuiltInLayer& built : kBuiltInDrawLayers) {
            auto* pLayer = new CDR2D_Layer(built.number, built.name, built.colour);
            pLayer->m_nScaleNumerator = m_kernel.GetScaleNumerator();
            pLayer->m_nScaleDenominator = m_kernel.GetScaleDenominator();
            m_kernel.AddDrawLayer(pLayer, 0);
        }
    // Layer 0, the frame layer, lies outside 1 to 128 and can become current only through the
    // fallback to the list's first layer.
    m_kernel.SetCurrentLayer(FirstOf(m_kernel.GetDrawLayers(), 1, 128));

    CObList guides;
    g_cDr2dObj.GetGuideLayerList(guides);
    for (POSITION pos = guides.GetHeadPosition(); pos;) {
        auto* pLayer = static_cast<CDR2D_Layer*>(guides.GetNext(pos));
        if (HasNumber(m_kernel.GetGuideLayers(), pLayer->GetNumber()))
            delete pLayer;
        else
            m_kernel.AddGuideLayer(pLayer, 0);
    }
    if (m_kernel.GetGuideLayers().empty())
        for (int i = 0; i < 8; ++i)
            m_kernel.AddGuideLayer(new CDR2D_Layer(int(0x80000001u + unsigned(i)), FormatString("補助線%d", i + 1),
                                                   kBuiltInGuideColours[i]),
                                   0);
    // Covers guide numbers 0x80000001 to 0x80000080.
    m_kernel.SetCurrentGuideLayer(FirstOf(m_kernel.GetGuideLayers(), int(0x80000001u), 128));
}

int CDr2dDoc::Undo(CDR2D_DisplayList* pList)
{
    const int result = m_kernel.Undo(pList);
    if (result != -1) SetModifiedFlag(result);
    return result;
}

int CDr2dDoc::Redo(CDR2D_DisplayList* pList)
{
    const int result = m_kernel.Redo(pList);
    if (result != -1) SetModifiedFlag(result);
    return result;
}

BOOL CDr2dDoc::OnDrawingCommand(UINT nId)
{
    // The switchboard gets the first chance; the print command reaches the solid modeller only
    // when it declines. FALSE lets the framework go on looking for a handler.
    if (g_cDr2dObj.RouteCommand(nId)) return TRUE;
    if (nId != ID_2D_PRINT) return FALSE;
    OnSolidModellerHandOver();
    return TRUE;
}

void CDr2dDoc::OnUpdateDrawingCommand(CCmdUI* pCmdUI)
{
    const UINT id = pCmdUI->m_nID;
    const bool snap = id >= 37526 && id <= 37532;
    // Set for every id, so an item loses its tick as soon as another snap waits or none does.
    pCmdUI->SetCheck(snap && g_cDr2dObj.m_nSnapCommandId == int(id));
    // Handled before the general rule, which would disable the item without an active view.
    if (id == ID_2D_PRINT) {
        // With a drawing view it prints; without one the drawing goes to the solid modeller.
        pCmdUI->Enable(g_cDr2dObj.m_pActiveView != nullptr || IsSolidModellerAvailable());
        return;
    }
    const bool runs = snap || IsDrawingViewOperationId(id) || FindDrawingCommandClass(id) != nullptr;
    pCmdUI->Enable(g_cDr2dObj.m_pActiveView != nullptr && runs);
}

void CDr2dDoc::OnSolidModellerHandOver()
{
    CDrawingIgesCommand command(ID_2D_PRINT);
    command.ExportIgesForSolidModeller(this);
}

void CDr2dDoc::OnPolygonCountCommand()
{
    CCommandManager::Execute(ID_SCREEN_CAPTURE, 0);
}

void CDr2dDoc::OnUpdatePolygonCountCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(g_pPlugInManager && g_pPlugInManager->IsAvailable(kScreenCaptureFeature));
}

void CDr2dDoc::OnFileSave()
{
    DoFileSave();
}

void CDr2dDoc::OnFileSaveAs()
{
    DoSave(nullptr, TRUE);
}

void CDr2dDoc::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CDr2dDoc::OnUpdateUndo(CCmdUI* pCmdUI)
{
    CString name;
    // The name is filled while the arguments are evaluated. UpdateHistoryItem takes it by
    // reference and so sees the filled text; a by-value parameter could be copied before the call
    // fills it.
    UpdateHistoryItem(pCmdUI, m_kernel.GetUndoName(name), name, IDS_UNDO, IDS_UNDO_LABEL);
}

void CDr2dDoc::OnUpdateRedo(CCmdUI* pCmdUI)
{
    CString name;
    UpdateHistoryItem(pCmdUI, m_kernel.GetRedoName(name), name, IDS_REDO, IDS_REDO_LABEL);
}

BOOL CDr2dDoc::MakeLayerCurrent(CDR2D_Layer* pLayer)
{
    // A layer that is current but hidden still counts as a change, since it gets shown.
    if (!pLayer || (m_kernel.GetCurrentLayer() == pLayer && pLayer->IsVisible())) return FALSE;
    m_kernel.SetCurrentLayer(pLayer);
    pLayer->SetVisible(1);
    SetModifiedFlag();
    return TRUE;
}

BOOL CDr2dDoc::SetLayerVisible(CDR2D_Layer* pLayer, int bVisible)
{
    // Both sides are reduced to true or false, so any non-zero value means visible.
    if (!pLayer || (pLayer->IsVisible() != 0) == (bVisible != 0)) return FALSE;
    pLayer->SetVisible(bVisible ? 1 : 0);
    SetModifiedFlag();
    return TRUE;
}

BOOL CDr2dDoc::RenameLayer(CDR2D_Layer* pLayer, const CString& name)
{
    if (!pLayer || pLayer->GetName() == name) return FALSE;
    pLayer->SetName(name);
    SetModifiedFlag();
    return TRUE;
}

BOOL CDr2dDoc::SetLayerColor(CDR2D_Layer* pLayer, COLORREF color)
{
    if (!pLayer || pLayer->GetColor() == color) return FALSE;
    pLayer->SetColor(color);
    SetModifiedFlag();
    return TRUE;
}

BOOL CDr2dDoc::SetLayerNumber(CDR2D_Layer* pLayer, int nNumber)
{
    // Negative numbers are refused because the guide layers' range, from 0x80000001 up, is
    // negative as an int; 0 is accepted.
    if (!pLayer || pLayer->IsGuideLayer() || nNumber < 0 || pLayer->GetNumber() == nNumber) return FALSE;
    if (HasNumber(m_kernel.GetDrawLayers(), nNumber)) return FALSE;
    pLayer->SetNumber(nNumber);
    SetModifiedFlag();
    return TRUE;
}

BOOL CDr2dDoc::SetLayerScale(CDR2D_Layer* pLayer, int nNumerator, int nDenominator)
{
    if (!pLayer || nNumerator <= 0 || nDenominator <= 0) return FALSE;
    // Catches only the identical pair. Asking for 2/20 on a 1/10 layer passes here and is turned
    // away by the factor test below.
    if (nNumerator == pLayer->m_nScaleNumerator && nDenominator == pLayer->m_nScaleDenominator) return FALSE;
    ScaleToRatio(1.0, &nNumerator, &nDenominator);
    // A stored part that is not positive counts as 1, which keeps the division below defined.
    const int oldNumerator = pLayer->m_nScaleNumerator > 0 ? pLayer->m_nScaleNumerator : 1;
    const int oldDenominator = pLayer->m_nScaleDenominator > 0 ? pLayer->m_nScaleDenominator : 1;
    // The new scale over the old one: going from 1/10 to 1/5 gives 10 / 1 × 1 / 5 = 2, so the
    // entities double in size.
    const double f = double(oldDenominator) / oldNumerator * (double(nNumerator) / nDenominator);
    if (std::fabs(f - 1.0) <= dbEps) return FALSE;
    m_kernel.ScaleLayerEntities(pLayer, f);
    pLayer->m_nScaleNumerator = nNumerator;
    pLayer->m_nScaleDenominator = nDenominator;
    pLayer->m_bOwnScale = 1;
    SetModifiedFlag();
    return TRUE;
}

CString CDr2dDoc::LayerScaleText(const CDR2D_Layer& layer)
{
    // Each number is padded to four places so the column lines up: 1 and 10 give "   1/  10".
    return FormatString("%4d/%4d", layer.m_nScaleNumerator, layer.m_nScaleDenominator);
}

void CDr2dDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring() && m_bQdwSave) return;   // the drawing file is written by its own writer
    m_kernel.Serialize(ar);
}

void CDr2dDoc::SetPathName(const char* path, BOOL)
{
    // The framework's version sets a title of its own, so it runs before SetTitle. The caller's
    // recent-files choice is ignored and FALSE passed on.
    COleServerDoc::SetPathName(path, FALSE);
    const CString title = FileTitleOf(path ? path : "");
    // A linked drawing is titled like "House - plan.qdw"; ProposedName relies on the " - " to find
    // the file part again.
    SetTitle(m_pModelerDoc ? (m_pModelerDoc->GetTitle() + " - " + title).c_str() : title.c_str());
}

void CDr2dDoc::OnCloseDocument()
{
    // The framework's close may delete this document, so everything that needs it comes first and
    // nothing follows the base call.
    DeleteTempIges(this);
    if (m_pModelerDoc) m_pModelerDoc->RemoveDr2dDoc(this);
    m_pModelerDoc = nullptr;
    COleServerDoc::OnCloseDocument();
}

CDr2dDoc::FileFormat CDr2dDoc::FormatOfPath(const CString& path)
{
    // Only the last three characters count and no dot is required, so "planqdw" is a drawing file
    // too; a shorter path ends up native.
    CString last = path.size() >= 3 ? CString(path.substr(path.size() - 3)) : path;
    last.MakeUpper();
    if (last == "QDW") return FileFormat::qdw;
    if (last == "DXF" || last == "DWG" || last == "PIW") return FileFormat::converted;
    return FileFormat::native;
}

CString CDr2dDoc::ProposedName(const CString& title)
{
    const std::size_t dash = title.find(" - ");
    // "House - kitchen plan.qdw" leaves "kitchen plan.qdw", which the eight-character limit makes
    // "kitchen " and the cut at the space makes "kitchen".
    CString name = dash == CString::npos ? title : CString(title.substr(dash + 3));
    // At most 8 characters, cut between characters, then at the first character a file name cannot hold.
    std::size_t at = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped with it, so eight
    // kanji of three bytes each keep all 24 bytes.
    for (int characters = 0; at < name.size() && characters < 8; ++characters) {
        ++at;
        while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) ++at;
    }
    name = name.Left(int(at));
    // The characters searched for are all ASCII, so a match cannot fall inside a multi-byte
    // character.
    const std::size_t unsafe = name.find_first_of(" #%;/\\");
    return unsafe == CString::npos ? name : name.Left(int(unsafe));
}

std::unique_ptr<CDrawingSrvrItem> CDr2dDoc::OnGetEmbeddedItem()
{
    // Makes a new item on each call, owned by the caller and pointing back to this document.
    return std::make_unique<CDrawingSrvrItem>(this);
}

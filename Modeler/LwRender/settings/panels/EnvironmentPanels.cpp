/*
 * Runs the panels that edit a scene's background and foreground. In Describe a panel registers
 * colour blocks and number boxes, each with a pointer to the field it edits, and the base class
 * loads, checks and stores them by looking up control ids in those two tables. Changes are written
 * directly into the edited object, and the host's preview is then asked to repaint. m_bLoaded is
 * off while values are being shown, so that the change messages this raises are not taken for
 * typing. The image panel adds handlers of its own for its path, scaling and aspect controls.
 */
#include "LwRender/settings/EnvironmentPanels.h"

#include "ColorDialog.h"
#include "DataExchange.h"
#include "shell/FileDialogEx.h"
#include "shell/FileKinds.h"
#include "FolderEntries.h"
#include "Helper.h"
#include "ImageFileChoice.h"
#include "MessageService.h"
#include "renderdata/RenderEnvironmentBackground.h"
#include "renderdata/RenderEnvironmentForeground.h"
#include "LwRender/settings/RenderPreviewHost.h"
#include "LwRender/settings/RenderSettingsTarget.h"


// The ranges are wider than the ids in use. The handlers search the tables for the id and do
// nothing when it is not registered there.
BEGIN_MESSAGE_MAP(CRenderEnvironmentCategory, CRenderBaseCategory)
    ON_CONTROL_RANGE(EN_CHANGE, 4101, 8999, OnBoxChange)
    ON_CONTROL_RANGE(BN_CLICKED, 5000, 8999, OnColourButton)
    ON_WM_HSCROLL()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

COLORREF Packed(const int channels[3])
{
    return RGB(channels[0], channels[1], channels[2]);
}

}  // namespace

// Null id arrays leave the slider and box ids at 0, which the rest of the class reads as a block
// with only a button and a swatch. Blocks are held by pointer, so the subclassed controls inside
// them keep their address when m_blocks grows. The colour is not copied and must outlive the
// panel.
void CRenderEnvironmentCategory::AddRgbBlock(const int sliders[3], const int boxes[3], int button, CColor* colour)
{
    auto block = std::make_unique<RgbBlock>();
    for (int channel = 0; channel < 3; ++channel) {
        block->sliders[channel] = sliders ? sliders[channel] : 0;
        block->boxes[channel] = boxes ? boxes[channel] : 0;
    }
    block->button = button;
    block->colour = colour;
    m_blocks.push_back(std::move(block));
}

void CRenderEnvironmentCategory::AddNumberBox(int id, float* value)
{
    m_numbers.push_back({id, value});
}

// The float pointer stays null; a set whole pointer is what marks the entry as an integer
// everywhere else.
void CRenderEnvironmentCategory::AddIntegerBox(int id, int* value)
{
    m_numbers.push_back({id, nullptr, value});
}

// Describe has to run before the loop, because it fills the tables. The colour is split into 0 to
// 255 channels, which then serve as the panel's working copy for sliders, boxes and swatch.
BOOL CRenderEnvironmentCategory::OnInitDialog()
{
    CRenderBaseCategory::OnInitDialog();
    Describe();
    for (auto& block : m_blocks) {
        const COLORREF colour = block->colour->ToColorRef();
        block->channels[0] = GetRValue(colour);
        block->channels[1] = GetGValue(colour);
        block->channels[2] = GetBValue(colour);
        for (int channel = 0; channel < 3; ++channel) {
            if (!block->sliders[channel]) continue;
            AfxSubclassDlgItem(block->controls[channel], UINT(block->sliders[channel]), this);
            block->controls[channel].SetRange(0, 255);
            // Three characters are enough for 255; values from 256 to 999 can still be typed and
            // are turned down in OnBoxChange.
            static_cast<CEdit*>(GetDlgItem(block->boxes[channel]))->LimitText(3);
        }
        AfxSubclassDlgItem(block->swatch, UINT(block->button), this);
        RefreshBlock(*block);
    }
    ShowNumbers();
    // Where LoadsAtOpening is false the flag is left alone here, and Exchange(FALSE) turns it on
    // later.
    if (LoadsAtOpening()) m_bLoaded = 1;
    return TRUE;
}

// Shows the working channels and writes nothing to the colour itself. Setting a box raises
// EN_CHANGE, so when m_bLoaded is on OnBoxChange runs from here; the channels must be complete
// before the call.
void CRenderEnvironmentCategory::RefreshBlock(RgbBlock& block)
{
    for (int channel = 0; channel < 3; ++channel) {
        if (!block.sliders[channel]) continue;
        block.controls[channel].SetPos(block.channels[channel]);
        SetDlgItemText(block.boxes[channel], FormatString("%d", block.channels[channel]).c_str());
    }
    block.swatch.SetColor(Packed(block.channels));
}

// Builds the colour from the 8-bit channels, which have no place for alpha, so that is carried
// over from the old colour before the whole is assigned.
void CRenderEnvironmentCategory::StoreBlock(RgbBlock& block)
{
    CColor colour;
    colour.FromColorRef(Packed(block.channels));
    colour.a = block.colour->a;   // the alpha stays
    block.colour->Assign(colour);
}

void CRenderEnvironmentCategory::ShowNumbers()
{
    for (const NumberBox& box : m_numbers)
        SetDlgItemText(box.id, (box.whole ? FormatString("%d", *box.whole) : FormatString("%.3f", *box.value)).c_str());
}

// Looks for the id among the colour boxes first and then among the number boxes. An accepted
// colour value moves its slider, recolours the swatch and is stored before the preview repaints.
void CRenderEnvironmentCategory::OnBoxChange(UINT nID)
{
    for (auto& block : m_blocks)
        for (int channel = 0; channel < 3; ++channel) {
            if (block->boxes[channel] != int(nID)) continue;
            if (!m_bLoaded) return;
            CString text;
            GetDlgItemText(int(nID), text);
            double typed = 0;
            // A box that holds no number yet waits for one; OK refuses it.
            if (!AfxReadNumberText(text, typed, TRUE)) return;
            const int value = int(typed);
            // With 30 in the box, typing another 0 makes 300: the panel beeps and puts 30 back,
            // because the channel has not been touched yet.
            if (value < 0 || value >= 256) {
                MessageBeep(MB_OKCANCEL);
                // The old value shown again changes nothing.
                m_bLoaded = 0;
                SetDlgItemText(int(nID), FormatString("%d", block->channels[channel]).c_str());
                m_bLoaded = 1;
                return;
            }
            block->channels[channel] = value;
            block->controls[channel].SetPos(value);
            block->swatch.SetColor(Packed(block->channels));
            StoreBlock(*block);
            RepaintHostPreview();
            return;
        }
    // A panel whose TakesEveryChange is true accepts number edits even while m_bLoaded is off.
    // Text that does not read as a number leaves the field and the preview as they were.
    for (const NumberBox& box : m_numbers) {
        if (box.id != int(nID)) continue;
        if (!m_bLoaded && !TakesEveryChange()) return;
        if (TakeNumber(box)) RepaintHostPreview();
        return;
    }
}

// The whole pointer decides both how the text is read and which field receives it. On failure
// neither field is written.
BOOL CRenderEnvironmentCategory::TakeNumber(const NumberBox& box)
{
    CString text;
    GetDlgItemText(box.id, text);
    double typed = 0;
    if (!AfxReadNumberText(text, typed, box.whole != nullptr)) return FALSE;
    if (box.whole) *box.whole = int(typed);
    else *box.value = float(typed);
    return TRUE;
}

// Only checks that the texts are numbers; the values themselves are stored by the change handlers
// and by Exchange. Blocks without sliders have no boxes to check.
void CRenderEnvironmentCategory::DoDataExchange(CDataExchange* pDX)
{
    CRenderBaseCategory::DoDataExchange(pDX);
    for (const auto& block : m_blocks)
        for (int channel = 0; channel < 3; ++channel)
            if (block->sliders[channel]) DDV_HoldsWholeNumber(pDX, block->boxes[channel]);
    for (const NumberBox& box : m_numbers) {
        if (box.whole) DDV_HoldsWholeNumber(pDX, box.id);
        else DDV_HoldsNumber(pDX, box.id);
    }
}

// Cancelling the dialog leaves everything as it was.
void CRenderEnvironmentCategory::OnColourButton(UINT nID)
{
    for (auto& block : m_blocks) {
        if (block->button != int(nID)) continue;
        CColorDialog dialog(Packed(block->channels), 0);
        if (dialog.DoModal() != IDOK) return;
        const COLORREF chosen = dialog.GetColor();
        // All three channels are replaced before RefreshBlock. It sets the boxes one by one, and
        // each change message stores the whole block, so a channel still holding its old value
        // would be stored along with the new ones.
        block->channels[0] = GetRValue(chosen);
        block->channels[1] = GetGValue(chosen);
        block->channels[2] = GetBValue(chosen);
        RefreshBlock(*block);
        StoreBlock(*block);
        RepaintHostPreview();
        return;
    }
}

// Carries a slider move into the channel, the box and the colour. The channel is set before the
// text, so that OnBoxChange, raised by the new text, finds the same value and does the swatch and
// the repaint.
void CRenderEnvironmentCategory::OnHScroll(UINT, UINT, CWnd* pScrollBar)
{
    if (!pScrollBar) return;
    for (auto& block : m_blocks)
        for (int channel = 0; channel < 3; ++channel) {
            if (block->sliders[channel] != pScrollBar->GetDlgCtrlID()) continue;
            block->channels[channel] = block->controls[channel].GetPos();
            SetDlgItemText(block->boxes[channel], FormatString("%d", block->channels[channel]).c_str());
            StoreBlock(*block);
            return;
        }
}

// Writes the colour blocks back when the panel itself loses the focus; the number boxes are not
// read here.
void CRenderEnvironmentCategory::OnKillFocus(CWnd*)
{
    Default();
    for (auto& block : m_blocks) StoreBlock(*block);
}

// Saving stores the colour blocks from their channels and the numbers from their box texts, and a
// text that is no number keeps the old value. Loading goes the other way and reads the colours
// afresh, so changes made outside the panel show up.
void CRenderEnvironmentCategory::Exchange(BOOL save)
{
    if (save) {
        for (auto& block : m_blocks) StoreBlock(*block);
        for (const NumberBox& box : m_numbers) TakeNumber(box);
        return;
    }
    // Must be off before the first box is filled, or OnBoxChange would treat the loaded values as
    // typed ones and ask for repaints.
    m_bLoaded = 0;
    for (auto& block : m_blocks) {
        const COLORREF colour = block->colour->ToColorRef();
        block->channels[0] = GetRValue(colour);
        block->channels[1] = GetGValue(colour);
        block->channels[2] = GetBValue(colour);
        RefreshBlock(*block);
    }
    ShowNumbers();
    m_bLoaded = 1;
    UpdateData(FALSE);
}

namespace {

// These ids are shared by the plain background, depth cue and fog panels, which each put one
// colour with sliders on them.
constexpr int kSliders[3] = {5501, 5502, 5503};
constexpr int kBoxes[3] = {5171, 5172, 5173};

// With no owner or no edited background, callers get one static object instead, so the pointers
// handed to AddRgbBlock and the number boxes are valid anyway. Edits made then stay in that object
// and reach no scene.
CRenderEnvironment_Background& BackgroundOf(IRenderSettingsTarget* owner)
{
    static CRenderEnvironment_Background none;
    CRenderEnvironment_Background* background = owner ? owner->GetEditedBackground() : nullptr;
    return background ? *background : none;
}

CRenderEnvironment_Foreground& ForegroundOf(IRenderSettingsTarget* owner)
{
    static CRenderEnvironment_Foreground none;
    CRenderEnvironment_Foreground* foreground = owner ? owner->GetEditedForeground() : nullptr;
    return foreground ? *foreground : none;
}

}  // namespace

// The address is taken when the dialog opens, so the owner must be set by then. The edited object
// has to stay in place for as long as the panel uses it, here and in the other Describe methods.
void CRenderEnvironmentCategory_Background_Plain::Describe()
{
    AddRgbBlock(kSliders, kBoxes, 5103, &BackgroundOf(m_pOwner).plainColour);
}

void CRenderEnvironmentCategory_Background_Graduated::Describe()
{
    static constexpr int topSliders[3] = {5505, 5506, 5507}, topBoxes[3] = {5468, 5469, 5470};
    static constexpr int bottomSliders[3] = {5508, 5509, 5510}, bottomBoxes[3] = {5471, 5472, 5473};
    CRenderEnvironment_Background& background = BackgroundOf(m_pOwner);
    AddRgbBlock(topSliders, topBoxes, 5466, &background.topColour);
    AddRgbBlock(bottomSliders, bottomBoxes, 5467, &background.bottomColour);
}

// Both colours can be changed only through their buttons, as no sliders or boxes are registered
// for them.
void CRenderEnvironmentCategory_Background_Clouds::Describe()
{
    CRenderEnvironment_Background& background = BackgroundOf(m_pOwner);
    AddRgbBlock(nullptr, nullptr, 5574, &background.skyColour);
    AddRgbBlock(nullptr, nullptr, 5575, &background.cloudsColour);
    AddNumberBox(4101, &background.scale);
    AddIntegerBox(4102, &background.detail);
}

// The box 4101 holds a path here, while the clouds panel uses the same id for a number. This map
// is searched before the base class's, so OnPathChange gets the message and not OnBoxChange.
BEGIN_MESSAGE_MAP(CRenderEnvironmentCategory_Background_Image, CRenderEnvironmentCategory)
    ON_EN_CHANGE(4101, OnPathChange)
    ON_BN_CLICKED(4401, OnUnscaled)
    ON_BN_CLICKED(4402, OnScaled)
    ON_BN_CLICKED(4301, OnKeepAspect)
    ON_BN_CLICKED(5309, OnChooseFile)
END_MESSAGE_MAP()

namespace {

}  // namespace

// The preview is asked to repaint at opening only if the stored path leads to an existing entry.
BOOL CRenderEnvironmentCategory_Background_Image::OnInitDialog()
{
    CRenderEnvironmentCategory::OnInitDialog();
    ShowImage();
    if (PathLeadsToEntry(BackgroundOf(m_pOwner).image.GetFullPath().c_str())) RepaintHostPreview();
    return TRUE;
}

// The aspect check box is enabled only in scaled mode, and Exchange relies on that link when it
// saves.
void CRenderEnvironmentCategory_Background_Image::ShowImage()
{
    const CRenderEnvironment_Background& background = BackgroundOf(m_pOwner);
    SetDlgItemText(4101, background.image.GetFullPath().c_str());
    CheckRadioButton(4401, 4402, background.scaled ? 4402 : 4401);
    CheckDlgButton(4301, background.keepAspect ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(4301)->EnableWindow(background.scaled);
}

void CRenderEnvironmentCategory_Background_Image::Exchange(BOOL save)
{
    CRenderEnvironment_Background& background = BackgroundOf(m_pOwner);
    if (save) {
        UpdateData(TRUE);
        background.keepAspect = IsDlgButtonChecked(4301) ? 1 : 0;
        // The enabled state of the aspect box stands for the scaled choice, since ShowImage,
        // OnScaled and OnUnscaled keep the two in step. Enabling or disabling 4301 for another
        // reason would change what is saved.
        background.scaled = GetDlgItem(4301)->IsWindowEnabled() ? 1 : 0;
        CString path;
        GetDlgItemText(4101, path);
        background.image.SetFullPath(path);
        return;
    }
    m_bLoaded = 0;
    ShowImage();
    m_bLoaded = 1;
    UpdateData(FALSE);
}

// Runs for each change of the text, so a path still being typed is ignored until it leads to an
// entry; until then the background keeps its last image.
void CRenderEnvironmentCategory_Background_Image::OnPathChange()
{
    CString path;
    GetDlgItemText(4101, path);
    if (!PathLeadsToEntry(path.c_str())) return;
    BackgroundOf(m_pOwner).image.SetFullPath(path);
    RepaintHostPreview();
}

void CRenderEnvironmentCategory_Background_Image::OnUnscaled()
{
    BackgroundOf(m_pOwner).scaled = 0;
    GetDlgItem(4301)->EnableWindow(FALSE);
    RepaintHostPreview();
}

void CRenderEnvironmentCategory_Background_Image::OnScaled()
{
    BackgroundOf(m_pOwner).scaled = 1;
    GetDlgItem(4301)->EnableWindow(TRUE);
    RepaintHostPreview();
}

void CRenderEnvironmentCategory_Background_Image::OnKeepAspect()
{
    BackgroundOf(m_pOwner).keepAspect = IsDlgButtonChecked(4301) ? 1 : 0;
    RepaintHostPreview();
}

// Cancelling the choice changes nothing. The image is set before the text, so the change message
// raised by the new text meets a background that already has the same path.
void CRenderEnvironmentCategory_Background_Image::OnChooseFile()
{
    CRenderEnvironment_Background& background = BackgroundOf(m_pOwner);
    CString chosen, title;
    if (!ChooseImageFile(this, 4101, background.image.GetFullPath(), chosen, title)) return;
    background.image.SetFullPath(chosen);
    SetDlgItemText(4101, chosen.c_str());
    RepaintHostPreview();
}

// The colour edited here is backgroundColour of the foreground settings, not a field of the
// background object.
void CRenderEnvironmentCategory_Foreground_DepthCue::Describe()
{
    CRenderEnvironment_Foreground& foreground = ForegroundOf(m_pOwner);
    AddRgbBlock(kSliders, kBoxes, 5103, &foreground.backgroundColour);
    AddNumberBox(8047, &foreground.nearDistance);
    AddNumberBox(8046, &foreground.farDistance);
}

void CRenderEnvironmentCategory_Foreground_Fog::Describe()
{
    CRenderEnvironment_Foreground& foreground = ForegroundOf(m_pOwner);
    AddRgbBlock(kSliders, kBoxes, 5103, &foreground.fogColour);
    AddNumberBox(8045, &foreground.distance);
}

void CRenderEnvironmentCategory_Foreground_FogLight::Describe()
{
    AddNumberBox(8044, &ForegroundOf(m_pOwner).fogDensity);
}

void CRenderEnvironmentCategory_Foreground_Snow::Describe()
{
    CRenderEnvironment_Foreground& foreground = ForegroundOf(m_pOwner);
    AddRgbBlock(nullptr, nullptr, 5103, &foreground.flakeColour);
    // The first entry names std::pair and so fixes the element type; the others are plain braces
    // and must also be an id with a float pointer.
    for (auto [id, value] : {std::pair{8049, &foreground.nearScale}, {8048, &foreground.farScale},
                             {8050, &foreground.flakeSize}, {8051, &foreground.flakeDensity},
                             {8052, &foreground.noiseAmplitude}, {8053, &foreground.noiseScale}})
        AddNumberBox(id, value);
}

// The colour is the same field the fog panel edits, but box 8045 is tied to fogDistance here and
// to distance there, so the two panels keep separate distances.
void CRenderEnvironmentCategory_Foreground_GroundFog::Describe()
{
    CRenderEnvironment_Foreground& foreground = ForegroundOf(m_pOwner);
    AddRgbBlock(nullptr, nullptr, 8037, &foreground.fogColour);
    for (auto [id, value] :
         {std::pair{8045, &foreground.fogDistance}, {8036, &foreground.fogHeight}, {8038, &foreground.groundPoint.x},
          {8039, &foreground.groundPoint.y}, {8040, &foreground.groundPoint.z}, {8041, &foreground.groundNormal.x},
          {8042, &foreground.groundNormal.y}, {8043, &foreground.groundNormal.z}})
        AddNumberBox(id, value);
}

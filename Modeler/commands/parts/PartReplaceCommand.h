// CPartReplaceCommand (32722): the picked stones (bodies or shells, by the selection mode) give way to a part
// chosen in the parts catalogue. The part is loaded, set on the frame of the lowest picked stone, fitted into the
// picked stones' common box (or only stood centred on its floor), takes over the stone's attributes when asked, and
// the picked stones go; the whole replacement is one history step named after the command. The command then asks
// for the next stones until it is cancelled.
#pragma once

#include "ModelCommand.h"
#include "PickArgument.h"

#include <array>

class CPartReplaceCommand : public CModelCommand {
public:
    explicit CPartReplaceCommand(int id = 32722);
    ~CPartReplaceCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    void NextStep(unsigned code) override;
    // Nothing without a part; else the result of the replacement.
    int Execute() override;
    // All picked items replaced by one part.
    virtual int ReplaceAllByOne();
    // While the part is awaited: the part the catalogue chose becomes the command's.
    int OnFinishList() override;
    void OnCancel() override;
    int OnExecute() override;
    int OnVariant(unsigned code) override;
    int ToggleParamSheet() override { return 1; }
    int GetContextMenuRow() override;
    int GetExecuteCaption() override { return 23026; }
    int GetVariantCaption(int itemId) override;
    int GetVariantCheck(int itemId) override;
    int LoadSettings() override;
    int SaveSettings() override;

    bool IsAwaitingPart() const { return m_pArg == &m_part; }
    CString m_strPath;
    int m_bFixed = 0;
    int m_bCopy = 1;
    int m_bSize = 0;
    int m_bMulti = 0;

private:
    bool PicksBodies() const;
    // The part loaded into the user's model; its body, 0 (nothing left of it) when it cannot be.
    int LoadPart();
    // The picked item's box corners in the current frame; 0 when it has none.
    int ItemCorners(int index, std::array<CCoord, 8>& corners);
    // The box of the picked items in the current frame: minimum corner and extents.
    void ItemBox(double minimum[3], double extents[3]);
    CString PlaceIntoBoxText(int part, const double minimum[3], const double extents[3]);
    void TakeOverAttributes(int part, int body, int shell);

    CPickArgument m_items;
    CPickArgument m_part;
    int m_nSavedPickOption = 0;
};

// CPartReplaceCommand: the picked stones give way to a part chosen in the parts catalogue. 32722 takes bodies or
// shells by the selection mode and puts one part in the place of all: set on the frame of the lowest picked stone
// and fitted into the picked stones' common box. 32911 takes shells only and puts a copy of the part in the place
// of each shell, fitted into that shell's own box (or one part for all, as 32722, with bSingle on). The part may
// instead only stand centred on the box's floor, takes over the stone's attributes when asked, and the picked
// stones go; the whole replacement is one history step named after the command. The command then asks for the
// next stones until it is cancelled.
#pragma once

#include "framework/ModelCommand.h"
#include "shell/PartTakers.h"
#include "framework/PickArgument.h"

#include <array>

class CPartReplaceCommand : public CModelCommand, public IPartReplacement {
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
    // Every picked shell replaced by a copy of the part fitted into its own box.
    int ReplaceEach();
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

    bool IsAwaitingPart() const override { return m_pArg == &m_part; }
    int TakePart(const CString& path, int fixed) override;
    CString m_strPath;
    int m_bFixed = 0;
    int m_bCopy = 1;
    int m_bSize = 0;
    int m_bMulti = 0;
    int m_bSingle = 0;

private:
    bool PicksBodies() const;
    bool ShellsOnly() const { return m_nID == 32911; }
    // The picked item's stone frame defined on its body and made current; whether its placement is mirrored.
    int EnterStoneFrame(const CId& item);
    // The part loaded into the user's model; its body, 0 (nothing left of it) when it cannot be.
    int LoadPart();
    // The picked item's box corners in the current frame; 0 when it has none.
    int ItemCorners(int index, std::array<CCoord, 8>& corners);
    // The box of the picked items from..to-1 in the current frame: minimum corner and extents.
    void ItemBox(int from, int to, double minimum[3], double extents[3]);
    CString PlaceIntoBoxText(int part, const double minimum[3], const double extents[3]);
    // The part body set on the frame with unit scale, mirrored with a mirrored stone, placed into the box, given
    // the source shell's attributes when asked and the outer fence's group.
    void FitPart(int part, int frame, const CId& source, int mirrored, const double minimum[3],
                 const double extents[3]);
    void TakeOverAttributes(int part, int body, int shell);

    CPickArgument m_items;
    CPickArgument m_part;
    int m_nSavedPickOption = 0;
};

// CModelerDoc: files of other programs opened as new 3D documents -- IGES through the kit's reader with the
// IGES library's record, Wavefront OBJ through the kit's reader (DXF is DxfFileReader's) -- the older documents'
// models scaled to millimetres, and studio files read beside the model.
#include "shell/ModelerDoc.h"

#include "Archive.h"
#include "AfxException.h"
#include "CompoundFile.h"
#include "shell/DocumentStream.h"
#include "File.h"
#include "Lib/InfModel.h"
#include "MemFile.h"
#include "RecordStream.h"

#include "Lib/DisplayList.h"
#include "Lib/DisplayListDocument.h"
#include "DocumentReaders.h"
#include "Formcore.h"
#include "Helper.h"
#include "KernelText.h"
#include "KitCore.h"
#include "KitFileExchange.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "plugins/PlugInManager.h"
#include "shell/SystemSettings.h"

#include <filesystem>

namespace {

constexpr double kOlderModelScale = 30.3;

// Reads a studio's display list records into the list in the studio's file version, the document's version
// given back afterwards; false when the archive refuses them.
bool ReadStudioDisplayList(CDocumentContents& contents, CDisplayList& list, WORD documentVersion)
{
    SetArchiveVersion(contents.version);
    RecSetReadMode(RecReadSeeking);
    RecBufferAlloc();
    bool read = true;
    try {
        CMemFile file(contents.displayList.data(), UINT(contents.displayList.size()));
        CArchive body(&file, CArchive::load | CArchive::bNoFlushOnDelete);
        list.Serialize(body);
    } catch (CException* e) {
        e->Delete();
        read = false;
    }
    RecBufferFree();
    SetArchiveVersion(documentVersion);
    return read;
}

// The kit's refusals of an OBJ file, by error number.
const char* WavefrontMessage(int number)
{
    switch (number) {
    case 3358: return "ﾌｧｲﾙﾌｫｰﾏｯﾄが異常です。";
    case 3359: return "ﾌｧｲﾙ中に面データはありません。または、WAVEFRONTﾌｧｲﾙではありません。";
    case 3360: return "ファイルがオープン出来ません。";
    default: return "未定義のエラーが発生しました。";
    }
}

// The IGES read text of the record: the long form with its options and tolerances, or the short one.
CString IgesReadText(const std::string& quoted, const IgesReadParams& r, bool threeD)
{
    if (!threeD) return CString("#f{" + quoted + "} $rdiges1 $selrmdl;");
    return FormatString("#f{%s} [ #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} #m{%d} ] "
                        "[ #q{%f} #q{%f} #q{%f} ] [ #q{%f} ] $rdiges4 $selrmdl;",
                        quoted.c_str(), r.options[0], r.options[1], r.options[2], r.options[3], r.fifth, r.sixth,
                        r.seventh, r.eighth, r.ninth, 0, r.eleventh, r.tolerance1, r.tolerance2, r.tolerance3,
                        r.bracketValue);
}

}  // namespace

int CModelerDoc::ImportIges(const char* path)
{
    CModelerAppServices* app = GetModelerAppServices();
    const bool solidLink = app && app->m_bSolidLink;
    CQpIGES* iges = g_pPlugInManager ? g_pPlugInManager->GetIGES() : nullptr;
    if (!solidLink && !(iges && iges->IsLoaded())) {
        ShowPathMessage(path, "IGES ファイルを読み込めませんでした。");
        return 0;
    }
    const std::optional<std::string> quoted = KernelQuote(path);
    if (!quoted) {
        ShowPathMessage(path, "このファイル名では読み込めません。");
        return 0;
    }
    IgesReadParams record;
    if (iges) iges->GetParams(&record, nullptr);
    const int before = rbMCurrent();
    dbErrCode = 0;
    const bool threeD = solidLink || !iges || iges->Is3D() != 0;
    const int sent = ExecuteCommand(IgesReadText(*quoted, record, threeD), 0, 0);
    const int model = rbMCurrent();
    if (!sent || (dbErrCode & 3) >= 2) {
        dbErrCode = 0;
        if (model != before) SelectModel(before);
        ShowPathMessage(path, "IGES ファイルを読み込めませんでした。");
        return 0;
    }
    if (model == before) {
        AfxMessageBox("現在の設定で、読み込める要素がありません。", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (record.weld || solidLink) {
        const CString weld = FormatString(
            "$getrmdl2 $M2B { #m{%d} #l{%f} $setwld $pop $pop #l{%f} #l{%f} #m{%d} $wldsf1 $pop} $map;",
            record.weldFirst, record.weldWorld, record.tolerance3, record.weldLength2, record.weldLast);
        if (!ExecuteCommand(weld, 0, 0)) dbErrCode = 0;
    }
    AttachReadModel(model, m_pModelList.get());
    return 1;
}

int CModelerDoc::ImportWavefront(const char* path)
{
    int model = 0;
    dbErrCode = 0;
    if (g_pPlugInManager && g_pPlugInManager->IsAvailable(0))
        g_pPlugInManager->AddConsoleHistory(FormatString("ifaRead %s", path).c_str());
    ifaRead(path, &model);
    if ((dbErrCode & 3) >= 2 || model <= 0) {
        const int number = (dbErrCode >> 10) & 0xFFF;
        dbErrCode = 0;
        ShowPathMessage(path, WavefrontMessage(number));
        return 0;
    }
    AttachReadModel(model, m_pModelList.get());
    return 1;
}

int CModelerDoc::ScaleOlderModel()
{
    if (!g_cSystemSettings.m_bQ3dScale) return 1;
    int count = 0;
    rbMBodyNumber(rbMCurrent(), &count);
    CString pieces;
    for (int body = 1; body <= count; ++body)
        if (rbBInStatus(body) == 1)
            pieces += FormatString("#B{BID[%d]} #c{Coord[0,0,0]} #k{%f} $sclbd1 $pop ", body, kOlderModelScale);
    dbErrCode = 0;
    if (pieces.IsEmpty()) return 1;
    return ExecuteCommand("#F{FID[1]} $selfrm " + pieces + "$selfrm $pop;", 1, 0);
}

int CModelerDoc::LoadStudioFile(const char* path)
{
    const auto refuse = [path] {
        AfxMessageBox(FormatString("スタジオファイルを開くことができません。(%s)", path).c_str(), MB_OK);
        return 0;
    };
    // The studio is read from a copy, so that the file stays free for others while it is read.
    CString copy;
    std::error_code error;
    if (!MakeTempFileName(copy, "wjt", 0, "WJT") ||
        !std::filesystem::copy_file(path, copy.c_str(), std::filesystem::copy_options::overwrite_existing, error))
        return refuse();
    std::filesystem::permissions(copy.c_str(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 error);
    struct RemoveCopy {
        CString path;
        ~RemoveCopy() { std::filesystem::remove(path.c_str()); }
    } removeCopy{copy};

    // The whole stream is read and checked before anything of the document changes.
    std::vector<BYTE> bytes;
    CDocumentContents contents;
    try {
        std::unique_ptr<CCompoundStorage> storage = CCompoundStorage::Open(copy.c_str());
        COleStreamFile stream;
        if (!stream.OpenStream(storage.get(), "Contents", CFile::modeRead | CFile::shareExclusive)) return refuse();
        bytes.resize(std::size_t(stream.GetLength()));
        if (!bytes.empty() && stream.Read(bytes.data(), UINT(bytes.size())) != bytes.size()) return refuse();
        ReadDocumentContents(bytes.data(), bytes.size(), DocumentLayout::Compound, contents);
    } catch (CException* e) {
        e->Delete();
        return refuse();
    }

    // The display list's records and the model are read on their own first, so that a damaged part is refused
    // while the document is as it was.
    if (contents.hasDisplayList) {
        CVersionDocument alone(GetFileVersion());
        CDisplayList trial(&alone);
        if (!ReadStudioDisplayList(contents, trial, m_wLoadedVersion)) return refuse();
    }
    int model = 0;
    if (contents.hasKernel && !contents.info.externalModel) {
        model = ReadKernelModelBytes(contents.kernel, path);
        if (!model) return 0;
    }

    m_sceneLists.trees.clear();
    m_sceneLists.treeCount = 0;
    InitializeRenderData();
    m_pStudioList->DeleteContents();
    if (contents.hasDisplayList && !ReadStudioDisplayList(contents, *m_pStudioList, m_wLoadedVersion)) {
        if (model) prDelModel(model);
        return refuse();
    }
    if (model) AttachReadModel(model, m_pStudioList.get());
    SelectModel(GetKernelModel());
    SetModifiedFlag();
    UpdateAllViews(nullptr);
    return 1;
}

#include "AfxException.h"

#include <cerrno>
#include <cstring>

namespace {

// "「name」" for a known file, else the plain word for a file.
CString FileSubject(const CString& fileName)
{
    return fileName.empty() ? CString("ファイル") : CString("「" + fileName + "」");
}

// The length of the longest prefix of text, at most limit bytes, that does not split a UTF-8 character.
size_t CutAtCharacter(const CString& text, size_t limit)
{
    if (text.size() <= limit) return text.size();
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

}  // namespace

bool CException::GetErrorMessage(char* buffer, unsigned maxLength) const
{
    const CString text = GetErrorText();
    if (buffer && maxLength > 0) {
        const size_t length = CutAtCharacter(text, maxLength - 1);
        std::memcpy(buffer, text.data(), length);
        buffer[length] = '\0';
    }
    return !text.empty();
}

CString CMemoryException::GetErrorText() const
{
    return "メモリが不足しています。";
}

CString CResourceException::GetErrorText() const
{
    return "リソースが見つかりません。";
}

CString CArchiveException::GetErrorText() const
{
    const CString file = FileSubject(m_strFileName);
    switch (m_cause) {
    case none: return "エラーは発生していません。";
    case readOnly: return file + "は読み込み用に開かれているため、書き込めません。";
    case endOfFile: return file + "の読み込み中に、予期しないファイルの終わりに達しました。";
    case writeOnly: return file + "は書き込み用に開かれているため、読み込めません。";
    case badIndex: return file + "の形式が正しくありません。";
    case badClass: return file + "に、このプログラムが知らない種類のデータがあります。";
    case badSchema: return file + "に、このプログラムと異なるバージョンのデータがあります。";
    default: return file + "の読み書き中に不明なエラーが発生しました。";
    }
}

CString CFileException::GetErrorText() const
{
    const CString file = FileSubject(m_strFileName);
    switch (m_cause) {
    case none: return "エラーは発生していません。";
    case fileNotFound: return file + "が見つかりません。";
    case badPath: return file + "のパスの全部または一部が正しくありません。";
    case tooManyOpenFiles: return "開いているファイルが多すぎるため、" + file + "を開けません。";
    case accessDenied:
        if (m_lOsError == EISDIR) return file + "はフォルダです。ファイルを指定してください。";
        return file + "へのアクセスが拒否されました。";
    case invalidFile: return file + "に無効なファイルハンドルが使われました。";
    case removeCurrentDir: return "現在の作業ディレクトリは削除できません。";
    case directoryFull: return "ディレクトリがいっぱいのため、" + file + "を作成できません。";
    case badSeek: return file + "のファイルポインタを設定できません。";
    case hardIO: return file + "へのアクセス中にハードウェアエラーが発生しました。";
    case sharingViolation: return file + "はほかのプログラムが使用中です。";
    case lockViolation: return file + "のロック済みの領域をロックしようとしました。";
    case diskFull: return "ディスクがいっぱいのため、" + file + "に書き込めません。";
    case endOfFile: return file + "の終わりを越えてアクセスしようとしました。";
    case notRegularFile: return file + "は通常のファイルではありません（パイプやデバイスは使えません）。";
    default: return file + "へのアクセス中に不明なエラーが発生しました。";
    }
}

int CFileException::ErrnoToCause(int error)
{
    switch (error) {
    case 0: return none;
    case ENOENT:
    case ENXIO: return fileNotFound;
    case ENODEV: return notRegularFile;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return accessDenied;
    case EBADF: return invalidFile;
    case EMLINK: return directoryFull;
    case ESPIPE:
    case EOVERFLOW: return badSeek;
    case EIO: return hardIO;
    case EBUSY:
    case ETXTBSY: return sharingViolation;
    case EAGAIN:
    case EDEADLK:
    case ENOLCK: return lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    default: return genericException;
    }
}

void AfxThrowArchiveException(int cause, const CString& fileName)
{
    throw new CArchiveException(cause, fileName);
}

void AfxThrowFileException(int cause, long osError, const CString& fileName)
{
    throw new CFileException(cause, osError, fileName);
}

void AfxThrowMemoryException()
{
    throw new CMemoryException;
}

void AfxThrowResourceException()
{
    throw new CResourceException;
}

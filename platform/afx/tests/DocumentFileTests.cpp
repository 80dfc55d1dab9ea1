// Documents on disk and their views' output: compound documents saved in one step and read back,
// file attributes, print jobs into PDF files with printer pages of the page's size, and drags that
// reach a view's drop target.
#include "AfxRes.h"
#include "Archive.h"
#include "CompoundFile.h"
#include "FileAttributes.h"
#include "MessageService.h"
#include "OleFormats.h"
#include "OleServerDoc.h"
#include "Printing.h"
#include "RegularFile.h"
#include "View.h"
#include "WindowDC.h"
#include "testing/FileSizeLimit.h"
#include "testing/IndependentReaders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

// Tests built on this fixture get a directory of their own and a message recorder. The recorder is
// a member, so it exists before SetUp runs and starts anew for each test. An empty Texts() means
// that nothing was reported, and a count of one means a failure was reported exactly once.
class Folder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        // mkdtemp writes the unique suffix over the six X's in place, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/kiravel-docfile-XXXXXX";
        m_folder = mkdtemp(pattern);
    }
    void TearDown() override
    {
        // With an error_code argument remove_all reports trouble there instead of throwing, so
        // clearing up cannot turn a finished test into a failure.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    std::string PathOf(const char* name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
    CMessageRecorder m_messages;
};

// A missing file gives an empty vector, because an unopened stream is at its end from the start.
// The first save below relies on this to show that no file was there before.
std::vector<BYTE> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A document of one text, which notes when a new file of it is complete.
class TextDocument : public COleServerDoc {
public:
    // The compound form is switched on in the constructor, before a test can save or open the
    // document.
    TextDocument() { EnableCompoundFile(); }
    // The tests pass their path straight to OnSaveDocument, and whatever asks this document to
    // save through DoSave is told that it failed.
    BOOL DoSave(const char*, BOOL) override { return FALSE; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) ar << text;
        else ar >> text;
    }
    // Emptying the text makes a call visible: a document that still holds its old text after a
    // failed open was not cleared on the way.
    void DeleteContents() override { text.Empty(); }
    // The path is read at the moment of the call, so an entry holds the old file's bytes and the
    // length of the list counts how many new files were completed. An attempt that fails before
    // that point adds nothing.
    void OnReplacingFile(const char* path) override { replacing.push_back(FileBytes(path)); }

    CString text;
    std::vector<std::vector<BYTE>> replacing;   // the file as it was each time a new one was complete
};

using CompoundDocuments = Folder;

TEST_F(CompoundDocuments, ASavedDocumentReadsBackAndItsOldFileIsThereUntilTheNewOneIsComplete)
{
    const std::string path = PathOf("text.wjl");
    TextDocument document;
    document.text = "墓石";
    // The flag is raised by hand so that finding it down after the save shows that saving lowers
    // it.
    document.SetModifiedFlag();
    ASSERT_TRUE(document.OnSaveDocument(path.c_str()));
    EXPECT_FALSE(document.IsModified());
    ASSERT_EQ(document.replacing.size(), 1u);
    EXPECT_TRUE(document.replacing[0].empty()) << "no file before";
    const std::vector<BYTE> first = FileBytes(path);

    document.text = "灯籠";
    ASSERT_TRUE(document.OnSaveDocument(path.c_str()));
    ASSERT_EQ(document.replacing.size(), 2u);
    // The second entry equals the first save's bytes, so the old file was still whole under its
    // name when the new one was ready.
    EXPECT_EQ(document.replacing[1], first);

    TextDocument read;
    // This text must be gone after the open, which tells data read from the file from data the
    // object had already.
    read.text = "stale";
    ASSERT_TRUE(read.OnOpenDocument(path.c_str()));
    EXPECT_EQ(read.text, "灯籠");
    EXPECT_FALSE(read.IsModified());
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(CompoundDocuments, AFailedSaveOrOpenIsReportedAndChangesNothing)
{
    const std::string path = PathOf("text.wjl");
    TextDocument document;
    document.text = "first";
    ASSERT_TRUE(document.OnSaveDocument(path.c_str()));
    const std::vector<BYTE> saved = FileBytes(path);
    // Ten thousand characters need a longer file than the five of "first". The limit below is the
    // length of the file already saved, so writing the new one breaks off part way.
    document.text = std::string(10000, 'x');
    document.SetModifiedFlag();
    BOOL result = TRUE;
    // Only the save runs under the limit. The result is carried out through the captured variable
    // and checked after the call has returned.
    WithFileSizeLimit(rlim_t(saved.size()), [&] { result = document.OnSaveDocument(path.c_str()); });
    EXPECT_FALSE(result);
    // The flag has to survive a failed save, otherwise the document would look saved while the
    // file still holds the older text.
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(FileBytes(path), saved);
    // The one entry comes from the first, successful save.
    EXPECT_EQ(document.replacing.size(), 1u) << "the new file was never complete";
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_NE(m_messages.Texts()[0].find(path), CString::npos);

    // Not a compound file, and a compound file without the stream.
    const std::string plain = PathOf("plain.wjl");
    std::ofstream(plain) << "not a compound file";
    const std::string empty = PathOf("empty.wjl");
    CCompoundStorage::Create(empty.c_str())->Commit();
    for (const std::string& bad : {plain, empty}) {
        // The recorder is emptied for each bad file, so the count of one below belongs to this
        // open alone.
        m_messages.Clear();
        TextDocument read;
        read.text = "kept?";
        EXPECT_FALSE(read.OnOpenDocument(bad.c_str())) << bad;
        EXPECT_EQ(m_messages.Texts().size(), 1u) << bad;
        EXPECT_EQ(read.text, "kept?") << "nothing was read, so nothing was deleted";
    }
}

TEST_F(Folder, FileAttributesTellReadOnlyHiddenAndFolders)
{
    const std::string file = PathOf("a.WJB");
    std::ofstream(file) << "x";
    EXPECT_EQ(GetFileAttributes(PathOf("missing").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributes(file.c_str()), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributes(m_folder.c_str()), FILE_ATTRIBUTE_DIRECTORY);

    ASSERT_TRUE(SetFileAttributes(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(GetFileAttributes(file.c_str()), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    struct stat info {};
    stat(file.c_str(), &info);
    // 0222 covers the write bits of owner, group and others. The mode itself is examined because
    // root may write to a file whatever these bits say, so a trial write would prove little.
    EXPECT_EQ(info.st_mode & 0222, 0u);
    // FILE_ATTRIBUTE_NORMAL stands for the absence of the others: setting it takes both hidden and
    // read-only away again.
    ASSERT_TRUE(SetFileAttributes(file.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributes(file.c_str()), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(SetFileAttributes(PathOf("missing").c_str(), FILE_ATTRIBUTE_HIDDEN));
    EXPECT_FALSE(IsWritablePath(PathOf("missing").c_str()));
    EXPECT_TRUE(IsWritablePath(m_folder.c_str()));

    // The one-look checks and the attributes a read takes from the open file agree with GetFileAttributes.
    for (const DWORD set : {FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_READONLY,
                            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY}) {
        SCOPED_TRACE(set);
        ASSERT_TRUE(SetFileAttributes(file.c_str(), set));
        EXPECT_EQ(GetFileAttributes(file.c_str()), set);
        // The helpers return a BOOL, which is compared with FALSE first so that any nonzero value
        // counts as true. For a file that is only hidden, this line expects true on both sides,
        // and so does the next, since hiding a file leaves it writable.
        EXPECT_EQ(IsHiddenPath(file.c_str()) != FALSE, (set & FILE_ATTRIBUTE_HIDDEN) != 0);
        EXPECT_EQ(IsWritablePath(file.c_str()) != FALSE, (set & FILE_ATTRIBUTE_READONLY) == 0);
        std::string text;
        DWORD read = 0;
        EXPECT_EQ(AfxReadRegularFile(file.c_str(), text, read), 0);
        EXPECT_EQ(text, "x");
        EXPECT_EQ(read, set);
    }
}

// A view that records the drags and prints a frame along its page's edge.
class OutputView : public CView {
public:
    void OnDraw(CDC*) override {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // The paper has to be in the print info before DoPreparePrinting is called, as that call
        // works from what it finds there.
        pInfo->m_dPaperWidth = paperWidth;
        pInfo->m_dPaperHeight = paperHeight;
        return DoPreparePrinting(pInfo);
    }
    // The device's measures are noted before anything is drawn, one record for each call. The
    // small black square is drawn even without a text, so a page is not blank; the rest needs a
    // text.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        pages.push_back({pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES), pDC->GetDeviceCaps(LOGPIXELSX),
                         pDC->GetDeviceCaps(HORZSIZE), int(pInfo->m_nCurPage), pDC->IsPrinting()});
        pDC->FillSolidRect(0, 0, 10, 10, RGB(0, 0, 0));
        if (text.IsEmpty()) return;
        // A line along the page's top, an arc and the text in a Japanese face of 100 pixels (8.5 mm).
        CPen pen;
        // In GDI a pen of width 0 draws lines one pixel wide at any scale.
        pen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        CPen* oldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(100, 100);
        pDC->LineTo(pDC->GetDeviceCaps(HORZRES) - 100, 100);
        // The box runs from 1000 to 2000 both ways, its centre at 1500,1500. The arc starts at the
        // right end of the middle line and ends at the left one, which in GDI's default
        // counterclockwise direction is the upper half of the circle.
        pDC->Arc(1000, 1000, 2000, 2000, 2000, 1500, 1000, 1500);
        LOGFONT face {};
        // A negative height asks for the height of the characters themselves, a positive one for
        // that of the whole cell.
        face.lfHeight = -100;
        face.lfWeight = FW_NORMAL;
        face.lfCharSet = SHIFTJIS_CHARSET;
        WriteFaceName("ＭＳ 明朝", face.lfFaceName);
        CFont font;
        font.CreateFontIndirect(&face);
        CFont* oldFont = pDC->SelectObject(&font);
        pDC->SetBkMode(TRANSPARENT);
        pDC->TextOut(300, 300, text);
        // Font and pen are locals that end with this function, so the old objects go back into the
        // device context first. A GDI object must not be destroyed while it is still selected.
        pDC->SelectObject(oldFont);
        pDC->SelectObject(oldPen);
    }
    // The event is noted before the format is checked, so a refused drag leaves an entry as well.
    DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keys, CPoint point) override
    {
        Note("enter", data, point);
        return data->IsDataAvailable(m_format) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    // TRUE is 1, the same value as DROPEFFECT_COPY, so the move is accepted as a copy.
    DROPEFFECT OnDragOver(COleDataObject* data, DWORD, CPoint point) override
    {
        Note("over", data, point);
        return TRUE;
    }
    void OnDragLeave() override { drags.push_back("leave"); }
    BOOL OnDrop(COleDataObject* data, DROPEFFECT, CPoint point) override
    {
        Note("drop", data, point);
        return TRUE;
    }

    struct Page {
        int width, height, dpi, millimetres, number;
        BOOL printing;
    };
    std::vector<Page> pages;
    double paperWidth = 0;   // the paper the view asks for; 0: the printer settings'
    double paperHeight = 0;
    CString text;            // drawn with a line and an arc when not empty
    std::vector<std::string> drags;
    std::vector<BYTE> dropped;
    CLIPFORMAT m_format = RegisterClipboardFormat("Q3D-LAYER");

private:
    // An entry reads like "over 25,35". The bytes are fetched at every noted event and not just at
    // the drop, so dropped reflects the latest event; look at it before sending a drag with other
    // data.
    void Note(const char* what, COleDataObject* data, CPoint point)
    {
        drags.push_back(std::string(what) + " " + std::to_string(point.x) + "," + std::to_string(point.y));
        data->GetData(m_format, dropped);
    }
};

class ViewOutput : public Folder {
protected:
    void SetUp() override
    {
        Folder::SetUp();
        // The parent window comes first because the view is created as its child.
        ASSERT_TRUE(m_parent.CreateTopLevel("parent", CRect(0, 0, 300, 200)));
        ASSERT_TRUE(m_view->Create(nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_parent, 1));
    }
    void TearDown() override
    {
        // Destroying the parent takes the child window with it, and the view deletes itself then.
        // m_view must not be used after this line.
        m_parent.DestroyWindow();
        Folder::TearDown();
    }

    CWnd m_parent;
    OutputView* m_view = new OutputView;   // deletes itself with its window
};

TEST_F(ViewOutput, DragsOfTheProgramsFormatsReachTheViewsDropTarget)
{
    COleDropTarget target;
    ASSERT_TRUE(target.Register(m_view));
    QMimeData mime;
    // The length is given because the data contains a zero byte, at which a plain C string would
    // end.
    mime.setData("application/x-kiravel-q3d-layer", QByteArray("\x05\x00", 2));
    QWidget* viewWidget = reinterpret_cast<QWidget*>(m_view->m_hWnd);
    // This drag enters and leaves without a drop. The one after it must start afresh, with an
    // "enter" of its own in the list.
    QDragEnterEvent passing(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewWidget, &passing);
    QDragLeaveEvent leave;
    QApplication::sendEvent(viewWidget, &leave);
    QDragEnterEvent enter(QPoint(20, 30), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewWidget, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDragMoveEvent move(QPoint(25, 35), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewWidget, &move);
    EXPECT_TRUE(move.isAccepted()) << "1 takes the drag with the proposed action";
    QDropEvent drop(QPointF(26, 36), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewWidget, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(m_view->drags,
              (std::vector<std::string>{"enter 5,5", "leave", "enter 20,30", "over 25,35", "drop 26,36"}));
    EXPECT_EQ(m_view->dropped, (std::vector<BYTE>{5, 0}));

    // A drag of what the program does not know is refused.
    QMimeData other;
    other.setText("text");
    QDragEnterEvent refused(QPoint(1, 1), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewWidget, &refused);
    EXPECT_FALSE(refused.isAccepted());

    // The target is a local object, so it is taken off the view before it goes out of scope. The
    // same drag as before then has to pass the view unnoticed.
    target.Revoke();
    m_view->drags.clear();
    QDragEnterEvent unregistered(QPoint(1, 1), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewWidget, &unregistered);
    EXPECT_TRUE(m_view->drags.empty());
}

TEST(DragOut, FilesTravelAsFileUrlsAndDelayedDataIsMadeWhenAskedFor)
{
    COleDataObject data;
    int rendered = 0;
    const std::string path = "/tmp/山田家/A B.WJB";
    // The counter is captured by reference, so the test sees when the data is made. The list is
    // the path's bytes and one closing zero.
    data.SetRenderer(CF_HDROP, [&rendered, path] {
        ++rendered;
        std::vector<BYTE> list(path.begin(), path.end());
        list.push_back(0);
        return list;
    });
    data.SetData(CF_DIB, {'B', 'M'});
    std::unique_ptr<QMimeData> mime(AfxMakeDragMimeData(data, {CF_HDROP, CF_DIB}));
    EXPECT_EQ(mime->formats(), (QStringList{"text/uri-list", "image/bmp"}));
    EXPECT_EQ(rendered, 0) << "nothing is made before the target asks";
    // Asking for the URLs is what runs the renderer. The path has a space and Japanese characters,
    // and both must survive the way into a file URL and back.
    const QList<QUrl> urls = mime->urls();
    EXPECT_EQ(rendered, 1);
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls.front().toLocalFile().toStdString(), path);
    EXPECT_EQ(mime->data("image/bmp"), QByteArray("BM"));
}

TEST_F(ViewOutput, APrintJobWritesItsPagesToThePrintFile)
{
    const std::string pdf = PathOf("job.pdf");
    AfxSetPrintOutputFile(pdf.c_str());
    m_view->OnFilePrint();
    // The output file is a setting outside the view, so it is cleared straight after the job and
    // later jobs do not write to this path.
    AfxSetPrintOutputFile(nullptr);
    ASSERT_EQ(m_view->pages.size(), 1u) << "one page in the view's default range";
    const OutputView::Page& page = m_view->pages[0];
    EXPECT_TRUE(page.printing);
    EXPECT_EQ(page.dpi, 300);
    EXPECT_EQ(page.number, 1);
    // The printable part of an A4 sheet.
    EXPECT_GT(page.width, 2000);
    // A4 is 210 mm wide, and 210 / 25.4 * 300 is 2480 dots, so the printable width cannot be more
    // than that.
    EXPECT_LE(page.width, 2480);
    EXPECT_GT(page.height, page.width);
    // The device gives its width in whole millimetres, hence the tolerance of 1: 2400 dots, for
    // example, are 203.2 mm.
    EXPECT_NEAR(page.millimetres, page.width * 25.4 / 300, 1);
    const std::vector<BYTE> bytes = FileBytes(pdf);
    ASSERT_GT(bytes.size(), 5u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "%PDF-");
}

// A view that asks for A3 landscape gets it, from the print job and from the preview's printer button alike,
// whatever the printer settings say; the PDF holds the page as drawing calls: its text is text, there is no picture
// of the page.
TEST_F(ViewOutput, APageIsPrintedOnTheViewsPaperAsLinesAndText)
{
    // This is a reference to the settings the program prints with, while kept is a copy of their
    // values. The A4 portrait set here contradicts the paper the view asks for.
    DEVMODE& settings = AfxGetPrinterSettings();
    const DEVMODE kept = settings;
    settings.dmPaperSize = DMPAPER_A4;
    settings.dmOrientation = DMORIENT_PORTRAIT;
    // The paper is in millimetres. In points its width is 420 / 25.4 * 72 = 1190.55, which the PDF
    // check below meets rounded to 1191.
    m_view->paperWidth = 420;
    m_view->paperHeight = 297;
    m_view->text = "山田家之墓";
    const struct {
        const char* road;
        std::function<void()> print;
    } roads[] = {
        {"the print job", [this] { m_view->OnFilePrint(); }},
        {"the preview's printer button",
         [this] {
             m_view->OnFilePrintPreview();
             EXPECT_TRUE(AfxPrintFromPreview(m_view));
             // Closing the preview is left to the event loop, so pending events are run before the
             // test looks. AfxEndPrintPreview then returns FALSE because there is no preview left
             // to end.
             QApplication::processEvents();
             EXPECT_FALSE(AfxEndPrintPreview(m_view)) << "the preview closed";
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        m_view->pages.clear();
        const std::string pdf = PathOf("page.pdf");
        // The pages and the file of the road before are removed, so a road that prints nothing
        // cannot pass on the other's results.
        std::filesystem::remove(pdf);
        AfxSetPrintOutputFile(pdf.c_str());
        road.print();
        AfxSetPrintOutputFile(nullptr);
        ASSERT_FALSE(m_view->pages.empty());
        EXPECT_GT(m_view->pages.back().width, m_view->pages.back().height) << "landscape";
        ReaderRun info, images, text;
        RunReaderProgram({"pdfinfo", pdf}, info);
        RunReaderProgram({"pdfimages", "-list", pdf}, images);
        RunReaderProgram({"pdftotext", pdf, "-"}, text);
        ASSERT_TRUE(info.ran) << "poppler-utils reads the file";
        // The PDF writer gives the page in whole points: 1190.55 x 841.89.
        EXPECT_NE(info.output.find(" 1191 x 842 pts (A3)"), std::string::npos) << info.output;
        // The heading of the pdfimages list takes two lines, the column names and a rule, and each
        // picture would add another.
        EXPECT_EQ(std::count(images.output.begin(), images.output.end(), '\n'), 2) << "a heading, no picture:\n"
                                                                                 << images.output;
        EXPECT_NE(text.output.find("山田家之墓"), std::string::npos) << text.output;
    }
    settings = kept;
}

}  // namespace

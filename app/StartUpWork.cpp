#include "app/StartUpWork.h"

#include "common/bind/DataGrid.h"
#include "common/bind/MemoBox.h"
#include "common/bind/TextBox.h"
#include "common/data/Connection.h"
#include "common/forms/Fonts.h"
#include "common/forms/ProgramStyle.h"
#include "common/patterns/RecordForm.h"
#include "common/patterns/ShowHint.h"
#include "common/text/Text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include <future>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vh::app::startup {

namespace {

struct Work {
    std::mutex lock;
    bool begun = false;
    std::future<void> configuration;

    ~Work() { finish(); }

    void finish()
    {
        std::lock_guard guard(lock);
        if (configuration.valid())
            configuration.get();
    }
};

Work& work()
{
    static Work w;
    return w;
}

// The standard pictures of the windows' buttons and of a child window's title bar.
constexpr QStyle::StandardPixmap kWindowPictures[] = {
    QStyle::SP_TitleBarMenuButton,      QStyle::SP_TitleBarMinButton,      QStyle::SP_TitleBarMaxButton,
    QStyle::SP_TitleBarNormalButton,    QStyle::SP_TitleBarCloseButton,    QStyle::SP_TitleBarContextHelpButton,
    QStyle::SP_FileDialogContentsView,  QStyle::SP_FileDialogInfoView,
    QStyle::SP_FileDialogListView,      QStyle::SP_FileDialogDetailedView, QStyle::SP_DirOpenIcon,
    QStyle::SP_TrashIcon,               QStyle::SP_ArrowRight,             QStyle::SP_ArrowLeft,
    QStyle::SP_ArrowBack,               QStyle::SP_MediaSkipBackward,      QStyle::SP_MediaSeekBackward,
    QStyle::SP_MediaSeekForward,        QStyle::SP_MediaSkipForward,       QStyle::SP_DirLinkIcon,
};

} // namespace

void keepPageBuffersInHeap()
{
#if defined(__GLIBC__)
    // A buffer of 16 MB with its header stays below 17 MB; the heap keeps two
    // of them free at its top. Both settings are needed: by default the C
    // library maps the first buffers, then takes them from the heap and hands
    // them back at every page (3,001 pages: 15.5 s); with either setting alone
    // every buffer is mapped afresh (22-25 s); with both, 0.7-1.1 s.
    constexpr int kPageBuffer = 17 << 20;
    mallopt(M_MMAP_THRESHOLD, kPageBuffer);
    mallopt(M_TRIM_THRESHOLD, 2 * kPageBuffer);
#endif
}

void beginFontConfiguration()
{
    Work& w = work();
    std::lock_guard guard(w.lock);
    if (w.begun)
        return;
    w.begun = true;
    // Qt's font database takes the configuration loaded here (FcInit does
    // nothing once it is loaded).
    w.configuration = std::async(std::launch::async, [] { FcInit(); });
}

void finish() { work().finish(); }

void prepareForWindows()
{
    // The working database brought up to the schema once, which is then known
    // for the rest of the run; a file that cannot be opened is left for the
    // window that opens it to say so.
    {
        data::Connection c;
        c.openWorkingDatabase();
    }
    // The sizes the windows' captions, boxes, buttons and titles are drawn at,
    // and the application's own font (the grids' headers, in bold).
    QList<QFont> faces;
    for (double points : {7.0, 7.5, 8.25, 9.75, 10.0, 12.0, 13.5, 14.0, 18.0})
        faces << boldFont(points);
    for (double points : {6.75, 7.0, 7.5, 8.0, 8.25, 10.0, 14.0})
        faces << sansFont(points);
    // The application's own font, also at the sizes captions that only change
    // its size take, and in bold (the grids' headers).
    for (const bool bold : {false, true}) {
        QFont own = QApplication::font();
        own.setBold(bold);
        faces << own;
        for (double points : {7.0, 8.0}) {
            own.setPointSizeF(points);
            faces << own;
        }
    }
    const QString letters = QStringLiteral("0123456789 $.,:;()-/*#%&'ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                           "abcdefghijklmnopqrstuvwxyz\u25B6");
    {
        QImage sheet(1200, 40, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        // Letters are drawn at a quarter pixel's steps: each step is a glyph
        // of its own in the cache.
        for (const QFont& f : faces) {
            p.setFont(f);
            for (int quarter = 0; quarter < 4; ++quarter)
                p.drawText(QPointF(2 + quarter * 0.25, 30), letters);
        }
    }
    // The faces at the smaller sizes the windows fit captions and boxes to (a
    // quarter point at a time, down to three quarters of 8.25 points) and at
    // the larger sizes of bold titles, in the windows' face and in the application's
    // own (which captions that only change its size keep), ready but not drawn:
    // a font engine is made once for each whole pixel size, and making one
    // costs as much as laying out a whole window's captions.
    for (QFont face : {sansFont(8.25), QApplication::font()}) {
        for (const bool bold : {false, true}) {
            face.setBold(bold);
            for (double points = 6.25; points <= 8.5; points += 0.25) {
                face.setPointSizeF(points);
                QFontMetrics(face).ascent();
            }
        }
        face.setBold(true);
        for (double points : {13.5, 18.0, 19.5}) {
            face.setPointSizeF(points);
            QFontMetrics(face).ascent();
        }
    }
    // The hint picture the windows show beside their captions, and the record
    // windows' move arrows.
    patterns::hintPixmap();
    patterns::moveArrows();
    // A grid, a memo box and a text box, made and dropped: the first of each
    // in a run reads in and sets up what every later one shares (the table
    // view's and the text document's code and their one-time set-up).
    {
        bind::DataGrid grid;
        bind::MemoBox memo;
        bind::TextBox box;
    }
    // The style's standard pictures the windows' buttons and title bars show,
    // made now (making one reads its picture files at every size); the style
    // keeps each.
    for (const QStyle::StandardPixmap picture : kWindowPictures)
        QApplication::style()->standardIcon(picture).isNull();
}

void applyApplicationSettings()
{
    QLocale::setDefault(text::locale());
    useProgramStyle();
    QFont font = QApplication::font();
    font.setStyleStrategy(kWindowTextStrategy);
    QApplication::setFont(font);
    limitPaintThreads();
}

void limitPaintThreads() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

} // namespace vh::app::startup

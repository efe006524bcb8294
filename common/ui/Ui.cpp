#include "common/ui/Ui.h"
#include "common/data/Connection.h"
#include "common/forms/Fonts.h"
#include "common/forms/Form.h"
#include "common/data/ProgramFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>

namespace vh::ui {
namespace {
Services* installed = nullptr;

QString titleOrAppName(const QString& title) { return title.isEmpty() ? appName() : title; }

QMessageBox::StandardButtons toQt(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon toQt(Icon i)
{
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Answer fromQt(int b)
{
    switch (b) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    default: return Answer::Cancel;
    }
}
} // namespace

Services& services()
{
    static QtServices qt;
    return installed ? *installed : qt;
}

void setServices(Services* s) { installed = s; }

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title, TextAlign align)
{
    return services().messageBox(text, buttons, icon, title, align);
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return services().inputBox(prompt, title, defaultText);
}

void beep() { services().beep(); }

bool isWorkingDatabaseFile(const QString& path)
{
    if (path.isEmpty() || programFolder().isEmpty())
        return false;
    // Compared as resolved: a folder reached through a link names the same files.
    const QString chosen = resolvedPath(path);
    const QString working = programFile(QString::fromLatin1(data::kWorkingDatabaseName));
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        if (chosen == resolvedPath(working + QLatin1String(suffix)))
            return true;
    return false;
}

void refuseWorkingDatabase(const QString& path, const QString& title)
{
    msgBox(QStringLiteral("%1 is in use: it is the program's working database. Choose another name.")
               .arg(QDir::toNativeSeparators(path)),
           Buttons::Ok, Icon::Exclamation, title);
}

QString saveFileName(const QString& title, const QString& filter, const QString& initial)
{
    const QString path = services().saveFileName(title, filter, initial);
    if (isWorkingDatabaseFile(path)) {
        refuseWorkingDatabase(path, title);
        return QString();
    }
    return path;
}

bool printDialog(QPrinter& printer, const QString& title)
{
    if (!services().printDialog(printer, title))
        return false;
    if (isWorkingDatabaseFile(printer.outputFileName())) {
        refuseWorkingDatabase(printer.outputFileName(), title);
        printer.setOutputFileName(QString());
        return false;
    }
    return true;
}

namespace {
// Remembers the program's windows in the order they were last activated, so that
// a dialog asked for while no window is active (right after another dialog
// closed) still opens over the window that asked.
class ActivationHistory : public QObject {
public:
    using QObject::QObject;
    static QList<QPointer<QWidget>>& windows()
    {
        static QList<QPointer<QWidget>> list;
        return list;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip) {
                auto& list = windows();
                list.removeIf([w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
                list.append(w);
            }
        }
        return false;
    }
};

void watchActivations()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(new ActivationHistory(app));
}
Q_COREAPP_STARTUP_FUNCTION(watchActivations)

// The program's top-most window a modal box must stay above: the one active
// last among those shown.
QWidget* shownTopMostWindow()
{
    const auto shown = [](const QWidget* w) {
        return w && w->isVisible() && !w->isMinimized() && Forms::isTopMost(w) && !qobject_cast<const QDialog*>(w);
    };
    const auto& history = ActivationHistory::windows();
    for (auto it = history.crbegin(); it != history.crend(); ++it)
        if (shown(*it))
            return it->data();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (shown(w))
            return w;
    return nullptr;
}

// Puts a dialog over the window that asked and above the top-most windows: a
// box stacked under them would take the focus while nobody can see it. Under
// a window manager the top-most flag alone is not enough (a click on a
// top-most window raises it over the box), so the box is also the transient
// of the top-most window shown, which the window manager keeps it above.
template <class Dialog>
int execOver(Dialog& dlg)
{
    dlg.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    QWidget* asking = dlg.parentWidget() ? dlg.parentWidget()->window() : nullptr;
    if (!Forms::isTopMost(asking))
        if (QWidget* top = shownTopMostWindow())
            Forms::keepAbove(&dlg, top);
    return dlg.exec();
}
} // namespace

QWidget* dialogParent()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const auto& history = ActivationHistory::windows();
    for (auto it = history.crbegin(); it != history.crend(); ++it)
        if (*it && (*it)->isVisible())
            return it->data();
    if (QMdiArea* area = Forms::mdiArea())
        return area->window();
    return nullptr;
}

Answer QtServices::messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                              TextAlign align)
{
    // Lines of a message are joined by a carriage return.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(toQt(icon), titleOrAppName(title), shown, toQt(buttons), dialogParent());
    if (align == TextAlign::Right)
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return fromQt(execOver(box));
}

QString QtServices::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog dlg(dialogParent());
    dlg.setWindowTitle(titleOrAppName(title));
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    return execOver(dlg) == QDialog::Accepted ? dlg.textValue() : QString();
}

namespace {
// Names a file's type and picks its icon by its name alone. Qt's own provider
// reads the start of a file to tell its type, on the window's thread: a file
// whose read never ends (/proc/kmsg, a pipe) would freeze the program as soon
// as the dialog listed it or completed a name typed towards it.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("Folder");
        if (info.isFile()) {
            const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
            return mime.comment().isEmpty() ? mime.name() : mime.comment();
        }
        if (info.isSymLink())
            return QStringLiteral("Shortcut");
        return QStringLiteral("Unknown");
    }
};

QString fileName(QFileDialog::AcceptMode mode, const QString& title, const QString& filter, const QString& initial)
{
    NameOnlyIconProvider icons; // outlives the dialog, which does not own it
    QFileDialog dlg(dialogParent(), title, initial);
    dlg.setIconProvider(&icons);
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        dlg.setNameFilter(filter);
    } else {
        QString pattern = filter.mid(bar + 1);
        if (pattern == QLatin1String("*.*"))
            pattern = QStringLiteral("*");
        dlg.setOption(QFileDialog::HideNameFilterDetails);
        dlg.setNameFilter(filter.left(bar) + QLatin1String(" (") + pattern + QLatin1Char(')'));
    }
    dlg.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) {
        dlg.setFileMode(QFileDialog::ExistingFile);
    } else {
        // The callers ask their own overwrite question where they have one.
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (execOver(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}
} // namespace

QString QtServices::openFileName(const QString& title, const QString& filter, const QString& initial)
{
    return fileName(QFileDialog::AcceptOpen, title, filter, initial);
}

QString QtServices::saveFileName(const QString& title, const QString& filter, const QString& initial)
{
    return fileName(QFileDialog::AcceptSave, title, filter, initial);
}

bool QtServices::printDialog(QPrinter& printer, const QString& title)
{
    QPrintDialog dlg(&printer, dialogParent());
    dlg.setWindowTitle(title);
    return execOver(dlg) == QDialog::Accepted;
}

bool QtServices::pageSetup(QPrinter& printer)
{
    QPageSetupDialog dlg(&printer, dialogParent());
    return execOver(dlg) == QDialog::Accepted;
}

bool QtServices::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtServices::setClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }

QString QtServices::clipboardText() { return QApplication::clipboard()->text(); }

void QtServices::beep() { QApplication::beep(); }

} // namespace vh::ui

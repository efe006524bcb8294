#include "common/ui/Ui.h"
#include "common/data/Connection.h"
#include "common/forms/Fonts.h"
#include "common/forms/ProgramFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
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

Answer msgBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return services().messageBox(text, buttons, icon, title);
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
    const QFileInfo chosen(path);
    const QString working = programFile(QString::fromLatin1(data::kWorkingDatabaseName));
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const QFileInfo file(working + QLatin1String(suffix));
        if (chosen.exists() && file.exists() ? chosen.canonicalFilePath() == file.canonicalFilePath()
                                             : QDir::cleanPath(chosen.absoluteFilePath()) == QDir::cleanPath(file.absoluteFilePath()))
            return true;
    }
    return false;
}

namespace {
void refuseWorkingDatabase(const QString& path, const QString& title)
{
    msgBox(QStringLiteral("%1 is in use: it is the program's working database. Choose another name.")
               .arg(QDir::toNativeSeparators(path)),
           Buttons::Ok, Icon::Exclamation, title);
}
} // namespace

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

Answer QtServices::messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    // Lines of a message are joined by a carriage return.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(toQt(icon), titleOrAppName(title), shown, toQt(buttons), QApplication::activeWindow());
    return fromQt(box.exec());
}

QString QtServices::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(), titleOrAppName(title), prompt,
                                         QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

QString QtServices::openFileName(const QString& title, const QString& filter, const QString& initial)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initial, filter);
}

QString QtServices::saveFileName(const QString& title, const QString& filter, const QString& initial)
{
    // The callers ask their own overwrite question where they have one.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, initial, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

bool QtServices::printDialog(QPrinter& printer, const QString& title)
{
    QPrintDialog dlg(&printer, QApplication::activeWindow());
    dlg.setWindowTitle(title);
    return dlg.exec() == QDialog::Accepted;
}

bool QtServices::pageSetup(QPrinter& printer)
{
    QPageSetupDialog dlg(&printer, QApplication::activeWindow());
    return dlg.exec() == QDialog::Accepted;
}

bool QtServices::openUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

void QtServices::setClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }

QString QtServices::clipboardText() { return QApplication::clipboard()->text(); }

void QtServices::beep() { QApplication::beep(); }

} // namespace vh::ui

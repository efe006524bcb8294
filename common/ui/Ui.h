#pragma once
#include <QString>
#include <QStringList>
#include <QUrl>

class QPrinter;
class QWidget;

namespace vh::ui {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };
// Where a message box sets its text's lines.
enum class TextAlign { Left, Right };

// Everything that waits for a person goes through this interface. The program
// installs the Qt implementation; tests install a scripted one.
class Services {
public:
    virtual ~Services() = default;
    // title empty: the application name.
    virtual Answer messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                              TextAlign align) = 0;
    // Returns the typed text; an empty text when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // Return the chosen file name, or an empty text when cancelled. A filter
    // is Qt's ("Text (*.csv)"), or "shown text|pattern": the type box shows
    // the text alone and the list shows the files the pattern matches ("*.*"
    // is every file, a name without a dot included).
    virtual QString openFileName(const QString& title, const QString& filter, const QString& initial) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& initial) = 0;
    // Return false when the person cancelled.
    virtual bool printDialog(QPrinter& printer, const QString& title) = 0;
    virtual bool pageSetup(QPrinter& printer) = 0;
    // Launch a web address, a mail link or a file with its associated program.
    virtual bool openUrl(const QUrl& url) = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    virtual void beep() = 0;
};

Services& services();
// Installs s (not owned); nullptr restores the Qt implementation.
void setServices(Services* s);

// Short forms used by every window.
Answer msgBox(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
              const QString& title = QString(), TextAlign align = TextAlign::Left);
QString inputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
void beep();
// The save and print dialogs for files the program writes (exports, documents,
// printing to a file): a file that would replace the working database, or one of
// the files SQLite keeps beside it, is refused with a message, as a cancel.
QString saveFileName(const QString& title, const QString& filter, const QString& initial = QString());
bool printDialog(QPrinter& printer, const QString& title);
// Whether path names the working database in the program's folder or one of its
// companion files (-journal, -wal, -shm), links followed.
bool isWorkingDatabaseFile(const QString& path);
// Tells that path cannot be written because it is (or belongs to) the working database.
void refuseWorkingDatabase(const QString& path, const QString& title);

// The window a dialog of these services opens over: the active window, else the
// most recently active window of the program that is still visible, else the
// main window (nullptr when there is none).
QWidget* dialogParent();

// The Qt implementation: real dialogs, each over dialogParent() and kept above
// the program's top-most windows.
class QtServices : public Services {
public:
    Answer messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title,
                      TextAlign align) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFileName(const QString& title, const QString& filter, const QString& initial) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& initial) override;
    bool printDialog(QPrinter& printer, const QString& title) override;
    bool pageSetup(QPrinter& printer) override;
    bool openUrl(const QUrl& url) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void beep() override;
};

} // namespace vh::ui

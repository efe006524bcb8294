#include "app/FrmHelp2.h"

#include "app/WindowPlacing.h"
#include "common/forms/Fonts.h"
#include "common/data/ProgramFolder.h"
#include "common/print/PrintRichText.h"
#include "common/print/Printer.h"
#include "common/ui/Ui.h"

#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextOption>

static void initHelpResources() { Q_INIT_RESOURCE(FrmHelp2); }

namespace vh::app {

VH_REGISTER_FORM(FrmHelp2);

namespace {
const QString kHelpPage = QStringLiteral("Help.htm");
} // namespace

FrmHelp2::FrmHelp2()
{
    setWindowTitle(QStringLiteral("Help File"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    // 6930 x 6285 twips, taken as the inside of the window so that the Print
    // button below the browser is whole. The window can be resized; its
    // controls keep their places and sizes.
    resize(tw(6930), tw(6285));

    // The guide lies behind the browser.
    Richtextbox1 = new rtf::RichTextBox(this);
    Richtextbox1->setObjectName(QStringLiteral("Richtextbox1"));
    Richtextbox1->setGeometry(tw(2400), tw(600), tw(3015), tw(975));
    Richtextbox1->hide();

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(tw(240), tw(120), tw(6615), tw(5535));
    WebBrowser1->setOpenLinks(false);
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this, &FrmHelp2::navigate);

    Command1 = new QPushButton(QStringLiteral("Print"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(boldFont(8.25));
    Command1->setGeometry(tw(5640), tw(5760), tw(735), tw(375));
    connect(Command1, &QPushButton::clicked, this, &FrmHelp2::Command1_Click);
}

QString FrmHelp2::userGuideHtml()
{
    initHelpResources();
    QFile f(QStringLiteral(":/help/FrmHelp2.html"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

void FrmHelp2::onLoad()
{
    QWidget* owner = Forms::mdiArea() ? Forms::mdiArea()->window() : nullptr;
    centreOnOwner(this, owner);

    Richtextbox1->setHtml(userGuideHtml());
    QTextDocument* guide = Richtextbox1->document();
    // Tab stops every 720 twips; bulleted entries indented 720 twips.
    QTextOption option = guide->defaultTextOption();
    option.setTabStopDistance(tw(720));
    guide->setDefaultTextOption(option);
    guide->setIndentWidth(tw(720));

    navigate(QUrl::fromLocalFile(programFile(kHelpPage)));
}

void FrmHelp2::navigate(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!scheme.isEmpty() && scheme != QLatin1String("file")) {
        // Web and mail addresses go to the program the system has for them;
        // a launch that fails is passed over.
        ui::services().openUrl(url);
        return;
    }
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        WebBrowser1->scrollToAnchor(url.fragment());
        return;
    }
    const QUrl target = url.isRelative() ? m_location.resolved(url) : url;
    m_location = target;
    const QFileInfo file(target.toLocalFile());
    if (!file.isFile()) {
        showNotFound(target);
        return;
    }
    m_found = true;
    WebBrowser1->setSource(target);
}

void FrmHelp2::showNotFound(const QUrl& url)
{
    m_found = false;
    const QString path = url.toLocalFile().toHtmlEscaped();
    const QString name = QFileInfo(url.toLocalFile()).fileName().toHtmlEscaped();
    WebBrowser1->setSource(QUrl());
    WebBrowser1->setHtml(QStringLiteral(
                             "<html><body style=\"font-family:Verdana; font-size:10pt;\">"
                             "<h2>The page cannot be found</h2>"
                             "<p>The help page <b>%1</b> is not there:</p><p>%2</p>"
                             "<p>Place %1 in the program's folder and open Help again.</p>"
                             "<p>The <b>Print</b> button below still prints the user guide.</p>"
                             "</body></html>")
                             .arg(name, path));
}

void FrmHelp2::Command1_Click()
{
    // The print prologue: the dialog, high quality, portrait. Nothing is
    // printed when the dialog is cancelled; the job is ended in any case.
    print::Printer& p = print::printer();
    if (print::PromptPrinter(CommonDialog1, true, true, p)) {
        p.print({});
        print::PrintRichText(Richtextbox1, 1000, 1000, 0, 0, p);
    }
    p.endDoc();
}

} // namespace vh::app

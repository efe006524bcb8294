/*
 * Builds the shared tips window and steps it through its tips. A subclass passes in a design and a
 * list that is static in its class; its onLoad calls loadTipFile, where LoadTips reads the file,
 * appends its lines and shows one by way of ShowNextTip and DisplayCurrentTip. The Next Tip button
 * enters that path at ShowNextTip. Because list and position live outside the window, a reopened
 * window carries on after the tip shown last. The start-up option travels separately, as a string
 * in the settings store.
 */
#include "app/frmTipBase.h"

#include "app/Outside.h"
#include "app/SettingsStore.h"
#include "app/WindowPlacing.h"
#include "common/forms/Fonts.h"
#include "common/forms/Icons.h"
#include "common/data/ProgramFolder.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringDecoder>

namespace vh::app {

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kShowTips = QStringLiteral("Show Tips at Startup");

// The designed window, frame and title bar included; its controls are laid
// out for a frame 120 twips wide.
constexpr int kFrameTwips = 120;
constexpr int kHeightTwips = 3285;

// Splits a tip file into its lines: a line ends at a carriage return (which
// may be followed by a line feed) or at a line feed; a last line without a
// line break counts; an empty line is an empty tip.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << line;
            line.clear();
            // Skips the line feed of a CR LF pair, which would otherwise add an empty tip after
            // every line: "a\r\n\r\nb" gives "a", "" and "b".
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line += c;
        }
    }
    // Text that ends in a line break adds no empty tip at the end: "a\n" gives one tip.
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Tip files are plain text: UTF-8 when they are valid UTF-8, otherwise the
// single-byte Western text that Notepad writes.
QString decode(const QByteArray& bytes)
{
    // Stateless makes a multi-byte character cut off at the end count as an error instead of being
    // held back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs on this assignment to a QString, so hasError means something only after
    // it.
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

QString readShowTipsAtStartup()
{
    return GetSetting(appName(), kOptions, kShowTips, QStringLiteral("1"));
}

void storeShowTipsAtStartup(const QString& value)
{
    SaveSetting(appName(), kOptions, kShowTips, value);
}

// The list is held by reference and must outlive the window; the design is needed only during
// construction, as the file name is copied.
TipWindow::TipWindow(const Design& d, TipList& list) : m_list(list), m_tipFile(d.tipFile)
{
    setWindowTitle(d.caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, d.backColour);
    setPalette(pal);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(tw(120), tw(120), tw(3735), tw(2715));
    Picture1->setAutoFillBackground(true);
    QPalette white = Picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    Picture1->setPalette(white);
    // Created before the other children of Picture1, so it lies beneath them.
    auto* frame = new QLabel(Picture1);
    frame->setGeometry(0, 0, tw(3735), tw(2715));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* picture = new QLabel(Picture1);
    picture->setPixmap(icons::glyph(QStringLiteral("tips"), 32));
    picture->setGeometry(tw(120), tw(120), 32, 32);

    Label1 = new QLabel(d.heading, Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont hf = Label1->font();
    hf.setBold(true);
    hf.setPointSizeF(10);
    Label1->setFont(hf);
    Label1->setGeometry(tw(720), tw(240), tw(2895), tw(375));

    lblTipText = new QLabel(Picture1);
    lblTipText->setObjectName(QStringLiteral("lblTipText"));
    // Plain text, so that a tip containing tags is shown as written.
    lblTipText->setTextFormat(Qt::PlainText);
    lblTipText->setWordWrap(true);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTipText->setGeometry(tw(180), tw(840), tw(3255), tw(1635));

    const int right = 120 + 3735 + 120;
    // What remains of the client width after the tip area and a 120 twip margin: for a 5925 wide
    // window, 5925 - 120 - 3975 - 120 = 1710.
    const int buttonWidth = d.widthTwips - kFrameTwips - right - 120;
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(tw(right), tw(120), tw(buttonWidth), tw(375));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { unloadMe(); });

    cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    cmdNextTip->setGeometry(tw(right), tw(600), tw(buttonWidth), tw(375));
    cmdNextTip->setAutoDefault(true);
    connect(cmdNextTip, &QPushButton::clicked, this, [this] { ShowNextTip(); });

    chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    // Stays hidden unless a subclass shows it; a hidden box can still be ticked and emits toggled.
    chkLoadTipsAtStartup->hide();

    const int clientWidth = d.widthTwips - kFrameTwips;
    if (d.mailLabel) {
        Label2 = new QLabel(InstallationSettings::read().supportMailAddress, this);
        Label2->setObjectName(QStringLiteral("Label2"));
        QFont f = sansFont(8.25);
        f.setUnderline(true);
        Label2->setFont(f);
        QPalette blue = Label2->palette();
        blue.setColor(QPalette::WindowText, QColor(0, 0, 0xFF));
        Label2->setPalette(blue);
        Label2->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so eventFilter picks up the mouse release.
        Label2->installEventFilter(this);
        // The window keeps its width: a long address is cut at its edge.
        Label2->setGeometry(tw(right), tw(1200), tw(clientWidth - right), Label2->sizeHint().height());
    }
    setOuterSizeTwips(d.widthTwips, kHeightTwips, true);
}

// Where a subclass calls this matters: a tick set before it is not stored, one set after it is.
// toggled fires only on a real change, so ticking a ticked box stores nothing.
void TipWindow::storeOptionOnChange()
{
    connect(chkLoadTipsAtStartup, &QCheckBox::toggled, this,
            [](bool ticked) { storeShowTipsAtStartup(ticked ? QStringLiteral("1") : QStringLiteral("0")); });
}

bool TipWindow::LoadTips(const QString& fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A read that breaks off halfway is refused here, before the list is touched.
    if (file.error() != QFileDevice::NoError)
        return false;
    file.close();
    // Appends without clearing while current stays put: with 3 tips and tip 1 shown, a second load
    // leaves 6 entries and shows tip 2.
    m_list.tips << splitLines(decode(bytes));
    ShowNextTip();
    return true;
}

void TipWindow::ShowNextTip()
{
    ++m_list.current;
    // Wraps after the last tip: with 3 tips, 3 becomes 4 and then 1. With an empty list current
    // ends at 1, though there is no such tip.
    if (m_list.current > m_list.tips.size())
        m_list.current = 1;
    DisplayCurrentTip();
}

void TipWindow::DisplayCurrentTip()
{
    // With no tips the label keeps its text, such as the missing-file message. Otherwise current
    // must be at least 1, which ShowNextTip sees to.
    if (!m_list.tips.isEmpty())
        lblTipText->setText(m_list.tips.at(m_list.current - 1));
}

QString TipWindow::missingFileMessage(const QString& f)
{
    return QStringLiteral("That the ") + f + QStringLiteral(" file was not found? ") + QStringLiteral("\r\n\r\n")
           + QStringLiteral("Create a text file named ") + f + QStringLiteral(" using NotePad with 1 tip per line. ")
           + QStringLiteral("Then place it in the same directory as the application. ");
}

void TipWindow::loadTipFile()
{
    if (!LoadTips(programFolder() + QLatin1Char('/') + m_tipFile))
        lblTipText->setText(missingFileMessage(m_tipFile));
}

void TipWindow::keyPressEvent(QKeyEvent* e)
{
    // OK is the default and the cancel button: Enter and Esc press it.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Enter on the number pad arrives with KeypadModifier. Other combinations, such as
        // Ctrl+Enter, go on to Form.
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            cmdOK->click();
            return;
        }
        break;
    default:
        break;
    }
    Form::keyPressEvent(e);
}

bool TipWindow::eventFilter(QObject* watched, QEvent* e)
{
    // The type is tested before the cast, which is valid only for mouse events. Returning true
    // keeps the release from the label.
    if (watched == Label2 && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        SupportMail();
        return true;
    }
    return Form::eventFilter(watched, e);
}

} // namespace vh::app

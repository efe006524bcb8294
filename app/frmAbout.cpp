/*
 * Builds and runs the About window. The constructor lays out fixed controls at twip positions with
 * placeholder texts; the load then fills in the program's name and version and attaches the window
 * to the main one, if that exists. The button, Enter and Esc all end in the same unload, because
 * the key handler clicks the button instead of closing the window itself.
 */
#include "app/frmAbout.h"

#include "common/forms/Icons.h"
#include "app/MDIForm1.h"
#include "app/WindowPlacing.h"
#include "common/forms/Fonts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace vh::app {

VH_REGISTER_FORM(frmAbout);

namespace {
QFont sansBold() { return boldFont(9.75); }
} // namespace

QString frmAbout::versionText()
{
#ifdef VARNHOLT_VERSION
    const QStringList parts = QString::fromLatin1(VARNHOLT_VERSION).split(QLatin1Char('.'));
#else
    const QStringList parts;
#endif
    auto part = [&](int i) { return i < parts.size() ? QString::number(parts[i].toInt()) : QStringLiteral("0"); };
    return part(0) + QLatin1Char('.') + part(1) + QLatin1Char('.') + part(2);
}

frmAbout::frmAbout()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // Comes before the controls, since the separator's length is taken from width().
    setOuterSizeTwips(5730, 3555, true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    // Design-time texts; the load replaces the first three.
    setWindowTitle(QStringLiteral("About MyApp"));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(icons::glyph(QStringLiteral("logo"), 32));
    // No layout sizes the label, so it takes the picture's size here.
    picIcon->adjustSize();
    picIcon->move(tw(240), tw(240));

    lblTitle = new QLabel(QStringLiteral("Application Title"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(sansBold());
    lblTitle->setGeometry(tw(1080), tw(240), tw(3885), tw(480));
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblVersion = new QLabel(QStringLiteral("Version"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(sansBold());
    lblVersion->setGeometry(tw(1050), tw(780), tw(3885), tw(300));
    lblVersion->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblDescription = new QLabel(QStringLiteral("Varnholt for small enterprises. "), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setFont(sansBold());
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setGeometry(tw(1080), tw(1125), tw(3885), tw(810));

    // The etched separator above the button, from the left edge almost to
    // the right edge.
    const int lineWidth = width() - tw(98);
    Line1[0] = new QWidget(this);
    Line1[0]->setGeometry(0, tw(2445) - 1, lineWidth, 1);
    Line1[1] = new QWidget(this);
    Line1[1]->setGeometry(0, tw(2460), lineWidth, 2);
    for (int i = 0; i < 2; ++i) {
        Line1[i]->setObjectName(QStringLiteral("Line1_%1").arg(i));
        // A plain child widget paints no background unless this is set, and these strips are
        // nothing but background: grey above, white below.
        Line1[i]->setAutoFillBackground(true);
        QPalette lp = Line1[i]->palette();
        lp.setColor(QPalette::Window, i == 0 ? QColor(0x80, 0x80, 0x80) : QColor(0xFF, 0xFF, 0xFF));
        Line1[i]->setPalette(lp);
    }

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(tw(4245), tw(2625), tw(1260), tw(345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { unloadMe(); });
}

void frmAbout::onLoad()
{
    setWindowTitle(QStringLiteral("About ") + appName());
    lblVersion->setText(QStringLiteral("Version ") + versionText());
    lblTitle->setText(appName());
    // Owned by the main window: no task-bar entry of its own, centred over it.
    if (MDIForm1* main = MDIForm1::instance()) {
        // Passing the flags again keeps this a window of its own; setParent with the parent alone
        // would turn it into a widget embedded in the main window. The call also hides the window,
        // so it belongs before showing.
        setParent(main, windowFlags());
        centreOnOwner(this, main);
    }
}

void frmAbout::keyPressEvent(QKeyEvent* e)
{
    // OK is both the default and the cancel button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
        cmdOK->click();
        return;
    }
    Form::keyPressEvent(e);
}

} // namespace vh::app

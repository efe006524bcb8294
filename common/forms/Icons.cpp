/*
 * Draws small pictures with QPainter and hands them out by name as images, pixmaps or icons. A
 * name is looked up in a table of drawing functions, and the match paints onto a transparent
 * square through a painter that is already scaled, so the functions work in grid units and not in
 * pixels. Pixmaps and icons go through Qt's pixmap cache, while images are painted anew on each
 * call. The side bar and logo pictures combine such an image with a caption. Later strokes cover
 * earlier ones, so the order of calls within a drawing decides what lies in front.
 */
#include "common/forms/Icons.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace vh::icons {

namespace {

// Every glyph is drawn on a 32 × 32 grid, scaled to the size asked for.
using Draw = void (*)(QPainter&);

const QColor kInk(0x20, 0x28, 0x38);
const QColor kBlue(0x2a, 0x6f, 0xc9);
const QColor kGreen(0x2e, 0x9d, 0x4f);
const QColor kRed(0xc8, 0x34, 0x2c);
const QColor kYellow(0xf5, 0xc5, 0x2a);
const QColor kPaper(0xfb, 0xfb, 0xf4);
const QColor kBrown(0xb7, 0x7b, 0x3c);

// The width is in grid units and grows with the picture: 1.2 gives a 1.2 pixel outline at size 32
// and 2.4 pixels at size 64.
QPen pen(const QColor& c, qreal w = 1.6) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A head and shoulders, measured down from top and to both sides of cx. At scale 1 it reaches 21
// units below top and is 18 wide, so top 5 and scale 1.1 put its base at 28.1. Pen and brush stay
// changed for the caller.
void person(QPainter& p, qreal cx, qreal top, qreal scale, const QColor& body)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(0xf1, 0xc2, 0x96));
    p.drawEllipse(QPointF(cx, top + 5 * scale), 4.5 * scale, 4.5 * scale);
    p.setBrush(body);
    QPainterPath s;
    s.moveTo(cx - 9 * scale, top + 21 * scale);
    s.cubicTo(cx - 9 * scale, top + 11 * scale, cx + 9 * scale, top + 11 * scale, cx + 9 * scale, top + 21 * scale);
    s.closeSubpath();
    p.drawPath(s);
}

// The top right corner is cut by a fixed 6 units whatever the size of r, so r has to be wider and
// higher than 6. Two extra lines draw the fold.
void paperSheet(QPainter& p, QRectF r)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kPaper);
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 6, r.top());
    path.lineTo(r.right(), r.top() + 6);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - 6, r.top()), QPointF(r.right() - 6, r.top() + 6));
    p.drawLine(QPointF(r.right() - 6, r.top() + 6), QPointF(r.right(), r.top() + 6));
}

// A dollar sign of strokes, px high, centred on c.
void dollar(QPainter& p, QPointF c, qreal px, const QColor& colour)
{
    // Half-height and half-width of the strokes. The upright runs 1.35 h either way, so for px 12,
    // h is 4.32 and the sign is about 11.7 high.
    const qreal h = px * 0.36, w = px * 0.26;
    QPainterPath s;
    s.moveTo(c.x() + w, c.y() - h * 0.75);
    s.cubicTo(c.x() + w * 0.4, c.y() - h * 1.05, c.x() - w * 1.1, c.y() - h * 0.95, c.x() - w, c.y() - h * 0.4);
    s.cubicTo(c.x() - w * 0.9, c.y() + h * 0.05, c.x() + w * 0.9, c.y() - h * 0.05, c.x() + w, c.y() + h * 0.4);
    s.cubicTo(c.x() + w * 1.1, c.y() + h * 0.95, c.x() - w * 0.4, c.y() + h * 1.05, c.x() - w, c.y() + h * 0.75);
    // The S is an open path; with a brush set, drawPath would close and fill it. Callers that fill
    // shapes afterwards must set their brush again.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, px * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(s);
    p.drawLine(QPointF(c.x(), c.y() - h * 1.35), QPointF(c.x(), c.y() + h * 1.35));
}

void cylinder(QPainter& p, QRectF r, const QColor& c)
{
    p.setPen(pen(kInk, 1.2));
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c.darker(120));
    p.setBrush(g);
    // Full height of the end ellipses. The walls start and stop half of it inside r, so that the
    // ellipses just touch the edges of r: a height of 26 gives 7.28, and walls from 3.64 to 22.36.
    const qreal eh = r.height() * 0.28;
    QPainterPath body;
    body.moveTo(r.left(), r.top() + eh / 2);
    body.lineTo(r.left(), r.bottom() - eh / 2);
    // Qt counts angles anticlockwise from three o'clock: 180 degrees onward from 180 is the lower
    // half, left to right, which ends where the right wall begins. arcTo takes degrees, drawArc
    // below sixteenths of a degree.
    body.arcTo(QRectF(r.left(), r.bottom() - eh, r.width(), eh), 180, 180);
    body.lineTo(r.right(), r.top() + eh / 2);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(c.lighter(150));
    // Covers the straight upper edge of the body, so it must come after it.
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), eh));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(r.left(), r.top() + r.height() * 0.33, r.width(), eh), 180 * 16, 180 * 16);
}

void drawCalculator(QPainter& p)
{
    p.setPen(pen(kInk, 1.4));
    p.setBrush(QColor(0x5b, 0x63, 0x70));
    p.drawRoundedRect(QRectF(6, 2, 20, 28), 3, 3);
    p.setBrush(QColor(0xbf, 0xe8, 0xc4));
    p.drawRect(QRectF(9, 5, 14, 6));
    p.setPen(Qt::NoPen);
    // Four rows of three keys, 5 units apart across and 4 down. The last one, at 19 and 25.5, is
    // the orange one and ends inside the case.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 3 && c == 2 ? QColor(0xf0, 0x8c, 0x2a) : QColor(0xee, 0xee, 0xee));
            p.drawRoundedRect(QRectF(9 + c * 5, 13.5 + r * 4, 4, 3), 0.8, 0.8);
        }
}

void drawTruck(QPainter& p)
{
    p.setPen(pen(kInk, 1.3));
    p.setBrush(kBlue);
    p.drawRect(QRectF(2, 9, 17, 13));
    p.setBrush(kRed);
    QPainterPath cab;
    cab.moveTo(19, 12);
    cab.lineTo(25, 12);
    cab.lineTo(30, 17);
    cab.lineTo(30, 22);
    cab.lineTo(19, 22);
    cab.closeSubpath();
    p.drawPath(cab);
    p.setBrush(QColor(0xcf, 0xe8, 0xff));
    p.drawRect(QRectF(21, 14, 4, 3));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(8, 24), 3, 3);
    p.drawEllipse(QPointF(24, 24), 3, 3);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 24), 1, 1);
    p.drawEllipse(QPointF(24, 24), 1, 1);
}

void drawHelp(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    // The centre of the gradient lies up and left of the disc's own centre, which gives a
    // highlight; beyond radius 16 the last colour goes on.
    QRadialGradient g(QPointF(12, 11), 16);
    g.setColorAt(0, kBlue.lighter(150));
    g.setColorAt(1, kBlue);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    // A question mark of strokes.
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath q;
    q.moveTo(11.5, 12);
    q.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 11.5);
    q.cubicTo(20.5, 15, 16, 15, 16, 19);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 23.6), 1.9, 1.9);
}

void drawReports(QPainter& p)
{
    paperSheet(p, QRectF(5, 2, 22, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(9, 18, 3, 8));
    p.setBrush(kGreen);
    p.drawRect(QRectF(14, 13, 3, 13));
    p.setBrush(kRed);
    p.drawRect(QRectF(19, 20, 3, 6));
    p.setPen(pen(kInk, 1));
    p.drawLine(QPointF(9, 7), QPointF(19, 7));
    p.drawLine(QPointF(9, 10), QPointF(16, 10));
}

void drawBackup(QPainter& p)
{
    cylinder(p, QRectF(3, 3, 17, 22), QColor(0x9a, 0xa6, 0xb5));
    p.setPen(pen(Qt::white, 1));
    p.setBrush(kGreen);
    QPainterPath arrow;
    arrow.moveTo(21, 13);
    arrow.lineTo(27, 13);
    arrow.lineTo(27, 21);
    arrow.lineTo(31, 21);
    arrow.lineTo(24, 30);
    arrow.lineTo(17, 21);
    arrow.lineTo(21, 21);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void drawReceivables(QPainter& p)
{
    paperSheet(p, QRectF(4, 2, 20, 27));
    p.setPen(pen(kInk, 1));
    for (int y = 8; y <= 14; y += 3)
        p.drawLine(QPointF(8, y), QPointF(19, y));
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(22, 22), 8, 8);
    dollar(p, QPointF(22, 22.5), 12, QColor(0x6a, 0x4a, 0x00));
}

void drawFolder(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kYellow.darker(115));
    QPainterPath back;
    back.moveTo(2, 7);
    back.lineTo(11, 7);
    back.lineTo(14, 10);
    back.lineTo(28, 10);
    back.lineTo(28, 26);
    back.lineTo(2, 26);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(kYellow);
    // The front leaf shares its base line at 26 with the back but starts at 14, so the tab and the
    // back's upper edge stay visible above it.
    QPainterPath front;
    front.moveTo(2, 26);
    front.lineTo(6, 14);
    front.lineTo(31, 14);
    front.lineTo(28, 26);
    front.closeSubpath();
    p.drawPath(front);
}

void drawDatabases(QPainter& p)
{
    cylinder(p, QRectF(4, 12, 15, 18), QColor(0x8f, 0xb8, 0xde));
    cylinder(p, QRectF(13, 2, 15, 18), QColor(0xf4, 0xb4, 0x5c));
}

void drawWeb(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    QRadialGradient g(QPointF(12, 11), 18);
    g.setColorAt(0, QColor(0x9f, 0xd6, 0xff));
    g.setColorAt(1, kBlue);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(Qt::white, 1.1));
    p.drawEllipse(QPointF(16, 16), 6, 13);
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    // The arcs are parts of flat ellipses: 200 to 340 degrees passes the bottom of the upper one
    // at y 14, 20 to 160 the top of the lower one at y 18.
    p.drawArc(QRectF(5, 4, 22, 10), 200 * 16, 140 * 16);
    p.drawArc(QRectF(5, 18, 22, 10), 20 * 16, 140 * 16);
}

void drawMail(QPainter& p)
{
    p.setPen(pen(kInk, 1.3));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3, 8, 26, 17));
    p.drawLine(QPointF(3, 8), QPointF(16, 18));
    p.drawLine(QPointF(29, 8), QPointF(16, 18));
    p.setPen(pen(kInk, 1));
    p.drawLine(QPointF(3, 25), QPointF(12, 16));
    p.drawLine(QPointF(29, 25), QPointF(20, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(22, 10, 5, 4));
}

void drawPrint(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(0x70, 0x78, 0x84));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 19, 14, 10));
    p.setPen(pen(kInk, 1));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    p.drawLine(QPointF(11, 26), QPointF(18, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen.lighter(130));
    p.drawEllipse(QPointF(25, 15.5), 1.3, 1.3);
}

void drawTips(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    QRadialGradient g(QPointF(14, 10), 12);
    g.setColorAt(0, QColor(0xff, 0xf7, 0xc2));
    g.setColorAt(1, kYellow);
    p.setBrush(g);
    QPainterPath bulb;
    bulb.moveTo(12, 22);
    bulb.cubicTo(12, 17, 6, 15, 6, 10);
    bulb.cubicTo(6, 4, 11, 1.5, 16, 1.5);
    bulb.cubicTo(21, 1.5, 26, 4, 26, 10);
    bulb.cubicTo(26, 15, 20, 17, 20, 22);
    bulb.closeSubpath();
    p.drawPath(bulb);
    p.setBrush(QColor(0x9a, 0xa0, 0xa8));
    p.drawRect(QRectF(12, 22, 8, 3));
    p.drawRect(QRectF(12, 25, 8, 3));
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(13.5, 28, 5, 2.5), 1, 1);
}

void drawExit(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    QRadialGradient g(QPointF(12, 11), 18);
    g.setColorAt(0, kRed.lighter(140));
    g.setColorAt(1, kRed);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setPen(pen(Qt::white, 2.6));
    p.setBrush(Qt::NoBrush);
    // Starts at 120 degrees and sweeps 300, ending at 420, that is 60. This leaves a gap of 60
    // degrees centred on the top, where the upright line goes.
    p.drawArc(QRectF(9, 9, 14, 14), 120 * 16, 300 * 16);
    p.drawLine(QPointF(16, 6.5), QPointF(16, 15));
}

void drawCustomers(QPainter& p)
{
    // The rear figure goes first, since the two overlap.
    person(p, 21, 7, 0.9, kGreen);
    person(p, 12, 5, 1.1, kBlue);
}

void drawSuppliers(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kBrown.lighter(120));
    p.drawRect(QRectF(4, 12, 24, 17));
    p.setBrush(kBrown);
    QPainterPath lid;
    lid.moveTo(4, 12);
    lid.lineTo(9, 4);
    lid.lineTo(23, 4);
    lid.lineTo(28, 12);
    lid.closeSubpath();
    p.drawPath(lid);
    p.setPen(pen(kPaper, 2.5));
    p.drawLine(QPointF(16, 4.5), QPointF(16, 28));
}

void drawEmployees(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(3, 6, 26, 21), 2.5, 2.5);
    p.setBrush(kBlue);
    p.drawRect(QRectF(3, 6, 26, 4));
    // At scale 0.6 the figure spans x 5.6 to 16.4 and ends at y 24.6, so it stays inside the card
    // and left of the lines that start at 17.
    person(p, 11, 12, 0.6, kGreen);
    p.setPen(pen(kInk, 1));
    p.drawLine(QPointF(17, 15), QPointF(26, 15));
    p.drawLine(QPointF(17, 19), QPointF(26, 19));
    p.drawLine(QPointF(17, 23), QPointF(23, 23));
}

void drawInventory(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(0x8c, 0x5a, 0x2b));
    p.drawRoundedRect(QRectF(6, 4, 20, 26), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 7, 16, 21));
    p.setBrush(QColor(0x9a, 0xa0, 0xa8));
    p.drawRoundedRect(QRectF(11, 2, 10, 5), 1.5, 1.5);
    p.setPen(pen(kGreen, 1.8));
    // Ticks and lines need different pens, hence two loops; both use rows at 12, 17 and 22 and
    // have to move together.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 12 + i * 5;
        p.drawLine(QPointF(10, y), QPointF(11.5, y + 1.5));
        p.drawLine(QPointF(11.5, y + 1.5), QPointF(14, y - 1.5));
    }
    p.setPen(pen(kInk, 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(16, 12 + i * 5), QPointF(22, 12 + i * 5));
}

void drawSchedule(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(3, 5, 26, 24), 2, 2);
    p.setBrush(kRed);
    p.drawRect(QRectF(3, 5, 26, 6));
    p.setPen(pen(kInk, 1.8));
    p.drawLine(QPointF(9, 2.5), QPointF(9, 7));
    p.drawLine(QPointF(23, 2.5), QPointF(23, 7));
    p.setPen(Qt::NoPen);
    // Twelve cells, 5.5 units apart across and 4.8 down; the last ends at 26.5 and 26.8, inside
    // the frame's 29. One cell, at 17 and 18.8, is blue.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            p.setBrush(r == 1 && c == 2 ? kBlue : QColor(0xb8, 0xbe, 0xc6));
            p.drawRect(QRectF(6 + c * 5.5, 14 + r * 4.8, 4, 3.2));
        }
}

void drawPayroll(QPainter& p)
{
    p.setPen(pen(kInk, 1.1));
    p.setBrush(QColor(0x9b, 0xd3, 0x9f));
    p.drawRect(QRectF(5, 5, 24, 13));
    p.setBrush(QColor(0x7c, 0xc4, 0x83));
    p.drawRect(QRectF(2, 9, 24, 13));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(14, 15.5), 4, 4);
    dollar(p, QPointF(14, 16), 8, kInk);
    p.setPen(pen(kInk, 1.2));
    // dollar has left the brush empty, so the coins need it set again.
    p.setBrush(kYellow);
    p.drawEllipse(QRectF(17, 22, 12, 4));
    p.drawEllipse(QRectF(17, 25, 12, 4));
    p.drawEllipse(QRectF(17, 19, 12, 4));
}

void drawPayables(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(0xe3, 0xf0, 0xfa));
    p.drawRect(QRectF(1.5, 8, 29, 16));
    p.setPen(pen(kInk, 1));
    p.drawLine(QPointF(5, 14), QPointF(18, 14));
    p.drawLine(QPointF(5, 20), QPointF(13, 20));
    p.setBrush(kPaper);
    p.drawRect(QRectF(20, 11, 8, 5));
    p.setPen(pen(kBlue, 1.2));
    QPainterPath sig;
    sig.moveTo(16, 21);
    sig.cubicTo(18, 17, 20, 24, 22, 19);
    sig.cubicTo(23, 17, 25, 22, 28, 19);
    // Without this the open signature curve would be filled with the paper colour still set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(sig);
}

void drawLedger(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kPaper);
    // The two pages are mirror images about x 16 and share the edge from 8 to 28 there; a change
    // to one needs the same in the other.
    QPainterPath left;
    left.moveTo(16, 8);
    left.cubicTo(11, 5, 6, 5, 2, 7);
    left.lineTo(2, 27);
    left.cubicTo(6, 25, 11, 25, 16, 28);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(16, 8);
    right.cubicTo(21, 5, 26, 5, 30, 7);
    right.lineTo(30, 27);
    right.cubicTo(26, 25, 21, 25, 16, 28);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(pen(kBlue, 0.9));
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(5, 12 + i * 3.5), QPointF(13, 12 + i * 3.5));
        p.drawLine(QPointF(19, 12 + i * 3.5), QPointF(27, 12 + i * 3.5));
    }
    p.setPen(pen(kRed, 0.9));
    p.drawLine(QPointF(24, 10), QPointF(24, 25));
}

void drawCloseAll(QPainter& p)
{
    for (int i = 0; i < 2; ++i) {
        const QRectF r(2 + i * 7, 3 + i * 6, 20, 16);
        p.setPen(pen(kInk, 1.2));
        p.setBrush(kPaper);
        p.drawRect(r);
        p.setBrush(kBlue);
        p.drawRect(QRectF(r.left(), r.top(), r.width(), 4));
    }
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kRed);
    p.drawEllipse(QPointF(23.5, 23.5), 7, 7);
    p.setPen(pen(Qt::white, 2));
    p.drawLine(QPointF(20.5, 20.5), QPointF(26.5, 26.5));
    p.drawLine(QPointF(26.5, 20.5), QPointF(20.5, 26.5));
}

void drawDatabase(QPainter& p) { cylinder(p, QRectF(6, 3, 20, 26), QColor(0x4f, 0x8f, 0xd1)); }

void drawLogo(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    QLinearGradient g(0, 0, 32, 32);
    g.setColorAt(0, QColor(0x3f, 0x86, 0xd8));
    g.setColorAt(1, QColor(0x1b, 0x46, 0x86));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
    p.setPen(pen(Qt::white, 3.2));
    p.drawLine(QPointF(8.5, 9), QPointF(16, 24));
    p.drawLine(QPointF(16, 24), QPointF(23.5, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(23.5, 9), 2.4, 2.4);
}

// Three product boxes, two below and one on top.
void drawBoxes(QPainter& p)
{
    p.setPen(QPen(QColor(0x60, 0x40, 0x10), 1));
    const QColor colours[] = {QColor(0xE8, 0xB0, 0x60), QColor(0xD0, 0x90, 0x40), QColor(0xF0, 0xC8, 0x80)};
    // Paired with colours by index, so both arrays and the loop's count must stay the same length.
    const QRectF boxes[] = {QRectF(2, 16, 13, 13), QRectF(16, 16, 13, 13), QRectF(9, 3, 13, 13)};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(boxes[i]);
        p.drawLine(QPointF(boxes[i].left() + 3, boxes[i].top() + 4), QPointF(boxes[i].right() - 3, boxes[i].top() + 4));
    }
}

// A letter drawn on the 32-unit grid, centred in the square.
void letter(QPainter& p, const QString& text, qreal px, const QColor& colour)
{
    // The pixel size counts in grid units because the painter is scaled: 24 comes out as 48 pixels
    // at size 64. It is rounded since setPixelSize takes an int.
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(qRound(px));
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
}

void drawPhone(QPainter& p) { letter(p, QString(QChar(0x260E)), 26, QColor(0x80, 0x10, 0x10)); }

// The hint picture: an "i" on a yellow disc.
void drawHint(QPainter& p)
{
    const QColor blue(0x10, 0x30, 0x80);
    p.setPen(QPen(blue, 1.6));
    p.setBrush(QColor(0xff, 0xe8, 0x60));
    p.drawEllipse(QRectF(1, 1, 30, 30));
    letter(p, QStringLiteral("i"), 24, blue);
}

// The find picture: a magnifying glass.
void drawFind(QPainter& p)
{
    p.setPen(QPen(QColor(0x20, 0x20, 0x60), 3));
    p.setBrush(QColor(0xc8, 0xe0, 0xff));
    p.drawEllipse(QRectF(4, 4, 16, 16));
    p.setPen(QPen(QColor(0x60, 0x30, 0x10), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.5, 18.5), QPointF(28, 28));
}

// The pictures of two window buttons, drawn on a 20 × 20 grid (the size the
// buttons show them at).
void twentyGrid(QPainter& p)
{
    // Replaces the scale of size / 32 that glyphImage has set, rather than adding to it. At size
    // 40 the factor becomes 2; combined with the old 1.25 it would be 2.5 and the picture would
    // run off the image.
    const qreal scale = p.device()->width() / 20.0;
    p.setTransform(QTransform::fromScale(scale, scale));
}

// The printer of a print button: the sheet going in, the body, the printed
// page coming out; sharp edges.
void drawPrinter(QPainter& p)
{
    twentyGrid(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(5, 2, 10, 6);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawRect(2, 8, 16, 7);
    p.setBrush(Qt::white);
    p.drawRect(5, 13, 10, 5);
}

// A closed padlock: the shackle over the body.
void drawPadlock(QPainter& p)
{
    twentyGrid(p);
    p.setPen(QPen(QColor(0x60, 0x50, 0x10), 2));
    p.setBrush(Qt::NoBrush);
    // The upper half of the ellipse ends at y 8, where two straight legs take over down to 10; the
    // body starts at 9.5 and hides their ends.
    p.drawArc(QRectF(5, 2, 10, 12), 0, 180 * 16);
    p.drawLine(QPointF(5, 8), QPointF(5, 10));
    p.drawLine(QPointF(15, 8), QPointF(15, 10));
    p.setPen(QPen(QColor(0x60, 0x50, 0x10), 1));
    p.setBrush(QColor(0xE0, 0xB0, 0x30));
    p.drawRect(QRectF(3, 9.5, 14, 9));
}

// The record strip's move arrows: a black triangle pointing left or right,
// with a bar before the first record and after the last.
void drawMoveArrow(QPainter& p, bool left, bool bar)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath tri;
    if (left) {
        tri.moveTo(22, 6);
        tri.lineTo(8, 16);
        tri.lineTo(22, 26);
    } else {
        tri.moveTo(10, 6);
        tri.lineTo(24, 16);
        tri.lineTo(10, 26);
    }
    tri.closeSubpath();
    p.drawPath(tri);
    // The bar overlaps the tip by 2 units: it spans 6 to 10 against a tip at 8, or 22 to 26
    // against a tip at 24.
    if (bar)
        p.drawRect(left ? 6 : 22, 6, 4, 20);
}
void drawFirst(QPainter& p) { drawMoveArrow(p, true, true); }
void drawPrevious(QPainter& p) { drawMoveArrow(p, true, false); }
void drawNext(QPainter& p) { drawMoveArrow(p, false, false); }
void drawLast(QPainter& p) { drawMoveArrow(p, false, true); }

// Ties a name to a plain function pointer, so a drawing that needs arguments gets a wrapper such
// as drawFirst.
struct Entry {
    const char* name;
    Draw draw;
};
// Searched from the top for an exact, case-sensitive match, and the first hit wins, so a name
// should occur once. A new drawing can be asked for only when it has a row here.
const Entry kGlyphs[] = {
    {"calculator", drawCalculator}, {"truck", drawTruck},         {"help", drawHelp},
    {"reports", drawReports},       {"backup", drawBackup},       {"receivables", drawReceivables},
    {"folder", drawFolder},         {"databases", drawDatabases}, {"web", drawWeb},
    {"mail", drawMail},             {"print", drawPrint},         {"tips", drawTips},
    {"exit", drawExit},             {"customers", drawCustomers}, {"suppliers", drawSuppliers},
    {"employees", drawEmployees},   {"inventory", drawInventory}, {"schedule", drawSchedule},
    {"payroll", drawPayroll},       {"payables", drawPayables},   {"ledger", drawLedger},
    {"closeall", drawCloseAll},     {"database", drawDatabase},   {"logo", drawLogo},
    {"boxes", drawBoxes},           {"phone", drawPhone},         {"hint", drawHint},
    {"find", drawFind},             {"printer", drawPrinter},     {"padlock", drawPadlock},
    {"first", drawFirst},           {"previous", drawPrevious},   {"next", drawNext},
    {"last", drawLast},
};

} // namespace

// Gives a square image with sides of size pixels. The size should be positive, as zero makes a
// null image with nothing to paint on.
QImage glyphImage(const QString& name, int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and an unknown name leaves just this fill.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    for (const Entry& e : kGlyphs)
        if (name == QLatin1String(e.name)) {
            e.draw(p);
            break;
        }
    return img;
}

QPixmap glyph(const QString& name, int size)
{
    // Drawn once a run for each name and size (the pictures never change),
    // not again by every window that shows one.
    const QString key = QStringLiteral("vh-glyph/%1/%2").arg(name).arg(size);
    QPixmap drawn;
    // The cache may drop entries when it is full; a miss then just draws the picture again. Name
    // and size both sit in the key, so "truck" at 16 and at 32 are kept apart.
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap::fromImage(glyphImage(name, size));
        QPixmapCache::insert(key, drawn);
    }
    return drawn;
}

// The icon holds a single pixmap, so asking it for a larger size does not bring a sharper picture.
QIcon icon(const QString& name, int size)
{
    // One size only: the size the icon is shown at.
    return QIcon(glyph(name, size));
}

namespace {

// Where a caption starts. In a plate 30 high the glyph is 24 wide from x 4 and ends at 28, so the
// caption at 33 leaves 5 pixels.
int captionLeft(QSize size) { return size.height() + 3; }

// Text that is part of a picture, from x on, centred in its height.
void pictureText(QImage& img, const QString& text, const QFont& font, const QColor& colour, int x)
{
    // A second painter on the same image, so callers have to end theirs first: an image takes one
    // active painter at a time. The text area stops 2 pixels before the right edge.
    QPainter p(&img);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(x, 0, img.width() - x - 2, img.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
}

} // namespace

QImage sideBarImage(const QString& glyphName, const QString& caption, QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 pixel outline on pixel centres and keeps it inside the
    // image: at width 120 it runs from 0.5 to 119.5.
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xee, 0xf1, 0xf5));
    g.setColorAt(1, QColor(0xc9, 0xd0, 0xd9));
    p.setPen(QPen(QColor(0x6c, 0x74, 0x80), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    // 3 pixels stay free above and below the glyph, so the height has to be more than 6.
    const int gs = size.height() - 6;
    p.drawImage(4, 3, glyphImage(glyphName, gs));
    p.end();
    QFont font = QGuiApplication::font();
    font.setBold(true);
    font.setPixelSize(11);
    pictureText(img, caption, font, kInk, captionLeft(size));
    return img;
}

QImage logoImage(const QString& name, QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Here the glyph is 2 pixels larger than in sideBarImage at the same height, which is why the
    // caption moves 2 further right: at height 30 the glyph ends at 30 and the text starts at 35.
    const int gs = size.height() - 4;
    p.drawImage(4, 2, glyphImage(QStringLiteral("logo"), gs));
    p.end();
    QFont font = QGuiApplication::font();
    font.setBold(true);
    font.setItalic(true);
    font.setPixelSize(15);
    pictureText(img, name, font, QColor(0x1b, 0x46, 0x86), captionLeft(size) + 2);
    return img;
}

} // namespace vh::icons

#include "common/report/ReportLayout.h"

#include "common/text/Currency.h"
#include "common/text/Text.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <vector>

namespace vh::report {

Control label(const QString& name, int left, int top, int width, int height, const QString& caption)
{
    Control c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.caption = caption;
    return c;
}

Control textBox(const QString& name, int left, int top, int width, int height, const QString& field,
                const QString& format)
{
    Control c = label(name, left, top, width, height, QString());
    c.kind = ControlKind::TextBox;
    c.dataField = field;
    c.format = format;
    return c;
}

Control sumFunction(const QString& name, int left, int top, int width, int height, const QString& field,
                    const QString& format)
{
    Control c = textBox(name, left, top, width, height, field, format);
    c.kind = ControlKind::Function;
    return c;
}

Control line(const QString& name, int left, int top, int width, int height)
{
    Control c = label(name, left, top, width, height, QString());
    c.kind = ControlKind::Line;
    return c;
}

Control shape(const QString& name, int left, int top, int width, int height)
{
    Control c = label(name, left, top, width, height, QString());
    c.kind = ControlKind::Shape;
    return c;
}

namespace {

constexpr int kEnd = std::numeric_limits<int>::max();

// Where a text box or function reads its value.
enum class Source { None, Rows, Children };

enum class OpKind { Box, Line, Text };

// One thing a section draws, ready to be placed: precomputed once per run so
// that printing a section for a row costs only the placing itself.
struct Op {
    OpKind kind = OpKind::Text;
    const Control* control = nullptr;
    int top = 0;    // within the section
    int height = 0;
    // Text, grounds and borders of text controls move as a whole when a
    // section is split; shapes and lines are cut at the break.
    bool atomic = false;

    // Text
    print::TextStyle style;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;     // a box at least two lines high wraps its words
    QString text;          // a label's caption with "%d"/"%D" filled in
    bool hasPage = false;  // "%p" in the caption
    bool hasPages = false; // "%P" in the caption
    Source source = Source::None;
    int field = -1;
    int function = -1;     // index of the sum a function prints

    // Box and line
    QColor fill;
    QColor border;
};

struct PreparedSection {
    const Section* section = nullptr;
    std::vector<Op> ops; // in drawing order: grounds and shapes, then lines, then texts and borders
    int height = 0;
    int contentBottom = 0; // the lowest point anything in the section reaches
    bool isEmpty() const { return ops.empty(); }
};

// The running sum of a function: exact money while every value is money.
struct Sum {
    Source source = Source::None;
    int field = -1;
    QString format;
    Currency money;
    double number = 0;
    bool anyNumber = false;
    bool anyMoney = false;

    void add(const QVariant& v)
    {
        if (v.isNull() || !v.isValid())
            return;
        if (v.metaType() == QMetaType::fromType<Currency>()) {
            money += v.value<Currency>();
            anyMoney = true;
            return;
        }
        switch (v.metaType().id()) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::Float: case QMetaType::Bool:
            number += v.toDouble();
            anyNumber = true;
            return;
        default:
            if (auto c = text::toCurrency(v)) {
                money += *c;
                anyMoney = true;
            }
        }
    }
    QVariant result() const
    {
        if (anyNumber)
            return number + money.toDouble();
        return QVariant::fromValue(money);
    }
};

// A text run whose text is known only after the first pass.
struct Pending {
    int page = 0;
    std::size_t item = 0;
    QString text;     // "%P" still in it
    int function = -1;
};

Qt::Alignment toQt(Align a)
{
    switch (a) {
    case Align::Center: return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right: return Qt::AlignRight | Qt::AlignTop;
    case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// The height of one line of text in the font, in twips (a line is about
// 1.15 times the point size).
int lineHeight(const FontSpec& f) { return int(f.pointSize * print::kTwipsPerPoint * 1.15 + 0.5); }

QString reportName(const ReportDesign& d) { return d.title.isEmpty() ? d.name : d.title; }

// Which rows a text box or function of this section reads.
Source sourceOf(const ReportDesign& d, const Section& s, const Control& c)
{
    if (!d.isGrouped())
        return Source::Rows;
    if (!c.dataMember.isEmpty())
        return c.dataMember.compare(d.childMember, Qt::CaseInsensitive) == 0 ? Source::Children : Source::Rows;
    return &s == &d.detail ? Source::Children : Source::Rows;
}

int indexOf(const QStringList& names, const QString& field)
{
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

class Layout {
public:
    Layout(const ReportDesign& d, ReportRows& rows, print::Document& out, const QDate& runDate)
        : m_d(d), m_rows(rows), m_out(out), m_runDate(runDate), m_start(reportClockMs())
    {
    }

    QString prepare();
    bool run(); // false when cancelled

private:
    PreparedSection prepareSection(const Section& s, const QStringList& rowFields, const QStringList& childFields,
                                   QString* error);
    void newPage(bool withHeader);
    void closePage();
    void place(const PreparedSection& s);
    void emitPart(const PreparedSection& s, int from, int to, int y);
    void emitOp(const Op& op, int from, int to, int y);
    void addToSums(Source source, ReportRows* rows);

    bool pageHasBody() const { return m_y > m_bodyTop; }

    const ReportDesign& m_d;
    ReportRows& m_rows;
    ReportRows* m_children = nullptr;
    print::Document& m_out;
    QDate m_runDate;
    // Processing time: the start, and the last whole second reported.
    qint64 m_start = 0;
    int m_secondsReported = 0;
    bool m_cancelled = false;
    bool keepGoing();

    PreparedSection m_reportHeader, m_pageHeader, m_groupHeader, m_detail, m_groupFooter, m_pageFooter,
        m_reportFooter;
    std::vector<Sum> m_sums;
    std::vector<Pending> m_pending;

    print::Page* m_page = nullptr;
    int m_pageNo = 0;
    int m_y = 0;          // where the next section goes, from the paper's top
    int m_bodyTop = 0;    // below the page header
    int m_footerTop = 0;  // where the page footer starts
    bool m_breakPending = false;
};

PreparedSection Layout::prepareSection(const Section& s, const QStringList& rowFields,
                                       const QStringList& childFields, QString* error)
{
    PreparedSection p;
    p.section = &s;
    p.height = std::max(0, s.height);
    std::vector<Op> grounds, lines, texts;
    const QString shortDate = text::format(m_runDate, QStringLiteral("M/d/yyyy"));
    const QString longDate = text::format(m_runDate, QStringLiteral("Long Date"));
    for (const Control& c : s.controls) {
        Op op;
        op.control = &c;
        op.top = c.top;
        op.height = std::max(0, c.height);
        if (c.kind == ControlKind::Line) {
            op.kind = OpKind::Line;
            op.border = c.borderColor.isValid() ? c.borderColor : c.foreColor;
            lines.push_back(op);
            continue;
        }
        if (c.kind == ControlKind::Shape) {
            op.kind = OpKind::Box;
            op.fill = c.backColor;
            op.border = c.borderColor.isValid() ? c.borderColor : QColor(Qt::black);
            grounds.push_back(op);
            continue;
        }
        // Labels, text boxes and functions.
        op.atomic = true;
        if (c.backColor.isValid()) {
            Op g = op;
            g.kind = OpKind::Box;
            g.fill = c.backColor;
            grounds.push_back(g);
        }
        op.kind = OpKind::Text;
        const FontSpec& f = c.hasFont ? c.font : m_d.font;
        op.style.fontName = f.family;
        op.style.pointSize = f.pointSize;
        op.style.bold = f.bold;
        op.style.italic = f.italic;
        op.style.color = c.foreColor.isValid() ? c.foreColor : QColor(Qt::black);
        op.align = toQt(c.align);
        op.wrap = op.height >= 2 * lineHeight(f);
        if (c.kind == ControlKind::Label) {
            op.text = c.caption;
            op.text.replace(QLatin1String("%d"), shortDate).replace(QLatin1String("%D"), longDate);
            op.hasPage = op.text.contains(QLatin1String("%p"));
            op.hasPages = op.text.contains(QLatin1String("%P"));
        } else {
            op.source = sourceOf(m_d, s, c);
            const QStringList& names = op.source == Source::Children ? childFields : rowFields;
            op.field = indexOf(names, c.dataField);
            if (op.field < 0 && error && error->isEmpty()) {
                *error = QStringLiteral("The report \"%1\" cannot be shown: its rows have no field \"%2\" (%3 in %4).")
                             .arg(reportName(m_d), c.dataField, c.name, s.name);
            }
            if (c.kind == ControlKind::Function) {
                Sum sum;
                sum.source = op.source;
                sum.field = op.field;
                sum.format = c.format;
                op.function = int(m_sums.size());
                m_sums.push_back(sum);
            } else if (&s == &m_d.reportHeader || &s == &m_d.reportFooter || &s == &m_d.pageHeader ||
                       &s == &m_d.pageFooter) {
                op.source = Source::None; // no current row there: prints blank
            }
        }
        texts.push_back(op);
        if (c.borderColor.isValid()) {
            Op b = op;
            b.kind = OpKind::Box;
            b.fill = QColor();
            b.border = c.borderColor;
            texts.push_back(b);
        }
    }
    for (const auto* list : {&grounds, &lines, &texts})
        for (const Op& op : *list)
            p.contentBottom = std::max(p.contentBottom, op.top + op.height);
    p.ops.reserve(grounds.size() + lines.size() + texts.size());
    p.ops.insert(p.ops.end(), grounds.begin(), grounds.end());
    p.ops.insert(p.ops.end(), lines.begin(), lines.end());
    p.ops.insert(p.ops.end(), texts.begin(), texts.end());
    return p;
}

QString Layout::prepare()
{
    const QStringList rowFields = m_rows.fieldNames();
    QStringList childFields;
    QString error;
    if (m_d.isGrouped()) {
        childFields = m_rows.childFieldNames(m_d.childMember);
        if (childFields.isEmpty())
            error = QStringLiteral("The report \"%1\" cannot be shown: its rows carry no child rows \"%2\".")
                        .arg(reportName(m_d), m_d.childMember);
    }
    m_reportHeader = prepareSection(m_d.reportHeader, rowFields, childFields, &error);
    m_pageHeader = prepareSection(m_d.pageHeader, rowFields, childFields, &error);
    if (m_d.isGrouped())
        m_groupHeader = prepareSection(m_d.groupHeader, rowFields, childFields, &error);
    m_detail = prepareSection(m_d.detail, rowFields, childFields, &error);
    if (m_d.isGrouped())
        m_groupFooter = prepareSection(m_d.groupFooter, rowFields, childFields, &error);
    m_pageFooter = prepareSection(m_d.pageFooter, rowFields, childFields, &error);
    m_reportFooter = prepareSection(m_d.reportFooter, rowFields, childFields, &error);
    if (error.isEmpty() && m_pageHeader.height + m_pageFooter.height >= m_d.bodyHeight())
        error = QStringLiteral("The report \"%1\" cannot be shown: its page header and page footer leave no room "
                               "on the page.")
                    .arg(reportName(m_d));
    return error;
}

void Layout::newPage(bool withHeader)
{
    closePage();
    print::Page page;
    page.paperSize = QSize(m_d.paperWidth, m_d.paperHeight);
    m_out.pages.append(page);
    m_page = &m_out.pages.last();
    ++m_pageNo;
    m_y = m_d.topMargin;
    m_footerTop = m_d.paperHeight - m_d.bottomMargin - m_pageFooter.height;
    if (withHeader) {
        emitPart(m_pageHeader, 0, kEnd, m_y);
        m_y += m_pageHeader.height;
    }
    m_bodyTop = m_y;
}

void Layout::closePage()
{
    if (!m_page)
        return;
    emitPart(m_pageFooter, 0, kEnd, m_footerTop);
    m_page = nullptr;
}

// Places one printing of a section at the current position: on this page when
// it fits; else on the next page when it is kept together (or nothing of it
// would fit here), else split at the page end, with no text cut in two.
void Layout::place(const PreparedSection& s)
{
    if (m_breakPending) {
        // A page break after the previous section: an empty section does not
        // start a page of its own.
        if (s.isEmpty())
            return;
        m_breakPending = false;
        newPage(true);
    }
    const int h = s.height;
    if (m_y + h > m_footerTop && pageHasBody() && s.section->keepTogether)
        newPage(true);
    // What the section draws may end above its height: then it fits as long
    // as its drawing does, and the page is full after it.
    if (m_y + h > m_footerTop && m_y + s.contentBottom <= m_footerTop) {
        emitPart(s, 0, kEnd, m_y);
        m_y = m_footerTop;
        if (s.section->pageBreakAfter)
            m_breakPending = true;
        return;
    }
    int from = 0;
    while (h - from > m_footerTop - m_y) {
        const int room = std::max(0, m_footerTop - m_y);
        int b = from + room;
        // Move the break up above every text it would cut.
        for (bool moved = true; moved;) {
            moved = false;
            for (const Op& op : s.ops)
                if (op.atomic && op.top >= from && op.top < b && op.top + op.height > b) {
                    b = op.top;
                    moved = true;
                }
        }
        if (b <= from) {
            if (pageHasBody()) {
                newPage(true);
                continue;
            }
            // Nothing fits on an empty page: cut where the page ends.
            b = from + std::max(1, room);
        }
        emitPart(s, from, b, m_y - from);
        newPage(true);
        from = b;
    }
    emitPart(s, from, kEnd, m_y - from);
    m_y += h - from;
    if (s.section->pageBreakAfter)
        m_breakPending = true;
}

// Draws the part [from, to) of a section whose top lies at y (from the paper's top).
void Layout::emitPart(const PreparedSection& s, int from, int to, int y)
{
    for (const Op& op : s.ops)
        emitOp(op, from, to, y);
}

void Layout::emitOp(const Op& op, int from, int to, int y)
{
    const Control& c = *op.control;
    const int x = m_d.leftMargin + c.left;
    if (op.atomic) {
        if (op.top < from || op.top >= to)
            return;
    } else {
        // Shapes and lines: the piece inside [from, to).
        const int top = std::max(op.top, from);
        const int bottom = std::min(op.top + op.height, to == kEnd ? kEnd : to);
        if (op.height == 0 ? (op.top < from || op.top >= to) : bottom <= top)
            return;
        if (op.kind == OpKind::Line) {
            print::LineItem l;
            l.from = QPoint(x, y + top);
            l.to = QPoint(x + c.width, y + (op.height == 0 ? top : bottom));
            l.color = op.border;
            m_page->addLine(l);
        } else {
            print::BoxItem b;
            b.rect = QRect(x, y + top, c.width, bottom - top);
            b.fill = op.fill;
            b.border = op.border;
            m_page->addBox(b);
        }
        return;
    }
    const QRect rect(x, y + op.top, c.width, op.height);
    if (op.kind == OpKind::Box) {
        print::BoxItem b;
        b.rect = rect;
        b.fill = op.fill;
        b.border = op.border;
        m_page->addBox(b);
        return;
    }
    QString text;
    Pending pending;
    bool later = false;
    if (op.function >= 0) {
        pending.function = op.function;
        later = true;
    } else if (op.field >= 0) {
        ReportRows* rows = op.source == Source::Children ? m_children : op.source == Source::Rows ? &m_rows : nullptr;
        if (rows)
            text = text::format(rows->value(op.field), c.format);
    } else {
        text = op.text;
        if (op.hasPage)
            text.replace(QLatin1String("%p"), QString::number(m_pageNo));
        if (op.hasPages) {
            pending.text = text;
            later = true;
        }
    }
    if (text.isEmpty() && !later)
        return;
    print::TextRun run;
    run.rect = rect;
    run.text = text;
    run.style = op.style;
    run.align = op.align;
    run.wordWrap = op.wrap;
    run.clip = true;
    if (later) {
        pending.page = m_pageNo - 1;
        pending.item = m_page->items.size();
        m_pending.push_back(pending);
    }
    m_page->addText(run);
}

void Layout::addToSums(Source source, ReportRows* rows)
{
    for (Sum& s : m_sums)
        if (s.source == source && s.field >= 0)
            s.add(rows->value(s.field));
}

// Raises processingTimeout for every whole second passed since the last call;
// false once the handler has cancelled.
bool Layout::keepGoing()
{
    if (m_cancelled)
        return false;
    const auto& handler = m_d.events.processingTimeout;
    if (!handler)
        return true;
    const qint64 elapsed = (reportClockMs() - m_start) / 1000;
    while (m_secondsReported < elapsed && !m_cancelled) {
        ++m_secondsReported;
        bool cancel = false;
        handler(m_secondsReported, cancel);
        m_cancelled = cancel;
    }
    return !m_cancelled;
}

bool Layout::run()
{
    // First pass: every section on its page.
    newPage(false);
    place(m_reportHeader);
    // The first page's header follows the report header.
    emitPart(m_pageHeader, 0, kEnd, m_y);
    m_y += m_pageHeader.height;
    m_bodyTop = m_y;

    if (m_d.isGrouped()) {
        while (keepGoing() && m_rows.next()) {
            m_children = nullptr;
            addToSums(Source::Rows, &m_rows);
            place(m_groupHeader);
            m_children = m_rows.children(m_d.childMember);
            if (m_children) {
                while (keepGoing() && m_children->next()) {
                    addToSums(Source::Children, m_children);
                    place(m_detail);
                }
            }
            m_children = nullptr;
            place(m_groupFooter);
        }
    } else {
        while (keepGoing() && m_rows.next()) {
            addToSums(Source::Rows, &m_rows);
            place(m_detail);
        }
    }
    if (!keepGoing())
        return false;
    place(m_reportFooter);
    closePage();

    // Second pass: the page count and the sums.
    const QString pages = QString::number(m_pageNo);
    std::vector<QString> sums(m_sums.size());
    for (const Pending& p : m_pending) {
        auto& run = std::get<print::TextRun>(m_out.pages[p.page].items[p.item]);
        if (p.function >= 0) {
            if (sums[p.function].isNull())
                sums[p.function] = text::format(m_sums[p.function].result(), m_sums[p.function].format);
            run.text = sums[p.function];
        } else {
            run.text = QString(p.text).replace(QLatin1String("%P"), pages);
        }
    }
    return true;
}

} // namespace

QString missingFieldError(const ReportDesign& design, const ReportRows& rows)
{
    print::Document scratch;
    Layout l(design, const_cast<ReportRows&>(rows), scratch, QDate::currentDate());
    return l.prepare();
}

bool layoutReport(const ReportDesign& design, ReportRows& rows, print::Document& out, QString* error,
                  const QDate& runDate)
{
    out.pages.clear();
    out.title = design.title;
    Layout l(design, rows, out, runDate);
    const QString problem = l.prepare();
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    const bool done = l.run();
    if (error)
        error->clear();
    if (!done)
        out.pages.clear();
    return done;
}

namespace {
std::function<qint64()>& clockHook()
{
    static std::function<qint64()> hook;
    return hook;
}
} // namespace

void setReportClock(std::function<qint64()> clock) { clockHook() = std::move(clock); }

qint64 reportClockMs()
{
    if (const auto& hook = clockHook())
        return hook();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace vh::report

/*
 * Reads printed pages back as text and records report previews as they open. watchPreviews
 * installs a modal hook that fills ShownReports and closes the preview.
 */
#include "support/Previews.h"

#include "common/report/ReportPreview.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QtTest>

namespace vh::test {

QStringList cells(const print::Page& page)
{
    QStringList out;
    int top = -1;
    // Sorting puts runs of one top next to each other, so a changed top is enough to start a new
    // line.
    for (const print::TextRun& r : page.sortedRuns()) {
        if (r.rect.top() != top)
            out << QString();
        else
            out.last() += QLatin1Char('|');
        out.last() += r.text;
        top = r.rect.top();
    }
    return out;
}

int handlesOn(const QString& path)
{
    // The links in /proc/self/fd name the resolved file, so the path is resolved before comparing.
    const QString target = QFileInfo(path).canonicalFilePath();
    QDir fds(QStringLiteral("/proc/self/fd"));
    int n = 0;
    for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == target)
            ++n;
    return n;
}

void watchPreviews(ShownReports& shown, const QString& dbPath)
{
    // The hook keeps a reference to shown, which must outlive it; dbPath is copied.
    Forms::setModalHook([&shown, dbPath](Form* f) {
        auto* p = qobject_cast<report::ReportPreview*>(f);
        QVERIFY(p);
        ++shown.previews;
        shown.doc = p->document();
        shown.title = p->windowTitle();
        shown.name = f->formName();
        // Counted before the click, while the preview is still open.
        shown.handles = handlesOn(dbPath);
        p->cmdClose->click();
    });
}

} // namespace vh::test

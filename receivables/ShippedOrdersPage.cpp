/*
 * Turns rows of text into an HTML table and writes the page to a file. The caller builds the page
 * first, then passes it on with a path, for which shippedOrdersPagePath gives a fixed name in the
 * program folder.
 */
#include "receivables/ShippedOrdersPage.h"

#include "common/forms/ProgramFolder.h"

#include <QDir>
#include <QSaveFile>

namespace vh::receivables {

namespace {
QString escaped(const QString& text)
{
    // toHtmlEscaped leaves the apostrophe alone, so it is replaced afterwards. Done first, the &
    // of &#39; would itself be escaped.
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}
} // namespace

QString shippedOrdersPage(const QList<QStringList>& rows)
{
    const QString crlf = QStringLiteral("\r\n");
    QString page;
    page += QStringLiteral("<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\"></HEAD><BODY>") + crlf;
    page += QStringLiteral("<TABLE BORDER=1 BGCOLOR=#C0C0C0 CELLPADDING=5>") + crlf;
    for (int r = 0; r < rows.size(); ++r) {
        // The first row holds the headings; with no rows the table is written empty.
        const QString cell = r == 0 ? QStringLiteral("TH") : QStringLiteral("TD");
        page += QStringLiteral("<TR>") + crlf;
        // Both values go into one arg call, so a %1 inside a cell's text stays as it is.
        for (const QString& text : rows[r])
            page += QStringLiteral("  <%1>%2</%1>").arg(cell, escaped(text)) + crlf;
        page += QStringLiteral("</TR>") + crlf;
    }
    page += QStringLiteral("</TABLE>") + crlf;
    page += QStringLiteral("</BODY></HTML>") + crlf;
    return page;
}

QString shippedOrdersPagePath()
{
    return QDir(programFolder()).filePath(QStringLiteral("temp.htm"));
}

bool writeShippedOrdersPage(const QString& path, const QString& page, QString* error)
{
    QSaveFile file(path);
    const QByteArray bytes = page.toUtf8();
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier page
    // intact.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("The web page %1 could not be written: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace vh::receivables

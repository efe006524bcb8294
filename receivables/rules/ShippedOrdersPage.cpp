#include "receivables/rules/ShippedOrdersPage.h"

#include "common/data/ProgramFolder.h"

#include <QDir>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace vh::receivables {

namespace {
QString escaped(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}
} // namespace

QString shippedOrdersPage(const QList<QStringList>& rows)
{
    const QString crlf = QStringLiteral("\r\n");
    QString page;
    page += QStringLiteral("<HTML><HEAD></HEAD><BODY>") + crlf;
    // The ground colour as the page has always named it; browsers read it as silver.
    page += QStringLiteral("<TABLE BORDER=1 BGCOLOR=#COCOCO CELLPADDING=5>") + crlf;
    for (int r = 0; r < rows.size(); ++r) {
        const QString cell = r == 0 ? QStringLiteral("TH") : QStringLiteral("TD");
        page += QStringLiteral("<TR>") + crlf;
        for (const QString& text : rows[r])
            page += QStringLiteral("  <%1>%2</%1>").arg(cell, escaped(text)) + crlf;
        page += QStringLiteral("</TR>") + crlf;
    }
    page += QStringLiteral("</BODY></HTML>") + crlf;
    return page;
}

QString shippedOrdersPagePath()
{
    return QDir(programFolder()).filePath(QStringLiteral("temp.htm"));
}

bool writeShippedOrdersPage(const QString& path, const QString& page, QString* error)
{
    const QString shown = QDir::toNativeSeparators(path);
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("The web page %1 could not be written: %2").arg(shown, why);
        return false;
    };
    namespace fs = std::filesystem;
    const fs::path target(path.toStdU16String());
    // Only the page itself is ever replaced: a link by the page's name (to the
    // working database, say) or a folder is somebody else's and stays as it is.
    std::error_code failed;
    const fs::file_type found = fs::symlink_status(target, failed).type();
    if (found == fs::file_type::symlink)
        return fail(QStringLiteral("that name is a link to another file, which was left as it is."));
    if (found != fs::file_type::not_found && found != fs::file_type::regular)
        return fail(QStringLiteral("that name is taken by something that is not a file, which was left as it is."));

    // The page is written whole under a new name of its own, then renamed over
    // the old page: a rename replaces the name itself, so even a link or a
    // second name of another file that turns up meanwhile is never written through.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    // UTF-8 behind its byte-order mark, which tells a browser how to read it:
    // no name or city is lost to a one-byte code page.
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + page.toUtf8();
    if (!temp.open() || temp.write(bytes) != bytes.size() || !temp.flush())
        return fail(temp.errorString());
    temp.close();
    fs::rename(fs::path(temp.fileName().toStdU16String()), target, failed);
    if (failed)
        return fail(QString::fromStdString(failed.message()));
    temp.setAutoRemove(false);
    return true;
}

} // namespace vh::receivables

#include "customers/InventoryCsv.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/text/Currency.h"
#include "common/text/Text.h"

#include <QSaveFile>

namespace vh::customers {
namespace {
const char* const kCrLf = "\r\n";

// Numbers in their plain form: no grouping, no currency sign, no trailing zeros.
QString plain(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) {
        const auto c = v.value<Currency>();
        const qint64 raw = c.raw();
        const qint64 whole = raw / 10000;
        qint64 frac = std::abs(raw % 10000);
        QString s = (raw < 0 && whole == 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
        if (frac) {
            QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
            while (f.endsWith(QLatin1Char('0')))
                f.chop(1);
            s += QLatin1Char('.') + f;
        }
        return s;
    }
    if (v.typeId() == QMetaType::Double)
        return text::generalNumber(v.toDouble());
    return v.toString();
}
} // namespace

QString csvField(const QString& value)
{
    if (!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString q = value;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool writeInventoryCsv(data::Connection& db, const QString& path, const QString& webSite, QString* reason)
{
    data::Recordset rs;
    if (!rs.open(db, QStringLiteral("SELECT ItemID, Item, Description, Quantity, Price, ItemID1 FROM TblProducts ORDER BY ItemID"),
                 {}, data::CursorMode::ForwardOnly)) {
        *reason = rs.lastError();
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = file.errorString();
        return false;
    }
    QString out = QStringLiteral("CVS Export- (") + webSite + QLatin1Char(')') + QLatin1String(kCrLf);
    for (const char* caption : {"ItemID", "Inventory Item", "Description", "Quantity", "Price", "ItemID1"})
        out += csvField(QString::fromLatin1(caption)) + QLatin1Char(',');
    out += QLatin1String(kCrLf);
    file.write(out.toUtf8());
    for (; !rs.eof(); rs.moveNext()) {
        if (!rs.hasCurrent())
            continue;
        QString line;
        for (int c = 0; c < rs.columnCount(); ++c)
            line += csvField(plain(rs.value(c))) + QLatin1Char(',');
        line += QLatin1String(kCrLf);
        file.write(line.toUtf8());
    }
    if (!rs.lastError().isEmpty()) {
        file.cancelWriting();
        *reason = rs.lastError();
        return false;
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace vh::customers

/*
 * Writes the products table as comma-separated UTF-8 text. writeInventoryCsv puts a title line,
 * the captions and one line per row into a single buffer, which it flushes to a QSaveFile in
 * pieces. appendValue picks the cheapest way to write each cell: straight from the stored value
 * where possible, else through plain() and a QString. The target is replaced only by the final
 * commit, so a failed read or write leaves an existing file as it was.
 */
#include "customers/InventoryCsv.h"

#include "common/data/Connection.h"
#include "common/data/Recordset.h"
#include "common/text/Currency.h"
#include "common/text/Text.h"

#include <QSaveFile>

#include <charconv>
#include <cmath>

namespace vh::customers {
namespace {
const char* const kCrLf = "\r\n";
constexpr qsizetype kFlushAt = 256 * 1024;

// Numbers in their plain form: no grouping, no currency sign, no trailing zeros.
QString plain(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) {
        const auto c = v.value<Currency>();
        const qint64 raw = c.raw();
        const qint64 whole = raw / 10000;
        // The remainder has the sign of raw, so it is made positive; -0.5 (raw -5000) has whole
        // part 0, which loses the minus, hence the sign added below.
        qint64 frac = std::abs(raw % 10000);
        QString s = (raw < 0 && whole == 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
        if (frac) {
            // Padding to four digits keeps the leading zeros: a remainder of 25 becomes "0025",
            // not "25".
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

void appendInteger(QByteArray& out, qint64 v)
{
    // Room enough for any qint64, which needs at most 20 characters with its sign; to_chars adds
    // no terminator, so the length is taken from the end pointer.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end - digits);
}

bool mustQuote(QByteArrayView text)
{
    for (char c : text)
        if (c == ',' || c == '"' || c == '\n' || c == '\r')
            return true;
    return false;
}

void appendField(QByteArray& out, QByteArrayView text)
{
    if (!mustQuote(text)) {
        out.append(text);
        return;
    }
    // Inner quotes are doubled: 5" pipe becomes "5"" pipe".
    out.append('"');
    for (char c : text) {
        if (c == '"')
            out.append('"');
        out.append(c);
    }
    out.append('"');
}

// Money as plain text: "-0.5", "12", "899.99".
void appendMoney(QByteArray& out, qint64 raw)
{
    const qint64 whole = raw / 10000;
    qint64 frac = std::abs(raw % 10000);
    if (raw < 0 && whole == 0)
        out.append('-');
    appendInteger(out, whole);
    if (frac) {
        char f[5] = {char('0' + frac / 1000), char('0' + frac / 100 % 10), char('0' + frac / 10 % 10),
                     char('0' + frac % 10), 0};
        int n = 4;
        // Stops before n reaches 0, because a nonzero frac has a nonzero digit. Raw 8999900 gives
        // frac 9900, n = 2 and "899.99".
        while (f[n - 1] == '0')
            --n;
        out.append('.');
        out.append(f, n);
    }
}

// One value of the current row, written straight from the stored cell where its
// plain form is the stored text or a whole number; other values go the general way.
void appendValue(QByteArray& out, const data::Recordset& rs, int row, int col)
{
    const data::StoredCell cell = rs.storedAt(row, col);
    const data::ColumnKind kind = rs.columnKind(col);
    using data::ColumnKind;
    // A return means the cell is written; a break sends it to the general conversion at the end.
    switch (cell.type) {
    case data::StoredCell::Null:
        return;
    case data::StoredCell::Text:
        if (kind == ColumnKind::Text || kind == ColumnKind::Unknown) {
            appendField(out, cell.view());
            return;
        }
        break;
    case data::StoredCell::Integer:
        // The stored integer counts 1/10000 units here, so 125000 is written as 12.5.
        if (kind == ColumnKind::Currency) {
            appendMoney(out, cell.integer);
            return;
        }
        if (kind == ColumnKind::Long || kind == ColumnKind::AutoNumber || kind == ColumnKind::Unknown
            || kind == ColumnKind::Text || kind == ColumnKind::Double) {
            appendInteger(out, cell.integer);
            return;
        }
        break;
    case data::StoredCell::Real:
        // The limit keeps the cast within qint64 and below 2^53, where doubles hold whole numbers
        // exactly; NaN and infinity fail the test too.
        if (kind == ColumnKind::Double && std::fabs(cell.real) < 1e15 && cell.real == std::trunc(cell.real)) {
            appendInteger(out, qint64(cell.real));
            return;
        }
        break;
    default:
        break;
    }
    appendField(out, plain(rs.valueAt(row, col)).toUtf8());
}
} // namespace

// The same quoting rule as appendField, for a QString.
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
    // Opened before the file, so a refused query never touches the disk.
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
    // One buffer for the whole file, written out in large pieces.
    QByteArray out;
    // The size is checked only after a whole row, so the buffer may pass the limit; the extra room
    // avoids most regrowth.
    out.reserve(kFlushAt + 4096);
    auto flush = [&] {
        // A short write counts as failure, as does the -1 of an error.
        const bool ok = file.write(out) == out.size();
        out.clear();
        return ok;
    };
    out.append((QStringLiteral("CVS Export- (") + webSite + QLatin1Char(')')).toUtf8());
    out.append(kCrLf);
    // Same order as the SELECT columns. Captions and values alike are followed by a comma, so
    // these lines match in field count.
    for (const char* caption : {"ItemID", "Inventory Item", "Description", "Quantity", "Price", "ItemID1"}) {
        appendField(out, caption);
        out.append(',');
    }
    out.append(kCrLf);
    bool written = true;
    const int columns = rs.columnCount();
    for (; written && !rs.eof(); rs.moveNext()) {
        // The loop header still runs moveNext after this continue.
        if (!rs.hasCurrent())
            continue;
        const int row = rs.currentIndex();
        for (int c = 0; c < columns; ++c) {
            appendValue(out, rs, row, c);
            out.append(',');
        }
        out.append(kCrLf);
        if (out.size() >= kFlushAt)
            written = flush();
    }
    // Writes the rest, unless an earlier flush has failed.
    written = written && flush();
    // A read error may also end the loop, so it is checked before commit; a write error is
    // reported first.
    if (!rs.lastError().isEmpty() || !written) {
        *reason = !written ? file.errorString() : rs.lastError();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace vh::customers

#include "customers/rules/InventoryCsv.h"

#include "common/data/Connection.h"
#include "common/data/RowReader.h"
#include "common/text/Currency.h"
#include "common/text/Text.h"

#include <QSaveFile>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace vh::customers {
namespace {
const char* const kCrLf = "\r\n";
constexpr qsizetype kFlushAt = 256 * 1024;

// Numbers in their plain form: no grouping, no currency sign, no trailing zeros.
QString plain(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>())
        return text::plainAmount(v.value<Currency>());
    if (v.typeId() == QMetaType::Double)
        return text::generalNumber(v.toDouble());
    return v.toString();
}

// The file's text on its way out: a plain byte string, whose memory is kept from
// one piece of the file to the next.
using Buffer = std::string;

void appendInteger(Buffer& out, qint64 v)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, size_t(end - digits));
}

bool mustQuote(std::string_view text)
{
    for (char c : text)
        if (c == ',' || c == '"' || c == '\n' || c == '\r')
            return true;
    return false;
}

void appendField(Buffer& out, std::string_view text)
{
    if (!mustQuote(text)) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

// A whole number of ten-thousandths as plain text: "-0.5", "12", "899.99".
void appendTenThousandths(Buffer& out, qint64 raw)
{
    char digits[text::kPlainAmountRoom];
    out.append(digits, size_t(text::writePlainAmount(raw, digits)));
}

// A real number of at most four decimal places below 10^11 is written as those
// places: its general form (15 significant digits, no exponent in that range)
// is the same text.
bool appendShortReal(Buffer& out, double v)
{
    if (!(std::fabs(v) < 1e11))
        return false;
    const double scaled = v * 10000;
    if (scaled != std::trunc(scaled))
        return false;
    appendTenThousandths(out, qint64(scaled));
    return true;
}

// One value of the current row, written straight from the stored cell where its
// plain form is the stored text or a whole number; other values go the general way.
void appendValue(Buffer& out, const data::RowReader& rows, int col)
{
    const data::StoredCell cell = rows.stored(col);
    const data::ColumnKind kind = rows.columnKind(col);
    using data::ColumnKind;
    switch (cell.type) {
    case data::StoredCell::Null:
        return;
    case data::StoredCell::Text:
        if (kind == ColumnKind::Text || kind == ColumnKind::Unknown) {
            appendField(out, std::string_view(cell.bytes, size_t(cell.size)));
            return;
        }
        break;
    case data::StoredCell::Integer:
        if (kind == ColumnKind::Currency) {
            appendTenThousandths(out, cell.integer);
            return;
        }
        if (kind == ColumnKind::Long || kind == ColumnKind::AutoNumber || kind == ColumnKind::Unknown
            || kind == ColumnKind::Text || kind == ColumnKind::Double) {
            appendInteger(out, cell.integer);
            return;
        }
        break;
    case data::StoredCell::Real:
        if (kind == ColumnKind::Double && appendShortReal(out, cell.real))
            return;
        break;
    default:
        break;
    }
    const QByteArray general = plain(rows.value(col)).toUtf8();
    appendField(out, std::string_view(general.constData(), size_t(general.size())));
}
} // namespace

bool writeInventoryCsv(data::Connection& db, const QString& path, const QString& webSite, QString* reason)
{
    // Read a row at a time: the file is written as the rows come, none is kept.
    data::RowReader rows(db, QStringLiteral("SELECT ItemID, Item, Description, Quantity, Price, ItemID1 FROM TblProducts ORDER BY ItemID"));
    if (!rows.lastError().isEmpty()) {
        *reason = rows.lastError();
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = file.errorString();
        return false;
    }
    // One buffer for the whole file, written out in large pieces. Each piece is
    // handed to the disk at once, so that the sync before the rename into place
    // waits only for the last ones.
    Buffer out;
    out.reserve(kFlushAt + 4096);
    qint64 written = 0;
    auto flush = [&] {
        const bool ok = file.write(out.data(), qint64(out.size())) == qint64(out.size()) && file.flush();
#ifdef Q_OS_LINUX
        if (ok && file.handle() >= 0)
            sync_file_range(file.handle(), written, qint64(out.size()), SYNC_FILE_RANGE_WRITE);
#endif
        written += qint64(out.size());
        out.clear();
        return ok;
    };
    out.append((QStringLiteral("CVS Export- (") + webSite + QLatin1Char(')')).toStdString());
    out.append(kCrLf);
    for (const char* caption : {"ItemID", "Inventory Item", "Description", "Quantity", "Price", "ItemID1"}) {
        appendField(out, caption);
        out.push_back(',');
    }
    out.append(kCrLf);
    bool ok = true;
    const int columns = rows.columnCount();
    while (ok && rows.next()) {
        for (int c = 0; c < columns; ++c) {
            appendValue(out, rows, c);
            out.push_back(',');
        }
        out.append(kCrLf);
        if (qsizetype(out.size()) >= kFlushAt)
            ok = flush();
    }
    ok = ok && flush();
    if (!rows.lastError().isEmpty() || !ok) {
        *reason = !ok ? file.errorString() : rows.lastError();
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

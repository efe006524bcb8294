#include "common/text/KeyDisplay.h"

namespace vh::text {

std::optional<qint64> keyFromDisplay(const QString& text, const QString& fmt)
{
    QString prefix = fmt;
    while (prefix.endsWith(u'0'))
        prefix.chop(1);
    // The prefix holds no further placeholder, or the digits would not follow it directly.
    if (prefix.size() == fmt.size() || prefix.contains(u'0') || prefix.contains(u'#'))
        return std::nullopt;
    const QString t = text.trimmed();
    if (!t.startsWith(prefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QString digits = t.mid(prefix.size());
    if (digits.isEmpty() || digits.size() > 18)
        return std::nullopt;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return digits.toLongLong();
}

} // namespace vh::text

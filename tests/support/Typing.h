#pragma once
#include <QString>
#include <QTest>
#include <QWidget>

namespace vh::test {

// Types into a box key by key, as a person would; '\n' is the Enter key.
inline void typeLines(QWidget* box, const QString& text)
{
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClicks(box, QString(c));
    }
}

} // namespace vh::test

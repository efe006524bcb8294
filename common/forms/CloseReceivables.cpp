/*
 * Keeps one fixed, ordered list of window names and hands each name in turn to Forms::unload.
 */
#include "common/forms/CloseReceivables.h"

#include "common/forms/Form.h"

namespace vh {

const QStringList& closeReceivablesList()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The names are plain text: the compiler does not notice one that no longer matches a
    // window.
    static const QStringList list = {
        QStringLiteral("Products"),       QStringLiteral("test"),           QStringLiteral("OrderDetails"),
        QStringLiteral("Addressbook"),    QStringLiteral("Calculator"),     QStringLiteral("Dialog"),
        QStringLiteral("Dialog1"),        QStringLiteral("Dialog2"),        QStringLiteral("Dialog3"),
        QStringLiteral("Form1"),          QStringLiteral("Form2"),          QStringLiteral("Form3"),
        QStringLiteral("Form3Help"),      QStringLiteral("Form4"),          QStringLiteral("Form5"),
        QStringLiteral("Form6"),          QStringLiteral("Form7"),          QStringLiteral("Form9"),
        QStringLiteral("frmAbout"),       QStringLiteral("frmCategories"),  QStringLiteral("frmchecks"),
        QStringLiteral("frmEmployees1a"), QStringLiteral("frmEmpSchedule"), QStringLiteral("FrmHelp2"),
        QStringLiteral("frmOrders"),      QStringLiteral("frmOrders1"),     QStringLiteral("frmPayroll2"),
        QStringLiteral("frmShippers"),    QStringLiteral("frmSuppliers"),   QStringLiteral("Orders"),
        QStringLiteral("PayrollByDate"),  QStringLiteral("SuppliersAddress"),
    };
    return list;
}

void CloseReceivables()
{
    // Walks the constant list, not the windows now loaded, so a window going away during the loop
    // cannot upset the iteration.
    for (const QString& name : closeReceivablesList())
        Forms::unload(name);
}

} // namespace vh

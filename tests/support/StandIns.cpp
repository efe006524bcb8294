#include "support/StandIns.h"

namespace vh::test {

QStringList& StandIn::unloadLog()
{
    static QStringList log;
    return log;
}

void StandIn::onUnload()
{
    // Logged before the callback, so entries keep their order even when the callback unloads
    // another window.
    unloadLog() << formName();
    if (m_unload)
        m_unload(*this);
}

void registerStandIn(const QString& name, bool mdiChild, std::function<void(StandIn&)> unload)
{
    Forms::registerForm(name, [mdiChild, unload] {
        auto* f = new StandIn(mdiChild, unload);
        f->resize(240, 160);
        return static_cast<Form*>(f);
    });
}

const QStringList& childWindowNames()
{
    static const QStringList names = {
        QStringLiteral("Customers"), QStringLiteral("FrmInventory"), QStringLiteral("EmpSched"),
        QStringLiteral("frmEmployee"), QStringLiteral("frmPayroll"), QStringLiteral("frmPayroll2"),
        QStringLiteral("Frmpayables"), QStringLiteral("FrmReceive"), QStringLiteral("frmreceive1"),
        QStringLiteral("frmOrders"), QStringLiteral("BusinessLedger"), QStringLiteral("frmDocument"),
    };
    return names;
}

} // namespace vh::test

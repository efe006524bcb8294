#include "payables/CompanyInformation.h"

namespace vh::payables {
namespace {

constexpr int kWidth = 5850;
constexpr int kHeight = 3500;

} // namespace

CompanyInformation::CompanyInformation()
{
    setWindowTitle(QStringLiteral("Company Information"));
    setQuery(QStringLiteral("select SetupID,CompanyName,Address,City,StateOrProvince,PostalCode,Country,PhoneNumber,"
                            "FaxNumber from CompanyInformation"));
    variant.topMost = false;
    variant.saveFailure = patterns::SaveFailure::Plain;
    variant.deleteKind = patterns::DeleteKind::BackToFirst;
    variant.deleteQuestion = QStringLiteral("Delete the Current Record? ");
    variant.deleteIcon = ui::Icon::Exclamation;
    variant.statusFollowsWidth = true;
    // One row: Add is refused while the name box shows a name or the table
    // holds its row, whatever the box shows.
    variant.guard = patterns::SingleRecordGuard::companyInformation(bCompanyName, QStringLiteral("CompanyInformation"));

    cmdUpdate->setText(QStringLiteral("&Update"));
    setFieldsTop(120);
    addFields({
        {bSetupID, QStringLiteral("SetupID"), {}, {}, true},
        {bCompanyName, QStringLiteral("CompanyName"), QStringLiteral("Company Name:")},
        {bAddress, QStringLiteral("Address"), QStringLiteral("Address:")},
        {bCity, QStringLiteral("City"), QStringLiteral("City:")},
        {bState, QStringLiteral("StateOrProvince"), QStringLiteral("State:")},
        {bPostalCode, QStringLiteral("PostalCode"), QStringLiteral("Zip:")},
        {bCountry, QStringLiteral("Country"), QStringLiteral("Country:")},
        {bPhone, QStringLiteral("PhoneNumber"), QStringLiteral("Phone Number:")},
        {bFax, QStringLiteral("FaxNumber"), QStringLiteral("Fax Number:")},
    });
    // The key is never shown: the visible boxes take the rows from the top.
    txtFields[bSetupID]->hide();
    for (int b = bCompanyName; b <= bFax; ++b) {
        const int top = 120 + (b - 1) * 340;
        place(lblLabels[b], 120, top + 15, 1815, 255);
        place(txtFields[b], 2040, top, 3375, 285);
    }

    // The move strip is hidden: the moves are reached through the keys alone.
    picStatBox->hide();
    setSizeTwips(kWidth, kHeight);
    setFixedSize(size());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

VH_REGISTER_FORM(CompanyInformation);

} // namespace vh::payables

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
    // One row: Add is refused while the name box shows a name. With that box
    // empty Add begins a row even while the table holds its row; the table
    // then refuses the second row when it is written, and Save says so.
    variant.guard = patterns::SingleRecordGuard::companyInformation(bCompanyName);

    cmdUpdate->setText(QStringLiteral("&Update"));
    setFieldsTop(120);
    addFields({
        {.index = bSetupID, .column = QStringLiteral("SetupID"), .locked = true},
        {.index = bCompanyName, .column = QStringLiteral("CompanyName"), .caption = QStringLiteral("Company Name:")},
        {.index = bAddress, .column = QStringLiteral("Address"), .caption = QStringLiteral("Address:")},
        {.index = bCity, .column = QStringLiteral("City"), .caption = QStringLiteral("City:")},
        {.index = bState, .column = QStringLiteral("StateOrProvince"), .caption = QStringLiteral("State:")},
        {.index = bPostalCode, .column = QStringLiteral("PostalCode"), .caption = QStringLiteral("Zip:")},
        {.index = bCountry, .column = QStringLiteral("Country"), .caption = QStringLiteral("Country:")},
        {.index = bPhone, .column = QStringLiteral("PhoneNumber"), .caption = QStringLiteral("Phone Number:")},
        {.index = bFax, .column = QStringLiteral("FaxNumber"), .caption = QStringLiteral("Fax Number:")},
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
    setFixedDialogFlags(this);
}

VH_REGISTER_FORM(CompanyInformation);

} // namespace vh::payables

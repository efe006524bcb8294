/*
 * Draws the toolbar, side-bar and logo pictures from fixed tables of glyph names. draw() fills one
 * FramePictures value in three loops and returns it, taking sizes and captions from the small
 * functions above it.
 */
#include "app/FramePictures.h"

#include "common/forms/Fonts.h"
#include "common/forms/Form.h"
#include "common/forms/Icons.h"

namespace vh::app {

namespace {

// The glyphs of the toolbar's buttons, left to right.
const char* const kToolbarGlyphs[FramePictures::kToolbarCount] = {
    "calculator", "truck", "help", "reports", "backup", "receivables", "folder",
    "databases", "web", "mail", "print", "tips", "exit"};

// The side bar's pictures, top to bottom: the logo, then each with its caption.
struct SideBarPicture {
    const char* glyph; // none for the logo
    const char* caption;
};
// The position in the table is the picture's index, so 4 is Employees. Row 0 has null pointers,
// which make draw() paint the logo and sideBarCaption() return the application name.
const SideBarPicture kSideBarPictures[FramePictures::kSideBarCount] = {
    {nullptr, nullptr},             {"customers", "Customers"}, {"suppliers", "Suppliers"}, {"truck", "Shippers"},
    {"employees", "Employees"},     {"inventory", "Inventory"}, {"schedule", "Schedules"},  {"payroll", "Payroll"},
    {"receivables", "Receivables"}, {"payables", "Payables"},   {"ledger", "Ledger"},       {"closeall", "Close All"},
    {"exit", "Exit"},
};

} // namespace

int FramePictures::toolbarIconSize() { return 28; }

QSize FramePictures::sideBarSize() { return QSize(tw(1845) - 8, tw(450)); }

int FramePictures::logoSize(int index)
{
    // index must lie between 0 and kLogoCount - 1, as it does in the loop in draw(); 0 gives 16
    // and 2 gives 48.
    const int sizes[kLogoCount] = {16, 32, 48};
    return sizes[index];
}

QString FramePictures::sideBarCaption(int index)
{
    // An index outside the table gives an empty caption instead of reading past its end.
    if (index < 0 || index >= kSideBarCount)
        return QString();
    const char* caption = kSideBarPictures[index].caption;
    return caption ? QString::fromLatin1(caption) : appName();
}

FramePictures FramePictures::draw()
{
    FramePictures p;
    for (int i = 0; i < kToolbarCount; ++i)
        p.toolbar[i] = icons::glyphImage(QString::fromLatin1(kToolbarGlyphs[i]), toolbarIconSize());
    for (int i = 0; i < kSideBarCount; ++i) {
        const SideBarPicture& s = kSideBarPictures[i];
        p.sideBar[i] = s.glyph ? icons::sideBarImage(QString::fromLatin1(s.glyph), sideBarCaption(i), sideBarSize())
                               : icons::logoImage(appName(), sideBarSize());
    }
    for (int i = 0; i < kLogoCount; ++i)
        p.logo[i] = icons::glyphImage(QStringLiteral("logo"), logoSize(i));
    return p;
}

} // namespace vh::app

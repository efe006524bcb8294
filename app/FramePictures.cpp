#include "app/FramePictures.h"

#include "common/forms/Fonts.h"
#include "common/forms/Form.h"
#include "common/forms/Icons.h"

#include <cstring>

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
const SideBarPicture kSideBarPictures[FramePictures::kSideBarCount] = {
    {nullptr, nullptr},             {"customers", "Customers"}, {"suppliers", "Suppliers"}, {"truck", "Shippers"},
    {"employees", "Employees"},     {"inventory", "Inventory"}, {"schedule", "Schedules"},  {"payroll", "Payroll"},
    {"receivables", "Receivables"}, {"payables", "Payables"},   {"ledger", "Ledger"},       {"closeall", "Close All"},
    {"exit", "Exit"},
};

const char kMark[4] = {'V', 'H', 'F', 'P'};
constexpr int kCount = FramePictures::kToolbarCount + FramePictures::kSideBarCount + FramePictures::kLogoCount;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

// Every picture with the size it must have, in the block's order.
template <typename Pictures, typename Visit>
void eachPicture(Pictures& p, Visit visit)
{
    for (auto& image : p.toolbar)
        visit(image, QSize(FramePictures::toolbarIconSize(), FramePictures::toolbarIconSize()));
    for (auto& image : p.sideBar)
        visit(image, FramePictures::sideBarSize());
    for (int i = 0; i < FramePictures::kLogoCount; ++i)
        visit(p.logo[i], QSize(FramePictures::logoSize(i), FramePictures::logoSize(i)));
}

struct Header {
    char mark[4];
    quint32 count;
    quint32 sizes[kCount][2];
};

} // namespace

int FramePictures::toolbarIconSize() { return 28; }

QSize FramePictures::sideBarSize() { return QSize(tw(1845) - 8, tw(450)); }

int FramePictures::logoSize(int index)
{
    const int sizes[kLogoCount] = {16, 32, 48};
    return sizes[index];
}

QString FramePictures::sideBarCaption(int index)
{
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

QByteArray FramePictures::toBytes() const
{
    Header header{};
    std::memcpy(header.mark, kMark, sizeof kMark);
    header.count = kCount;
    QByteArray pixels;
    int n = 0;
    eachPicture(*this, [&](const QImage& image, QSize) {
        const QImage rows = image.convertToFormat(kFormat);
        header.sizes[n][0] = quint32(rows.width());
        header.sizes[n][1] = quint32(rows.height());
        ++n;
        for (int y = 0; y < rows.height(); ++y)
            pixels.append(reinterpret_cast<const char*>(rows.constScanLine(y)), rows.width() * 4);
    });
    return QByteArray(reinterpret_cast<const char*>(&header), sizeof header) + pixels;
}

std::optional<FramePictures> FramePictures::fromBytes(const uchar* data, qsizetype size)
{
    // The rows are read in place: 32-bit pixels need 32-bit alignment.
    if (!data || size < qsizetype(sizeof(Header)) || reinterpret_cast<quintptr>(data) % 4 != 0)
        return std::nullopt;
    Header header;
    std::memcpy(&header, data, sizeof header);
    if (std::memcmp(header.mark, kMark, sizeof kMark) != 0 || header.count != kCount)
        return std::nullopt;
    FramePictures p;
    qsizetype at = sizeof header;
    bool fits = true;
    int n = 0;
    eachPicture(p, [&](QImage& image, QSize expected) {
        const quint32 w = header.sizes[n][0], h = header.sizes[n][1];
        ++n;
        const qsizetype bytes = qsizetype(expected.width()) * expected.height() * 4;
        if (!fits || w != quint32(expected.width()) || h != quint32(expected.height()) || size - at < bytes) {
            fits = false;
            return;
        }
        image = QImage(data + at, expected.width(), expected.height(), expected.width() * 4, kFormat);
        at += bytes;
    });
    if (!fits || at != size)
        return std::nullopt;
    return p;
}

} // namespace vh::app

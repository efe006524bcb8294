#include "app/StartUpWork.h"

#include "common/forms/Fonts.h"
#include "common/forms/ProgramStyle.h"
#include "common/text/Text.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vh::app::startup {

void keepPageBuffersInHeap()
{
#if defined(__GLIBC__)
    // A buffer of 16 MB with its header stays below 17 MB; the heap keeps two
    // of them free at its top. Both settings are needed: by default the C
    // library maps the first buffers, then takes them from the heap and hands
    // them back at every page (3,001 pages: 15.5 s); with either setting alone
    // every buffer is mapped afresh (22-25 s); with both, 0.7-1.1 s.
    constexpr int kPageBuffer = 17 << 20;
    mallopt(M_MMAP_THRESHOLD, kPageBuffer);
    mallopt(M_TRIM_THRESHOLD, 2 * kPageBuffer);
#endif
}

void applyApplicationSettings()
{
    QLocale::setDefault(text::locale());
    useProgramStyle();
    QFont font = QApplication::font();
    font.setStyleStrategy(kWindowTextStrategy);
    QApplication::setFont(font);
}

} // namespace vh::app::startup

#pragma once
// Start-up work that needs no window, done on a worker thread while the main
// thread makes the application object: fontconfig reads its configuration
// files (about ten milliseconds), which Qt's font database would otherwise
// have it do on the main thread the first time a text is measured.
namespace vh::app::startup {

// First thing in main(), before the QApplication is made. Once per process.
void beginFontConfiguration();

// Waits until the work has ended: before anything uses the fonts (the start
// calls it before showing the main window; fontconfig, asked while its
// configuration is still loading, would load a second one beside it) and
// before the QApplication goes (the main window's destructor).
void finish();

} // namespace vh::app::startup

#pragma once
// What the start sets up besides its windows: the heap for the printer's page
// buffers, the working database once the frame is painted, and the
// application's locale, style and font.
namespace vh::app::startup {

// First of all, once for the whole process: Qt's PDF engine (the printer's
// spool too) takes two 16 MB buffers for every page and frees them again. With
// the C library's default settings they are mapped, or taken from the top of
// the heap and handed back, and faulted in afresh, page after page: writing a
// report of 30,001 pages took 42-44 s, and 6.0-6.1 s with the buffers kept in
// the heap. Blocks up to 17 MB are taken from the heap, and the heap keeps up
// to 34 MB free at its top rather than handing it back.
void keepPageBuffersInHeap();

// Once the main window has been painted, while the person looks at it: the
// working database is opened once on this thread and brought up to the schema
// (known for the rest of the run), then closed. A database that cannot be
// opened is left for the window that opens it to say so.
void prepareForWindows();

// What the start sets for the whole application before its first window, once
// the QApplication is made: the program's locale and style, the application's
// own font (which the windows' other text takes) set letter by letter as the
// windows' text is.
void applyApplicationSettings();

} // namespace vh::app::startup

#pragma once
// What the start sets up besides its windows: the heap for the printer's page
// buffers, and the application's locale, style and font. The start touches no
// database: the first window that opens the working database brings it up to
// the schema.
namespace vh::app::startup {

// First of all, once for the whole process: Qt's PDF engine (the printer's
// spool too) takes two 16 MB buffers for every page and frees them again. With
// the C library's default settings they are mapped, or taken from the top of
// the heap and handed back, and faulted in afresh, page after page: writing a
// report of 30,001 pages took 42-44 s, and 6.0-6.1 s with the buffers kept in
// the heap. Blocks up to 17 MB are taken from the heap, and the heap keeps up
// to 34 MB free at its top rather than handing it back.
void keepPageBuffersInHeap();

// What the start sets for the whole application before its first window, once
// the QApplication is made: the program's locale and style, the application's
// own font (which the windows' other text takes) set letter by letter as the
// windows' text is.
void applyApplicationSettings();

} // namespace vh::app::startup

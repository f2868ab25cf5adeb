#pragma once

/// Starts fontconfig's set-up (reading the system's font configuration, most of the work of listing the fonts) on a
/// worker thread before the QApplication exists, so that it goes on while Qt starts. Made first thing in main(); the
/// FontLoading made after the QApplication takes its thread over. Its end waits for the thread, which a process that
/// ends before its QApplication ends after the set-up.
///
/// The thread reads the configuration in a locale of its own, the user's, so that the C library's locale that Qt and
/// the program set meanwhile cannot change how fontconfig reads its decimal figures.
class FontSetUp {
public:
    FontSetUp();
    ~FontSetUp();

    FontSetUp(const FontSetUp&) = delete;
    FontSetUp& operator=(const FontSetUp&) = delete;
};

/// Reads the list of the system's fonts on a worker thread, from the moment the QApplication exists: after
/// fontconfig's set-up, which Qt runs before the first text it lays out, on the FontSetUp's thread where there is
/// one, then goes on while the installation opens. Made once, right after the QApplication; its end waits for the
/// thread, before the QApplication goes.
///
/// Until WaitForFonts() has returned, nothing on the main thread may call fontconfig itself, which would set up a
/// second configuration beside the worker's; a text that Qt measures or draws meanwhile (the message of a start that
/// fails) waits for the list.
class FontLoading {
public:
    FontLoading();
    ~FontLoading();

    FontLoading(const FontLoading&) = delete;
    FontLoading& operator=(const FontLoading&) = delete;
};

/// Returns once the fonts are listed; at once when no FontLoading is reading them.
void WaitForFonts();

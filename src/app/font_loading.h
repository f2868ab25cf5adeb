#pragma once

/// Reads the list of the system's fonts on a worker thread, from the moment the QApplication exists: fontconfig's
/// set-up, which Qt runs before the first text it lays out, then goes on while the installation opens. Made once, right
/// after the QApplication; its end waits for the thread.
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

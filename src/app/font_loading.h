#pragma once

/// Reads the list of the system's fonts on a worker thread, from the moment the QApplication exists: fontconfig's
/// set-up, which Qt runs before the first text it lays out, then goes on while the installation opens. Made once, right
/// after the QApplication; its end waits for the thread.
///
/// Until WaitForFonts() has returned, the main thread must not measure or draw a text: Qt would wait for the list
/// anyway, but a direct call into fontconfig would set up a second configuration beside the worker's.
class FontLoading {
public:
    FontLoading();
    ~FontLoading();

    FontLoading(const FontLoading&) = delete;
    FontLoading& operator=(const FontLoading&) = delete;
};

/// Returns once the fonts are listed; at once when no FontLoading is reading them.
void WaitForFonts();

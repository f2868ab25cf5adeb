#pragma once

#include "formats/pages/page_painter.h"

/// How writing a document ended. Unless it is done, no file was made and an earlier one is untouched.
struct WriteResult {
    PrintOutcome outcome = PrintOutcome::Done;
    QString error; ///< the system's words, when it failed
    explicit operator bool() const { return outcome == PrintOutcome::Done; }
};

WriteResult WritePdf(const PagedDocument& document, const QString& path, const QString& title,
                     const PageProgress& progress = {});

/// The same pages for a word processor: a section for each page, with its table, pictures and footer.
WriteResult WriteRtf(const PagedDocument& document, const QString& path, const QString& title,
                     const PageProgress& progress = {});

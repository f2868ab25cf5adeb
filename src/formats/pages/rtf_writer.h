#pragma once

#include "formats/pages/page_painter.h"

/// The document in Rich Text Format; nothing when `progress` cancels.
std::optional<QByteArray> ToRtf(const PagedDocument& document, const QString& title, const PageProgress& progress = {});

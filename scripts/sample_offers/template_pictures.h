#pragma once

#include <QString>

/// Draws each unit of the sample templates as it opens, and writes its picture into `folder`.
void MakeTemplatePictures(const QString& folder);

#pragma once

#include "makers/fans/gebhardt.h"

class CVentMandata;

/// The texts of a request to Gebhardt's service that change from one request to the next.
struct GebhardtRequest {
    QString drive = QStringLiteral("RIEMEN");
    QString designation;
    QString letters;
    QString motor = QStringLiteral("ID_KEIN");
    QString sizeFrom = QStringLiteral("0"); ///< A size code, or what the service is to vary.
    QString sizeTo;
    QString margin;
    QString width; ///< mm; "0" for no limit.
    QString height;
};

/// With the duty of the section, its category and the service's fixed texts. `pressure` in Pa.
GebhardtLibrary::Arguments GebhardtArguments(const CVentMandata& fan, const GebhardtRequest& request, double pressure);

#pragma once

#include <QString>

class COffer;

/// The name, within the layouts folder, under which a layout is printed for this unit. In order of preference:
/// EXTRARPT/<name>_<unit family>.ogl, EXTRARPT/<name>.ogl, <name>.ogl; a report variant n adds "_n" to each.
/// With `mustExist` the answer is empty when there is no such file.
QString GetReportTemplate(COffer& offer, const QString& name, bool mustExist = false);

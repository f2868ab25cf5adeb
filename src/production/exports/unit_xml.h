#pragma once

#include <QByteArray>
#include <QString>

class COffer;

/// Describes the current unit for outside programs as one XML document: its main sizes and, module by module, the
/// position, size and weight of each transport module and the openings of each of its faces. Reads the casing as it
/// stands, its modules placed along the unit where the 3-D model places them; computes nothing.
namespace unit_xml {

QByteArray Document(const COffer& offer);

/// "26-14-<customer reference>.xml", or "26-14.xml" without a reference, made fit to be a file name.
QString FileName(const COffer& offer);

/// The folder XML of the working folder, which the program makes at its start; the export does not create it.
QString DefaultFolder();

/// Where `Write` puts the document.
QString FilePath(const COffer& offer, const QString& folder = DefaultFolder());

/// Writes the document into the folder, replacing a file of that name. What went wrong when the file cannot be
/// created or written; empty when it was.
QString Write(const COffer& offer, const QString& folder = DefaultFolder());

/// The same, telling the user of a failure; false then.
bool Export(const COffer& offer, const QString& folder = DefaultFolder());

} // namespace unit_xml

// Joins and enciphers the supplied brand configuration, for an installation that ships only the enciphered file:
//
//     brand_config <enciphered file>
//
// It reads data/brand/ as the program finds it, beside itself.

#include "core/cipher.h"
#include "core/installation/sample_data.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: brand_config <enciphered file>\n");
        return 1;
    }
    QStringList errors;
    const QByteArray joined = JoinBrandConfiguration(errors);
    for (const QString& error : errors)
        std::fprintf(stderr, "%s\n", qPrintable(error));
    QFile out(QString::fromLocal8Bit(argv[1]));
    return errors.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(Encipher(joined)) > 0 ? 0 : 1;
}

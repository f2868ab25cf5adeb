/*
 * Takes an account and its key from two lines of standard input, stores them, and tells the
 * outcome both in words and in the exit code.
 */
#include "app/cloud_account.h"

#include "core/paths.h"
#include "office/sharing/cloud_credentials.h"

#include <QTextStream>

#include <cstdio>

int WriteCloudAccountFromInput()
{
    QTextStream input(stdin);
    QTextStream output(stdout);
    const QString account = input.readLine().trimmed();
    const QString key = input.readLine().trimmed();
    // A missing line reads as empty text, which decodes to no bytes, so this also catches input
    // that ends early.
    if (account.isEmpty() || QByteArray::fromBase64(key.toLatin1()).isEmpty()) {
        output << "Give the account's name on the first line and its access key on the second.\n";
        return EXIT_FAILURE;
    }
    CreateFolderIfMissing(InstallationFolder());
    QString error;
    if (!StoreCloudAccount(account, key, &error)) {
        output << "The account could not be kept: " << error << "\n";
        return EXIT_FAILURE;
    }
    output << "The program uses the account " << account << " from its next start.\n";
    return EXIT_SUCCESS;
}

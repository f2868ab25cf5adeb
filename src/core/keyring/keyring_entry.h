#pragma once

#include <QString>

// The calls of the keyring's module, which the program loads at the first secret kept or asked for. Each is false
// where no keyring answers, or where it has nothing under that name.
extern "C" {
using KeyringWriteEntry = bool (*)(const QString* name, const QString* secret);
using KeyringReadEntry = bool (*)(const QString* name, QString* secret);
using KeyringDeleteEntry = bool (*)(const QString* name);
}

#pragma once

#include <QByteArray>

#include <optional>

// The program's enciphered files: a secret box under the pass phrase that the program was built with.

QByteArray Encipher(const QByteArray& plain);

/// Nothing when the content is damaged or was enciphered under another pass phrase.
std::optional<QByteArray> Decipher(const QByteArray& enciphered);

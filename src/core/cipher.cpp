#include "core/cipher.h"

#include "config_key.h"

#include <sodium.h>

namespace {

constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

const unsigned char* Bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* Bytes(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

static_assert(sizeof kConfigKey == crypto_secretbox_KEYBYTES);

const unsigned char* Key()
{
    if (sodium_init() < 0)
        qFatal("The cipher library cannot be started");
    return kConfigKey;
}

} // namespace

QByteArray Encipher(const QByteArray& plain)
{
    const unsigned char* key = Key();
    QByteArray result(kOverhead + plain.size(), '\0');
    unsigned char* nonce = Bytes(result);
    randombytes_buf(nonce, kNonceSize);
    crypto_secretbox_easy(nonce + kNonceSize, Bytes(plain), plain.size(), nonce, key);
    return result;
}

std::optional<QByteArray> Decipher(const QByteArray& enciphered)
{
    if (enciphered.size() < kOverhead)
        return std::nullopt;
    QByteArray plain(enciphered.size() - kOverhead, '\0');
    const unsigned char* nonce = Bytes(enciphered);
    if (crypto_secretbox_open_easy(Bytes(plain), nonce + kNonceSize, enciphered.size() - kNonceSize, nonce, Key()) != 0)
        return std::nullopt;
    return plain;
}

// Turns the pass phrase of the brand configuration into the key that the program is built with, as a header:
//
//     config_key <pass phrase file> <header>
//
// The program holds only the key's bytes, never the phrase, which a look at its file would otherwise show.

#include <sodium.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3 || sodium_init() < 0) {
        std::fprintf(stderr, "usage: config_key <pass phrase file> <header>\n");
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string phrase{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    unsigned char key[crypto_secretbox_KEYBYTES];
    crypto_generichash(key, sizeof key, reinterpret_cast<const unsigned char*>(phrase.data()), phrase.size(), nullptr,
                       0);

    std::ofstream out(argv[2]);
    out << "#pragma once\n\n// Made by config_key from the build setting ZELNOR_CONFIG_PASS_PHRASE.\n"
           "inline constexpr unsigned char kConfigKey[] = {";
    for (const unsigned char byte : key)
        out << static_cast<int>(byte) << ',';
    out << "};\n";
    return out ? 0 : 1;
}

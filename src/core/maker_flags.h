#pragma once

/// The component makers, numbered as the columns of the catalogue table COSTRUTTORI.
enum class MakerColumn {
    Dbm = 1,
    ThreeS = 2,
    Gebhardt = 3,
    Comefri = 4,
    ZiehlAbegg = 5,
    Recuperator = 6,
    Heatex = 7,
    Klingenburg = 8,
    Intersam = 9,
    EbmPapst = 10,
    RoenEst = 11,
    Punker = 12,
    Carel = 13,
    Elsteam = 14,
    Recutech = 15,
    Hidria = 16,
    Nicotra = 17,
    Tps = 18,
    Hoval = 19,
    Faco = 20,
    Kfl = 21,
    HcCoils = 22,
    Munters = 23,
    Greenbox = 24,
};

/// 0 when this edition does not offer the maker, usually 1 when it does; some makers give higher values a meaning.
int MakerFlag(MakerColumn maker);

#pragma once

class COffer;
class OfferLines;

/// Lists what the casing is made of, as last computed: module by module, then its profiles and panels by size.
/// Those two summaries count one unit with `perUnit`, else as many as are offered.
void PrintDettaglioStruttura(COffer& offer, OfferLines& lines, bool perUnit);

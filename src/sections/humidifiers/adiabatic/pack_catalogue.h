#pragma once

#include <QString>

class CUmidifPacco;

/// Takes the largest pack of the catalogue that fits the unit and works out the air that leaves it, or leaves the
/// section without a result. Answers the line for the form: the pack's code, or why there is none.
QString CalcolaMunters(CUmidifPacco& pack);

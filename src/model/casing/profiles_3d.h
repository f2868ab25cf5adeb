#pragma once

#include <QString>

class COffer;

/// The library parts that a module's 3-D model is assembled from, with their sizes in mm.
struct infoProfili3D {
    QString profilo1;
    QString profilo2;
    QString angolo;
    QString testo;
    QString pannello;
    QString porta1;
    QString porta2;
    double dimA1 = 0; ///< the corner piece, over its legs
    double dimA2 = 0;
    double dimA3 = 0;
    double dimB1 = 0; ///< its body
    double dimB2 = 0;
    double dimB3 = 0;
    double dimProfilo = 0;
    double valore1 = 0;
    double valore2 = 0;
    double misura = 0;
};

namespace casing {

/// The built-in parts for the frame profile of the module at that index. An unknown profile leaves `parts` as it is.
void GetProfili3DStandard(const COffer& offer, infoProfili3D& parts, int module);

} // namespace casing

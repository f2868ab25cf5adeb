#pragma once

#include <QString>

#include <array>
#include <vector>

// The calling contract of the heat-exchanger selection library, which serves several makers of plates and wheels:
// numbered values in, numbered values out. Place 0 of the input names the maker's family of models.
namespace sirelib {

using Vector = std::array<double, 100>;

/// Runs a selection and answers the number of candidates. 0 or less is none; a negative number may name an error.
int SelectRec(const Vector& input);
/// Of the last selection's candidates, which count from 1.
void GetRecResults(int candidate, Vector& output);
QString RecModelInfo(int candidate);

/// What the stand-in of a family answers.
struct Selection {
    struct Model {
        QString name;
        Vector values{};
    };

    std::vector<Model> models;
    int error = 0; ///< Positive; answered negated when there is no model.
};

} // namespace sirelib

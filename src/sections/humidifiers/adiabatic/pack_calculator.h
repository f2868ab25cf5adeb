#pragma once

#include <QString>

#include <chrono>
#include <optional>

class CUmidifPacco;

/// Runs the pack maker's calculator, a program of its own that reads one XML file and writes another.
///
/// The profile's PATHFISAIR names the folder of the program and its files. Without it the calculator that comes with
/// this program is used, and the two files are exchanged in the temporary folder.
class PackCalculator {
public:
    /// `patience`: how long the program may run before it is ended.
    PackCalculator(CUmidifPacco& pack, std::chrono::milliseconds patience);

    /// Selects the pack, or leaves it without a result. Answers the line for the form: the pack's code, or what failed.
    QString CalcolaFisair();

private:
    QString FillTemplate(QString text) const;
    bool Run(const QString& request, const QString& reply) const;
    QString TakeReply(const QString& reply);
    QString SuppliedFile(const QString& name) const;
    QString ExchangeFile(const QString& name) const;
    QString Program() const;
    std::optional<QString> ReadFile(const QString& path) const;
    QString ShowFisairError(int code) const;
    /// Shows the text in a box, and answers it.
    QString Complain(const QString& text) const;

    CUmidifPacco& m_pack;
    std::chrono::milliseconds m_patience;
    QString m_folder; ///< Empty for the supplied calculator.
};

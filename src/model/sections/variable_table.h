#pragma once

#include "core/text_tools.h"

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

/// The formula variables that a class publishes, by name in any case.
///
///     static const VariableTable<CPlenum> variables{
///         {"TIPOSEZ", [](CPlenum& s) { return s.m_tipoPlenum; }},
///         {"HRETE", &CPlenum::MeshHeight},
///     };
///     if (const auto value = variables.Find(*this, name))
///         return *value;
template <class Owner>
class VariableTable {
public:
    using Getter = std::function<double(Owner&)>;

    VariableTable(std::initializer_list<std::pair<const char*, Getter>> variables)
    {
        for (const auto& [name, getter] : variables)
            m_getters.insert(QString::fromLatin1(name).toUpper(), getter);
    }

    std::optional<double> Find(Owner& owner, const QString& name) const
    {
        const auto found = m_getters.constFind(InCapitals(name));
        if (found == m_getters.constEnd())
            return std::nullopt;
        return (*found)(owner);
    }

private:
    QHash<QString, Getter> m_getters;
};

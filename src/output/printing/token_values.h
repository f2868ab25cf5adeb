/*
 * Connects the token expansion to a print's context: the offer's class answers from the context
 * alone, and the section's class overrides labels, values and drawings but inherits the search for
 * pictures.
 */
#pragma once

#include "output/printing/layout_tokens.h"
#include "output/printing/print_context.h"

class CBaseSect;

/// Answers the tokens of the offer's own layouts.
class OfferTokenValues : public TokenValues {
public:
    explicit OfferTokenValues(PrintContext& context) : m_context(context) {}

    QString Label(int number, bool optional) override;
    QString Value(int field) override;
    QString PicturePath(const QString& name) override;
    std::optional<CellDrawing> Drawing(QChar token, const QSizeF& size) override;

protected:
    // Held by reference, so the context must outlive this object; a computed sound stays in it for
    // later layouts.
    PrintContext& m_context;
};

/// Answers the tokens of a section's layouts.
class SectionTokenValues : public OfferTokenValues {
public:
    SectionTokenValues(PrintContext& context, CBaseSect& section) : OfferTokenValues(context), m_section(section) {}

    QString Label(int number, bool optional) override;
    QString Value(int field) override;
    std::optional<CellDrawing> Drawing(QChar token, const QSizeF& size) override;

private:
    CBaseSect& m_section;
};

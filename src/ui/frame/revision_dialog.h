#pragma once

#include "ui/controls/form_dialog.h"

/// Asks for the text that names a revision of an offer.
class CDlgNumeroRevisione : public FormDialog {
public:
    enum class Cancel { Offered, NotOffered };

    explicit CDlgNumeroRevisione(const QString& proposal, Cancel cancel = Cancel::Offered, QWidget* parent = nullptr);

    const QString& Revision() const { return m_revision; }

private:
    QString m_revision;
};

/*
 * Opens the template database's units one by one, in ascending IDOFFERRIGHE, and copies the
 * picture made of each into the folder; the first unit that fails ends the run with a SampleError.
 */
#include "template_pictures.h"

#include "sample_unit.h"

#include "core/database.h"
#include "model/offer/document.h"
#include "model/offer/template_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <cstdio>

void MakeTemplatePictures(const QString& folder)
{
    CZELDoc document;
    COffer& offer = document.Offer();
    // Declared after the document, so that the flag goes back, on a throw too, while the offer
    // still exists.
    const QScopedValueRollback fromTemplates(offer.session.m_bTemplateEditing, true);
    for (const Row& row :
         CDBTemplate().OpenQuery("SELECT IDOFFER, IDOFFERRIGHE FROM OFFERTE_RIGHE ORDER BY IDOFFERRIGHE")) {
        const int unitId = row.Int("IDOFFERRIGHE");
        std::printf("Template %d\n", unitId);
        std::fflush(stdout);
        if (!offer.LoadOfferta(row.Int("IDOFFER"), unitId) || !document.Editor().LoadRigaOfferta())
            throw SampleError(QString("Template unit %1 does not open").arg(unitId));
        if (!WriteTemplatePicture(offer))
            throw SampleError(QString("Template unit %1 has no picture").arg(unitId));
        const QString made = FindTemplatePicture(unitId);
        const QString target = folder + QFileInfo(made).fileName();
        // QFile::copy does not overwrite: a picture left by an earlier run would make it fail.
        QFile::remove(target);
        if (!QFile::copy(made, target))
            throw SampleError(QString("Cannot write %1").arg(target));
    }
}

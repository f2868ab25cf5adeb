#pragma once

class CZELDoc;
class QWidget;

// The window's commands that send an offer away, take one in, and make revisions.

void OnEsportaOfferta(CZELDoc& document);
void OnImportaOfferta(CZELDoc& document, QWidget* parent);
void OnNuovaRevisione(CZELDoc& document, QWidget* parent);
void OnNuovaRevisioneUnita(CZELDoc& document, QWidget* parent);

// Host entities a wizard draws straight into model space of the working drawing: lines, circles
// and the rotated dimensions of a style found by its exact name.
#pragma once

#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "classlib/CString.h"
#include "host/DbObject.h"

class AcDbBlockTableRecord;

// A line of colour 0 (by block); nothing when the drawing refuses it.
void DodajLinijuModela(CTacka2d a, CTacka2d b);
// A circle of normal z with the given thickness; nothing when the drawing refuses it.
void DodajKrugModela(CTacka2d centar, double r, double debljina);

// The dimensions of one sketch: the style of the name (case counts, erased ones skipped; none
// found: the host's default) and model space open while they are added.
class CKotiranjePreseka
{
public:
    CKotiranjePreseka() = default;
    CKotiranjePreseka(const CKotiranjePreseka&) = delete;
    CKotiranjePreseka& operator=(const CKotiranjePreseka&) = delete;
    ~CKotiranjePreseka();

    // False when model space does not open; the dimensions then add nothing.
    bool Otvori(const CString& stil);
    // A rotated dimension, horizontal or vertical, of p1 and p2 with its line through linija.
    void DodajKotu(bool horizontalna, const CTacka& p1, const CTacka& p2, const CTacka& linija,
                   const CString& tekst);
    const AcDbObjectId& Stil() const { return m_stil; }

private:
    AcDbObjectId m_stil;
    AcDbBlockTableRecord* m_model = nullptr;
};

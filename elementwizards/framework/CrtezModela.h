// Host entities a wizard draws straight into model space of the working drawing: lines, dashed
// lines, circles, polylines, texts and the rotated dimensions of a style found by its exact name.
#pragma once

#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "classlib/CString.h"
#include "host/DbObject.h"

class AcDbBlockTableRecord;
class AcDbEntity;
class COblikovanjeArmatureItem;
class CPoliLinija3d;

// Model space of the working drawing, open for write while the object lives.
class CModelCrteza
{
public:
    CModelCrteza();
    CModelCrteza(const CModelCrteza&) = delete;
    CModelCrteza& operator=(const CModelCrteza&) = delete;
    ~CModelCrteza();

    bool Otvoren() const { return m_model != nullptr; }
    // Takes e: added (then still open, for the properties the drawing's defaults replace) or
    // deleted; false when deleted.
    bool Dodaj(AcDbEntity* e);

private:
    AcDbBlockTableRecord* m_model = nullptr;
};

// A line with the drawing's defaults, then the colour index when boja >= 0 and the line type
// when tip is not null; nothing when the drawing refuses it.
void DodajLinijuModela(CModelCrteza& model, const CTacka& a, const CTacka& b, int boja = -1,
                       AcDbObjectId tip = AcDbObjectId());
// A line of colour 0 (by block); nothing when the drawing refuses it.
void DodajLinijuModela(CTacka2d a, CTacka2d b);
// A circle of normal z with the given thickness; nothing when the drawing refuses it.
void DodajKrugModela(CModelCrteza& model, const CTacka& centar, double r, double debljina);
void DodajKrugModela(CTacka2d centar, double r, double debljina);
// A planar polyline (drawing coordinates) as a host polyline of colour 256; false, nothing
// added, when it does not convert or the drawing refuses it.
bool DodajPolilinijuModela(CModelCrteza& model, const CPoliLinija3d& poli);
// A single-line text in the product's text style 13 hanging from the position (top), centred on
// it for justification 1, right of it for 2, left of it for any other; turned by rotation
// (radians), of the given height and colour.
void DodajTekstModela(CModelCrteza& model, const CString& tekst, CTacka2d polozaj, int justification,
                      double visina, int boja, double rotacija = 0);

// The shaping item of a scheme's bars in the working drawing's standard: of the grade (an empty
// one: the example grade) and item name, or with no storey (null names) the example grade's
// item for bars.
COblikovanjeArmatureItem OblikSipkeSheme(const CString* celik, const CString* oblArm);
// The polyline (drawing coordinates) bent with the item's hooks of the end kinds (1 toward the
// polyline's turn, 2 away, else none), its lengths times faktor, m metres per drawing unit, and
// added as DodajPolilinijuModela does.
void DodajSavijenuSipkuModela(CModelCrteza& model, const CPoliLinija3d& poli,
                              const COblikovanjeArmatureItem& item, double faktor, double m, int pocetak,
                              int kraj);

// The first dimension style of that name (case counts, erased ones and records that do not open
// skipped); null, the host's default, when none is found.
AcDbObjectId NadjiStilKote(const CString& stil);
// A rotated dimension, horizontal or vertical, of p1 and p2 (at elevation 0) with its line
// through linija.
void DodajKotuModela(CModelCrteza& model, bool horizontalna, const CTacka& p1, const CTacka& p2,
                     const CTacka& linija, const CString& tekst, const AcDbObjectId& stil);

// The dimensions of one sketch: the style of the name and model space open while they are added.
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
    CModelCrteza* m_model = nullptr;
};

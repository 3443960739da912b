// The scheme of the column drawn after the table: a fixed elevation of a column on its foundation
// through two storeys in scheme units (a tenth of a millimetre on paper), whose bars bend with the
// first group's first storey and whose dimensions take the scheme's style.
#pragma once

#include "elementwizards/column/SkupoviStuba.h"
#include "elementwizards/framework/CrtezModela.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Transform.h"

#include <memory>

class CPoliLinija3d;

class CShemaStuba
{
public:
    // The sets' current data, not owned.
    explicit CShemaStuba(CConfigSetStub* skupovi);
    CShemaStuba(const CShemaStuba&) = delete;
    CShemaStuba& operator=(const CShemaStuba&) = delete;

    // m and s from the drawing's document; false without one.
    bool PostaviIzDokumenta();
    // The frame's size in drawing units.
    CTacka2d VelicinaOkvira() const { return {700 * m_dS, 2000 * m_dS}; }

    void Otvori(const CTransform& polozaj, const CString& stil);
    void Zatvori() { m_model.reset(); }
    // A scheme point in drawing coordinates.
    CTacka Tacka(double x, double y) const;
    void DodajLiniju(const CTacka& a, const CTacka& b, bool isprekidana = false);
    void DodajKotu(bool horizontalna, const CTacka& p1, const CTacka& p2, const CTacka& linija,
                   const CString& tekst);
    // Bends the polyline (drawing coordinates) by its kind and adds it.
    void NacrtajSipku(CPoliLinija3d& poli, int vrsta);
    // n lines from a to b, each the spacing higher than the one before.
    void NacrtajNizLinija(const CTacka& a, const CTacka& b, double razmak, int n);

    CWizardStub* m_pWizard;
    double m_dM = 1;
    double m_dS = 1;
    CTransform m_polozaj;
    AcDbObjectId m_stilKote;
    std::unique_ptr<CModelCrteza> m_model;
};

// The whole scheme with its upper left corner at p.
void NacrtajShemuStuba(CShemaStuba& shema, CTacka2d p);

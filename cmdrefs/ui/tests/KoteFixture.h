// Bars along x in a working drawing of 1:50 and 0.01 m per unit, with a bar text height of 2.5 mm,
// for the dimension jigs; the dimensions of model space read back.
#pragma once

#include "entitystore/creation/Otvoreno.h"
#include "settings/EntityDrawSettings.h"
#include "settings/Funkcionalnost.h"
#include "testkit/ArmaturaFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcEdJig.h"

#include <gtest/gtest.h>

#include <vector>

// Prepares a drawing with one straight bar position and puts back the global settings it changes.
// SetUp copies the draw settings and m_bSpajanjeKota before a test can touch them, and TearDown
// writes them back before the base class takes the drawing down. A test places bars with
// NovaSipka, runs a jig, finds the dimensions with Kote and reads each through Procitaj into a
// plain SKota. A derived fixture calls this SetUp first and this TearDown last.
class KoteFixture : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        m_podesavanja = gEntDrawSett.getR();
        gEntDrawSett.getW().m_Sipka.m_TekstKote.m_FontKote.m_dVisina = 0.0025;
        gEntDrawSett.getW().m_Sipka.m_TekstKote.m_FontPozicije.m_dVisina = 0.001;
        // Of CFunkcionalnost only this one flag is kept and put back; a test that changes others
        // has to save them itself.
        m_spajanje = CFunkcionalnost::getR().m_Sipka.m_bSpajanjeKota;
        m_pozicija = NovaPozicija();
        host::TakeJigDrawings();
    }
    void TearDown() override
    {
        CFunkcionalnost::getW().m_Sipka.m_bSpajanjeKota = m_spajanje;
        gEntDrawSett.getW() = m_podesavanja;
        ArmaturaFixture::TearDown();
    }

    // A position of a straight bar from (0, 0) to (100, 0).
    CId NovaPozicija()
    {
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), CToler::gDefltTol);
        auto* p = new CPozicijaSipke;
        p->SetGeometrijuSipke(g);
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    // A bar of the position moved up by y.
    CId NovaSipka(const CId& pozicija, double y)
    {
        auto* s = new CSipka;
        CTransform t;
        t.Transliraj(CVektor(0, y, 0));
        s->SetTransform(t);
        return U(pozicija, 0, s);
    }

    std::vector<CId> Kote()
    {
        std::vector<CId> kote;
        CBaseManager mgr(&m_db);
        // Opening as CKota fails for entities of other kinds, which is what filters them out.
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
            if (TOtvoreno<const CKota> k{mgr, it.getId()}) kote.push_back(it.getId());
        return kote;
    }

    int m_spajanje = 1;
    CEntityPropertyDataSet m_podesavanja;
    CId m_pozicija;
};

struct SKota
{
    // ids, tacke and linije run in step: index i is the same dimensioned entity in all three.
    std::vector<CId> ids;
    std::vector<CTacka> tacke;
    // The dimension line of each entity.
    std::vector<std::vector<CTacka>> linije;
    CTacka tekst;
    CVektor pravac;
    CString stil;
    int klasa = -1;
};

inline SKota Procitaj(AcDbDatabase& db, const CId& id)
{
    CBaseManager mgr(&db);
    SKota s;
    TOtvoreno<const CKota> k{mgr, id};
    // ASSERT needs a void function, so a dimension that does not open is reported here and an
    // empty SKota returned, with klasa still -1.
    EXPECT_TRUE(k);
    if (!k) return s;
    for (int i = 0; i < k->CountEntities(); ++i)
    {
        s.ids.push_back(k->GetEntity(i));
        s.tacke.push_back(k->GetEntityPos(i));
        std::vector<CTacka> linija;
        for (int j = 0; j < k->GetKotnaLinija(i).GetSize(); ++j)
            linija.push_back(k->GetKotnaLinija(i)[j]);
        s.linije.push_back(linija);
    }
    s.tekst = CTacka(k->GetPolozajTeksta());
    s.pravac = CVektor(k->GetPravacTeksta());
    s.stil = k->GetStilKotiranja();
    s.klasa = k->GetKlasaStilaKotiranja();
    return s;
}

// Compares x and y only; a difference in z goes unnoticed.
inline void OcekujTacku(const CTacka& ocekivana, const CTacka& t)
{
    EXPECT_NEAR(ocekivana.GetX(), t.GetX(), 1e-6);
    EXPECT_NEAR(ocekivana.GetY(), t.GetY(), 1e-6);
}

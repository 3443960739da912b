// A drawing with section-symbol pairs made as the placement makes them, and a module handle
// for the dialog templates of the tests.
#pragma once

#include "cmdsections/SimbolPresekaJig.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Simbol.h"
#include "cmdsections/tests/PresekFixture.h"
#include "host/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct SSimbolPresekaPar
{
    CId izvoriste, odrediste;
};

class SimbolPresekaFixture : public PresekFixture
{
protected:
    // A pair with the label; the source line from (x, 0) to (x, 100), the target below it,
    // scaled about the origin by skala, with the gap when pocetakRupe is not negative.
    SSimbolPresekaPar Par(const CString& labela, double x = 0, double pocetakRupe = -1, double duzinaRupe = 0,
                          double skala = 1)
    {
        CSimbolPresekaSample par;
        par.Izvoriste()->SetIzvoriste(CDuz(CTacka(x, 0, 0), CTacka(x, 100, 0)));
        if (pocetakRupe >= 0)
            EXPECT_TRUE(par.Izvoriste()->SetParamRupe(pocetakRupe, duzinaRupe));
        else
            par.Izvoriste()->SetParamRupe();
        par.Odrediste()->SetLabela(labela);
        if (skala != 1) par.Odrediste()->transformBy(AcGeMatrix3d::scaling(skala));
        par.Odrediste()->SetPozicijaOdredista(CTacka(x, -50, 0));
        EXPECT_TRUE(par.Materijalizuj());
        SSimbolPresekaPar p;
        CBaseManager mgr;
        for (AcDbObjectId hid : ModelSpace(*m_db))
        {
            const CId id(hid);
            const S4Entity* e = mgr.getentR(id);
            if (const auto* o = dynamic_cast<const CSimbolPresekaOdrediste*>(e))
                if (!o->GetIzvoriste().IsNull() && !Poznat(id)) p = {o->GetIzvoriste(), id};
            if (e) mgr.closeent(e);
        }
        m_parovi.push_back(p);
        return p;
    }
    OCArray<CId> Odredista(const std::vector<SSimbolPresekaPar>& parovi) const
    {
        OCArray<CId> ids;
        for (const SSimbolPresekaPar& p : parovi)
            ids.Add(p.odrediste);
        return ids;
    }
    // The target's label in the drawing.
    CString Labela(const CId& odrediste) const
    {
        CBaseManager mgr;
        CString labela;
        if (const auto* o = dynamic_cast<const CSimbolPresekaOdrediste*>(mgr.getentR(odrediste)))
        {
            labela = o->GetLabela();
            mgr.closeent(o);
        }
        return labela;
    }

    std::vector<SSimbolPresekaPar> m_parovi;

private:
    bool Poznat(const CId& id) const
    {
        for (const SSimbolPresekaPar& p : m_parovi)
            if (p.odrediste == id) return true;
        return false;
    }
};

// A centimetre drawing (0.01 m per unit) with the typical meshes Q188, R131 and Q257 (Q188
// chosen last), its formwork "Oplata", the series dialog's resources and a driver that works
// each opening of the series dialog with the next queued steps; the registry's mesh values
// are set to 0 before and after each test.
#pragma once

#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/SerijaMrezeDlg.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "cmdmeshes/tests/TipskeMrezeZaTest.h"
#include "coresvc/RegUtility.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "settings/Funkcionalnost.h"
#include "testkit/CrtezFixture.h"
#include "testkit/VozacDijaloga.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace serijamreza
{
using namespace vozacdijaloga;
using namespace tipskemreze;
typedef CSerijaMrezeDlg Dlg;
typedef TVozac<Dlg>::Koraci Koraci;

// Only the address of this constant is used: cast to HINSTANCE, it gives the test a module handle
// of its own under which the dialog's resources are registered. The value plays no part.
inline const int kModul = 0;

struct SRegistar
{
    int svuda, b, l;
};

inline void UpisiRegistar(SRegistar r)
{
    CRegUtility u;
    u.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kSvudaGlavnaKota, r.svuda, 3, 1);
    u.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakB, r.b, 3, 1);
    u.WriteInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakL, r.l, 3, 1);
}

// Each value starts at -100, and -100 is passed to each read as well, so a test can tell a value
// that was not stored from a stored 0.
inline SRegistar CitajRegistar()
{
    CRegUtility u;
    SRegistar r{-100, -100, -100};
    u.ReadInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kSvudaGlavnaKota, r.svuda, -100, 1);
    u.ReadInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakB, r.b, -100, 1);
    u.ReadInt(SZadnjiUnosMreza::kSekcija, SZadnjiUnosMreza::kRazlomakL, r.l, -100, 1);
    return r;
}

// The steps' end: the record as it stands and the exit OK, without the dialog's own storing.
inline void ZavrsiSaOK(Dlg& d)
{
    // The exit code is a member of its own, apart from the IDOK that ends the modal loop, so both
    // are set here.
    d.m_nIzlaz = Dlg::eiOK;
    d.EndDialog(IDOK);
}

// SetUp copies the global mesh base and the feature settings aside and puts the test's own in
// their place; TearDown copies them back, so that one test's changes do not reach the next.
// Pozicija writes into the formwork m_oplata, and Pozicije reads the same formwork back as plain
// values.
class SerijaMrezaFixture : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        m_hModul = ghCmdMeshesInstance;
        // The module now points at the resources registered just above. The handle it had waits in
        // m_hModul for TearDown.
        ghCmdMeshesInstance = (HINSTANCE)&kModul;
        m_baza = gBazaTipskihMreza;
        m_funkcionalnost = CFunkcionalnost::getR();
        CFunkcionalnost::getW().m_Mreza.m_bPostojecaPozicija = 0;
        gBazaTipskihMreza.BrisiSve();
        for (const CKarakteristikeMreze& m : {kQ188, kR131, kQ257})
            gBazaTipskihMreza.DodajNaKraj(m);
        gBazaTipskihMreza.SetZadnjiIzabraniStr(kQ188.GetNaziv());
        gZadnjiUnosSerijeMreza = SZadnjiUnosMreza();
        UpisiRegistar({0, 0, 0});
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d && d->SetKolikoJeMetaraACADUnit(kU));
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        // Emptied after the unit scale has been set, so that the log starts the test without
        // entries from this setup.
        CBaseManager::ClearRedrawLog();
        ::CMreza::gm_sviRegeni.clear();
        Output();
    }
    void TearDown() override
    {
        gBazaTipskihMreza = m_baza;
        // The cast assigns the settings part of the singleton alone, the same part SetUp copied
        // into m_funkcionalnost.
        static_cast<CPodaciFunkcionalnosti&>(CFunkcionalnost::getW()) = m_funkcionalnost;
        gZadnjiUnosSerijeMreza = SZadnjiUnosMreza();
        UpisiRegistar({0, 0, 0});
        ghCmdMeshesInstance = m_hModul;
        CrtezFixture::TearDown();
    }

    // A position of the formwork with the type and sizes given.
    CId Pozicija(int redniBroj, const CKarakteristikeMreze& tip, const wchar_t* oznaka = L"")
    {
        CBaseManager mgr;
        auto* p = new CPozicijaMreze;
        p->SetRedniBroj(redniBroj);
        p->SetKarakteristikeMreze1(tip);
        p->SetB(tip.GetB());
        p->SetL(tip.GetL());
        p->SetDB(tip.GetDB());
        p->SetDL(tip.GetDL());
        p->PostaviStrDodatnuOznaku(oznaka);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        // List 1 of the formwork holds its positions. The temporary unique_ptr destroys the list
        // wrapper at the end of this statement, before the formwork is closed.
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    // Values copied out of a stored position, so that a test can compare them after the position
    // has been closed.
    struct SPozicija
    {
        int redniBroj;
        CId id;
        CString oznaka;
        std::vector<CId> mreze;
    };
    std::vector<SPozicija> Pozicije()
    {
        std::vector<SPozicija> out;
        CBaseManager mgr;
        const auto* o = static_cast<const COplata*>(mgr.getobjR(m_oplata));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(lista->DajId(i)));
            SPozicija s{p->GetRedniBroj(), lista->DajId(i), p->DajStrDodatnuOznaku(), {}};
            // List 0 of a position holds its meshes; their ids are copied in list order.
            std::unique_ptr<AEntityIdArray> mreze(p->EntityArrayR(0));
            for (int k = 0; k < mreze->BrojElemenata(); ++k)
                s.mreze.push_back(mreze->DajId(k));
            mgr.closeobj(p);
            out.push_back(s);
        }
        mgr.closeobj(o);
        return out;
    }
    int SuZaprljane()
    {
        CBaseManager mgr;
        const auto* o = static_cast<const COplata*>(mgr.getobjR(m_oplata));
        const int n = o->SuZaprljaneTablice(COplata::evtMreze);
        mgr.closeobj(o);
        return n;
    }

    TVozac<Dlg> m_vozac{true};
    CId m_oplata;
    HINSTANCE m_hModul = nullptr;
    CBazaTipskihMreza m_baza;
    CPodaciFunkcionalnosti m_funkcionalnost;
};
} // namespace serijamreza

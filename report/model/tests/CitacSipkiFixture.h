// The drawing the reader tests share: F0 of quantity 0 and F1 of quantity 3 with straight, bent,
// threaded and variable positions and a double-sided assembly bar, saved to DXF and opened again.
#pragma once

#include "report/model/CitacDokumenta.h"
#include "report/model/Redovi.h"
#include "entitystore/Dokument.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/VarPozicijaSipke.h"
#include "settings/Funkcionalnost.h"
#include "settings/PodaciSpecifikacije.h"
#include "settings/ReportSettings.h"
#include "classlib/CStringArray.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/PromenljivaPozicija.h"
#include "testkit/ScratchFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace CitacSipkiFixture
{
// The split rules as bits: 0 bending, 1 straight to the first, 2 thread, 3 threaded to the first,
// 4 shape code, 5 coded to the first, 6 OR, 7 asterisk on bent in the first, 8 in the second.
inline CReportSettings Pravila(int bitovi)
{
    CReportSettings s;
    s.PostaviSpecSipakaNaOsnovuPovijenosti(bitovi >> 0 & 1);
    s.PostaviPraveSipkeUSpec1(bitovi >> 1 & 1);
    s.PostaviSpecSipakaNaOsnovuNavoja(bitovi >> 2 & 1);
    s.PostaviSipkeSaNavojemUSpec1(bitovi >> 3 & 1);
    s.PostaviSpecSipakaNaOsnovuBritanskogaKoda(bitovi >> 4 & 1);
    s.PostaviSipkeSaBritanskimKodomUSpec1(bitovi >> 5 & 1);
    s.PostaviIliPraviloZaSpec1(bitovi >> 6 & 1);
    s.PostaviZvezdicuZaPovijeneSpec1(bitovi >> 7 & 1);
    s.PostaviZvezdicuZaPovijeneSpec2(bitovi >> 8 & 1);
    return s;
}

// A drawing in centimetres, saved to DXF and opened as the working drawing: F0 of quantity 0 and
// F1 of quantity 3 with 5 straight Ø12 6 m ×4, 2 bent L 0.4 + 0.6 ×10, 2 again, 3 threaded Ø16,
// 1 variable Ø10 of five bars and an assembly bar of 2 m on both sides.
class CitacSipkiTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(1, 0.01);
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            m_f0 = d->GetTekucaOplata();
            auto* f1 = new COplata;
            f1->SetNaziv(L"F1");
            f1->SetKolicina(3);
            m_f1 = d->DodajOplatu(mgr, f1);
            mgr.closeobj(d);
            auto* f0 = static_cast<COplata*>(mgr.getobjW(m_f0));
            f0->SetNaziv(L"F0");
            f0->SetKolicina(0);
            mgr.closeobj(f0);
        }
        Dodaj(Prava(600, L"12"), 5, 4);
        Dodaj(Savijena(), 2, 10);
        Dodaj(Savijena(), 2, 10);
        CPozicijaSipke* navoj = Prava(300, L"16");
        navoj->SetTipKuke(1, 3);
        Dodaj(navoj, 3, 2);
        std::unique_ptr<CVarPozicijaSipke> var = PromenljivaPozicija(100, 200, 25);
        var->SetStrCelik(L"B500B");
        var->SetStrOblArm(L"10");
        Dodaj(var.release(), 1, 5);
        {
            auto* m = new CMontaznaArmatura;
            m->SetCelikOblArm(L"B500B", L"8");
            m->SetLEN(0, 10, 1);
            m->SetDuzinaSipke(200);
            m->SetObostrano(1);
            m->SetSpecifikacija(1);
            CBaseManager mgr;
            auto* o = static_cast<COplata*>(mgr.getobjW(m_f1));
            EXPECT_FALSE(std::unique_ptr<AEntityIdArray>(o->EntityArrayW(0))->DodajNovi(m, mgr).IsNull());
            mgr.closeobj(o);
        }
        // Saved and opened again.
        std::wstring zasto;
        const std::wstring fajl = (m_folder.Path() / "crtez.dxf").wstring();
        ASSERT_EQ(Acad::eOk, m_db.dxfOut(fajl.c_str(), &zasto));
        m_procitana = std::make_unique<AcDbDatabase>(false);
        ASSERT_EQ(Acad::eOk, m_procitana->dxfIn(fajl.c_str(), &zasto));
        acdbHostApplicationServices()->setWorkingDatabase(m_procitana.get());
        m_citac = std::make_unique<CCitacDokumenta>(nullptr);
        ASSERT_TRUE(m_citac->m_pDokument);
        m_pozicije = Pozicije(m_citac->DajIdOplate(1));
    }
    void TearDown() override
    {
        m_citac.reset();
        COplata::gm_bUTokuIzvestajKolicine1 = 0;
        CFunkcionalnost::getW().m_Izvestaj.m_bOplataNaNovojStranici = 0;
        DokumentFixture::TearDown();
    }

    static CPozicijaSipke* Prava(double duzina, const wchar_t* oblArm)
    {
        auto* p = new CPozicijaSipke;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(duzina, 0, 0)}), CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(oblArm);
        return p;
    }
    static CPozicijaSipke* Savijena()
    {
        auto* p = new CPozicijaSipke;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 40, 0), CTacka(0, 0, 0), CTacka(60, 0, 0)}), CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        return p;
    }
    CId Dodaj(APozicijaSipke* p, int broj, int komada, const CId& oplata = CId())
    {
        p->SetRedniBr(broj);
        p->SetDeltaKomada(komada);
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata.IsNull() ? m_f1 : oplata));
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        EXPECT_FALSE(id.IsNull());
        return id;
    }
    static std::vector<CId> Pozicije(const CId& oplata)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjR(oplata));
        std::vector<CId> ids;
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        for (int k = 0; k < lista->BrojElemenata(); ++k)
            ids.push_back(lista->DajId(k));
        mgr.closeobj(o);
        return ids;
    }

    // "number[*]" of each row of the chapter, "M" for assembly reinforcement.
    static std::string Redovi(const CPoglavlje& p)
    {
        std::string s;
        for (int i = 0; i < p.m_rows.GetSize(); ++i)
        {
            const auto* r = static_cast<const CRedSpecifikacijeSipke*>(p.m_rows[i]);
            if (!s.empty()) s += " ";
            s += r->m_nPosition ? std::to_string(r->m_nPosition) : "M";
            if (r->m_bMarked) s += "*";
        }
        return s;
    }
    static const CRedSpecifikacijeSipke& Red(const CPoglavlje& p, int i)
    {
        return *static_cast<const CRedSpecifikacijeSipke*>(p.m_rows[i]);
    }

    CScratchFolder m_folder;
    std::unique_ptr<AcDbDatabase> m_procitana;
    std::unique_ptr<CCitacDokumenta> m_citac;
    CId m_f0, m_f1;
    std::vector<CId> m_pozicije;
};
} // namespace CitacSipkiFixture

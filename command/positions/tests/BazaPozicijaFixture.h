// A working drawing for the positions database tests: the document with its current formwork,
// bar positions of L-shaped bars, their drawn bars, more formworks, and the drawing as DXF text
// to compare. Nothing of the user's is read.
#pragma once

#include "testkit/CommandLineFixture.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "testkit/TestKlase.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

class BazaPozicijaFixture : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        m_db = std::make_unique<AcDbDatabase>();
        acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
        ASSERT_TRUE(CDokument::InitDocument(m_db.get()));
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CommandLineFixture::TearDown();
    }

    // An L-shaped bar: a leg of the length along x (in the xz plane when tilted) and 50 along y.
    CId Pozicija(int broj, double duzina = 100, const wchar_t* celik = L"", APozicijaSipke* p = nullptr,
                 bool nagnuta = false, CId oplata = CId())
    {
        if (oplata.IsNull()) oplata = m_oplata;
        CBaseManager mgr;
        if (!p) p = new CPozicijaSipke;
        p->SetRedniBr(broj);
        if (*celik) p->SetStrCelik(celik);
        const double z = nagnuta ? duzina : 0;
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(duzina, 0, z)), TPL_KRAJ, 0, CToler::gDefltTol);
        poli.DodajSegment(CDuz(CTacka(duzina, 0, z), CTacka(duzina, 50, z)), TPL_KRAJ, 0, CToler::gDefltTol);
        CGeometrijaSipke g;
        g.SetPoliLinija3d(poli, CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    // The object of the id opened for writing, as T, given to f.
    template <class T = APozicijaSipke, class F> void Izmeni(const CId& id, F f)
    {
        CBaseManager mgr;
        auto* o = static_cast<T*>(mgr.getobjW(id));
        ASSERT_TRUE(o);
        f(*o);
        mgr.closeobj(o);
    }

    // A drawn bar of the position with its number of pieces.
    CId Sipka(const CId& pozicija, int komada)
    {
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        auto* s = new CSipka;
        s->SetKolicina(komada);
        CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return id;
    }

    // A further formwork of the document, "Druga" numbered 1, in the group.
    CId Oplata(const wchar_t* grupa = L"")
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetRedniBroj(1);
        o->SetNaziv(L"Druga");
        o->SetImeGrupe(grupa);
        CId id = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->DodajNovi(o, mgr);
        mgr.closeobj(d);
        return id;
    }

    // The drawing as the DXF text it saves.
    std::string Dxf()
    {
        const std::wstring file = (m_folder.Path() / "crtez.dxf").wstring();
        std::wstring why;
        EXPECT_EQ(Acad::eOk, m_db->dxfOut(file.c_str(), &why));
        std::ifstream in(std::filesystem::path(file), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::unique_ptr<AcDbDatabase> m_db;
    CScratchFolder m_folder;
    CId m_oplata;
};

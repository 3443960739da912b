#include "entitystore/VarPozicijaSipke.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"

ACRX_DXF_DEFINE_MEMBERS(CVarPozicijaSipke, APozicijaSipke, 0, L"S4VARPOZICIJASIPKE", L"Stavrix7")

void CVarPozicijaSipke::PrekopirajBitneClanove(const APozicijaSipke* other)
{
    APozicijaSipke::PrekopirajBitneClanove(other);
    if (auto* var = dynamic_cast<const CVarPozicijaSipke*>(other))
        m_bZakoniNaPoziciji = var->m_bZakoniNaPoziciji;
}

void CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(const CGeometrijaSipke& geometrija,
                                                                     CArray<SZakonPromene>& zakoni)
{
    zakoni.RemoveAll();
    switch (geometrija.GetTip())
    {
    case tgsKrug:
        zakoni.Add(SZakonPromene(2 * geometrija.GetPoluprecnikKruga()));
        zakoni.Add(SZakonPromene(geometrija.GetDuzinaPreklopa()));
        break;
    case tgsSpirala:
        zakoni.Add(SZakonPromene(
            CTacka::OdstojanjeTacaka(geometrija.GetPocetakOseSpirale(), geometrija.GetKrajOseSpirale())));
        zakoni.Add(SZakonPromene(2 * geometrija.GetPoluprecnikOsnoveSpirale()));
        zakoni.Add(SZakonPromene(geometrija.GetVisinuFazeSpirale()));
        break;
    default:
    {
        const CPoliLinija3d& poli = geometrija.GetPoliLinija3d();
        CDuz duz;
        CLuk luk;
        for (int i = 0; i < poli.BrojSegmenata(); ++i)
        {
            bool jeLuk = poli.GetSegment(i, duz, luk, CToler::gDefltTol) == ASegment3d::SG_LUK3D;
            zakoni.Add(SZakonPromene(jeLuk ? luk.Duzina() : duz.Duzina()));
        }
    }
    }
}

int CVarPozicijaSipke::InicijalizacijaZakonaPromeneSegmenata(const CId& pozicija,
                                                             CArray<SZakonPromene>& zakoni)
{
    zakoni.RemoveAll();
    auto* p = dynamic_cast<const APozicijaSipke*>(pozicija.GetObjectId().object());
    if (!p) return 0;
    DefaultInicijalizacijaZakonaPromeneSegmenata(p->GetGeometrijuSipke(), zakoni);
    return 1;
}

void CVarPozicijaSipke::GetIzracunateGeometrijeSipki(OCArray<CPoliLinija3d>& out, int savijene, int, int,
                                                     OCArray<CTransform>* polozaji, double, double,
                                                     const CToler&, int, const CLinijaSerije*,
                                                     const COblastSerije*, bool, int* ok) const
{
    out.RemoveAll();
    if (polozaji) polozaji->RemoveAll();
    CPoliLinija3d sipka;
    int uspeh = 1;
    if (savijene)
        DajSavijenuPoliliniju(GetGeometrijuSipke(), sipka, nullptr, true, true, &uspeh);
    else
    {
        CGeometrijaSipke g(GetGeometrijuSipke());
        g.PoliLinearizuj();
        sipka = g.GetPoliLinija3d();
    }
    out.Add(sipka);
    if (polozaji) polozaji->Add(CTransform());
    if (ok) *ok = uspeh;
}

void CVarPozicijaSipke::VratiDuzinePojedinacnihSipakaZaSpecifikaciju(CArray<double, double>& duzine) const
{
    duzine.RemoveAll();
    duzine.Add(DuzinaGeometrijeZaSpecifikaciju(0).Konstanta());
}

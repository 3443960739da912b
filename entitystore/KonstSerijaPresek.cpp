#include "entitystore/DokumentSavijanja.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"

#include <numbers>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

CPoliLinija3d PoliOdDuzi(const CDuz& duz)
{
    CPoliLinija3d p;
    p.DodajSegment(duz, TPL_KRAJ, 0, Tol());
    return p;
}
} // namespace

void AKonstSerijaPresek::Preseci(OCArray<CDuz>& duzi, int redak) const
{
    GetLinijaSerije().GetGeometrijuZaCrtanjeKSPreseci(duzi, redak, Tol(), 0);
}

void AKonstSerijaPresek::DajSipke(std::vector<CPoliLinija3d>& sipke) const
{
    OCArray<CDuz> duzi;
    Preseci(duzi, 0);
    sipke.clear();
    sipke.reserve(duzi.GetSize());
    for (int i = 0; i < duzi.GetSize(); ++i)
        sipke.push_back(PoliOdDuzi(duzi[i]));
}

void AKonstSerijaPresek::DajPrikazaneSipke(std::vector<int>& indeksi) const
{
    OCArray<CDuz> sve;
    Preseci(sve, 0);
    indeksi.clear();
    if (!m_bRucnoPodesavanje)
    {
        for (int i = 0; i < sve.GetSize(); ++i)
            indeksi.push_back(i);
        return;
    }
    // The sparse bars are some of all, in the same order.
    OCArray<CDuz> retke;
    Preseci(retke, 1);
    int j = 0;
    for (int i = 0; i < retke.GetSize(); ++i)
    {
        while (j < sve.GetSize() && !sve[j].GetTeme1().IsEqual(retke[i].GetTeme1(), Tol()))
            ++j;
        if (j < sve.GetSize()) indeksi.push_back(j++);
    }
}

Adesk::Boolean AKonstSerijaPresek::Nacrtaj(AcGiWorldDraw* wd)
{
    ASerija::Nacrtaj(wd);
    CrtajKotnuLiniju(wd);
    return true;
}

void AKonstSerijaPresek::DajKotnuLiniju(OCArray<CPoliLinija3d>& linije) const
{
    OCArray<CPoliLinija3d> oznake;
    GetLinijaSerije().GetGeometrijuZaKotnuLinijuKSP(linije, 1, m_bRucnoPodesavanje, 0, 0.0, 0.0, oznake, 0,
                                                    Tol(), 0);
}

void AKonstSerijaPresek::CrtajKotnuLiniju(AcGiWorldDraw* wd) const
{
    if (!m_bCrtajKotnuLiniju) return;
    OCArray<CPoliLinija3d> linije;
    DajKotnuLiniju(linije);
    for (int i = 0; i < linije.GetSize(); ++i)
        linije[i].worldDraw(wd, 1);
    IspisivanjeMedjukota(GetLinijaSerije(), GetLinijaSerije(), CTransform(), wd, TipSerije(), nullptr,
                         nullptr);
}

double AKonstSerijaPresek::PrecnikSipke() const
{
    const APozicijaSipke* pozicija = Pozicija();
    if (!pozicija) return 0.0;
    const SDokumentSavijanja d = SDokumentSavijanja::Procitaj(*pozicija);
    return d.metaraPoJedinici > 0 ? d.Oblikovanje(*pozicija).GetPrecnik() / d.metaraPoJedinici : 0.0;
}

void CKonstSerijaUpoduznomPreseku::GetGeometrijeZa3dPrikaz(std::vector<CPoliLinija3d>& out) const
{
    out.clear();
    const APozicijaSipke* pozicija = Pozicija();
    if (!pozicija) return;
    CPoliLinija3d Q;
    pozicija->DajSavijenuKanonizovanuPolilinijuPozicije(Q, nullptr, true, nullptr);
    CTransform R;
    R.SetJed();
    R.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), GetUgao());
    Q.Transformisi(R);
    OCArray<CDuz> S;
    Preseci(S, 0);
    const CVektor n = GetLinijaSerije().GetNormaluNaRavan();
    const CVektor svet[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
    out.assign(S.GetSize(), Q);
    for (int i = 0; i < S.GetSize(); ++i)
    {
        CPoliLinija3d& kopija = out[i];
        if (GetOkoYose())
        {
            CTransform X;
            X.SetJed();
            X.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), std::numbers::pi);
            kopija.Transformisi(X);
        }
        CVektor d = S[i].GetVektor();
        d.Normalizuj(Tol());
        CVektor b = d * n;
        b.Normalizuj(Tol());
        const CVektor ose[3] = {d, n, b};
        CTransform T;
        T.SetJed();
        if (T.PrevediSistemUSistem(ose, S[i].GetTeme1(), svet, kopija.GetGabarit().GetMinTeme()))
            kopija.Transformisi(T);
    }
}

void AKonstSerijaPresek::DajKruzice(std::vector<CTacka>& centri, double& r) const
{
    centri.clear();
    r = PrecnikSipke() / 2;
    OCArray<CDuz> S;
    Preseci(S, 0);
    std::vector<int> prikazane;
    DajPrikazaneSipke(prikazane);
    const bool saVisinom = GetLinijaSerije().GetDuzinaVisine() != 0.0;
    for (int i : prikazane)
    {
        centri.push_back(S[i].GetTeme1());
        if (saVisinom) centri.push_back(S[i].GetTeme2());
    }
}

void CKonstSerijaUpoprecnomPreseku::GetGeometrijeZa3dPrikaz(std::vector<CPoliLinija3d>& out) const
{
    out.clear();
    const APozicijaSipke* pozicija = Pozicija();
    if (!pozicija) return;
    const double duzina = pozicija->GetGeometrijuSipke().Duzina();
    CVektor n = GetLinijaSerije().GetNormaluNaRavan();
    n.Normalizuj(Tol());
    OCArray<CDuz> S;
    Preseci(S, 0);
    for (int i = 0; i < S.GetSize(); ++i)
        out.push_back(PoliOdDuzi(CDuz(S[i].GetTeme1(), S[i].GetTeme1() + n * duzina)));
}

Adesk::Boolean AKonstSerijaPresek::NacrtajKruzice(AcGiWorldDraw* wd)
{
    const int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : BojaIzPodesavanja();
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    GetLinijaSerije().GetPoli3d().worldDraw(wd, 1);
    std::vector<CTacka> centri;
    double r = 0;
    DajKruzice(centri, r);
    CVektor n = GetLinijaSerije().GetNormaluNaRavan();
    n.Normalizuj(Tol());
    const AcGiFillType fill = wd->subEntityTraits().fillType();
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    for (const CTacka& c : centri)
        wd->geometry().circle(c.GetAcGePoint(), r, n.GetAcGeVector());
    wd->subEntityTraits().setFillType(fill);
    CrtajKotnuLiniju(wd);
    return true;
}

#include "entitystore/PoprecniPresek.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/TekstUCrtezu.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_PoprecniPresek.h"
#include "settings/TumacJezikaKote_PoprecniPresek.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"

#include <algorithm>
#include <cmath>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(CPoprecniPresek, AInstanca, 0, L"S4POPRECNIPRESEK", L"Stavrix7")

int CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek = -1;

bool CPoprecniPresek::KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const
{
    if (klasa) *klasa = EKlasaStilaKotiranja::PoprecniPresek;
    return true;
}

bool CPoprecniPresek::BrisiPresek(int i)
{
    if (i < 0 || i >= BrojPreseka()) return false;
    m_preseci.RemoveAt(i);
    if (m_nTipKotiranja == tkppPojedinacno && i < BrojKota()) m_kote.RemoveAt(i);
    return true;
}

void CPoprecniPresek::DodajProizvoljanPresek()
{
    const int n = BrojPreseka();
    const CTacka tacka = n ? m_preseci[n - 1] + OsaX() * (2 * Precnik()) : CTacka();
    // The new label belongs to the new bar only when every bar has its own.
    if (m_nTipKotiranja == tkppPojedinacno && BrojKota() == n)
        m_kote.Add(n ? tacka + (m_kote[n - 1] - m_preseci[n - 1]) : tacka);
    m_preseci.Add(tacka);
}

void CPoprecniPresek::SetTipKotiranja(ETipKotiranjaPoprecnogPreseka tip)
{
    if (tip >= tkppZvezdasto && tip <= tkppBezKote) m_nTipKotiranja = tip;
}

bool CPoprecniPresek::SetKota(int i, const CTacka& tacka)
{
    if (i < 0 || i >= BrojKota()) return false;
    m_kote[i] = tacka;
    return true;
}

// The arbitrary axis of the plane, as the host takes it for planar entities.
CVektor CPoprecniPresek::OsaX() const
{
    const CVektor n = Normala();
    constexpr double granica = 1.0 / 64;
    const CVektor osa =
        std::fabs(n.GetX()) < granica && std::fabs(n.GetY()) < granica ? CVektor::yVektor : CVektor::zVektor;
    return CVektor::CrossProductNorm(osa, n);
}

CVektor CPoprecniPresek::OsaY() const
{
    return CVektor::CrossProductNorm(Normala(), OsaX());
}

CVektor CPoprecniPresek::Normala() const
{
    return m_normala.IsNull(CToler::gDefltTol) ? CVektor::zVektor : m_normala.Normal(CToler::gDefltTol);
}

double CPoprecniPresek::Precnik() const
{
    auto* pozicija = dynamic_cast<const APozicijaSipke*>(GetParent().GetObjectId().object());
    if (!pozicija || pozicija->isErased()) return 0;
    double metaraPoJedinici = 0.01;
    CBaseManager manager(Crtez(), etlLevel1);
    const CDokument* dokument = manager.database() ? CDokument::getR(manager) : nullptr;
    if (dokument) metaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
    COblikovanjeArmatureItem oblikovanje;
    if (!pozicija->GetPosebnoOblikovanje(oblikovanje))
        oblikovanje = (dokument ? dokument->GetPropis() : CPropis::Ugradjeni()).GetOblArm(*pozicija);
    manager.closeobj(dokument);
    return metaraPoJedinici > 0 ? oblikovanje.GetPrecnik() / metaraPoJedinici : 0;
}

// A section outside a drawing (a jig's copy) draws with its position's drawing.
AcDbDatabase* CPoprecniPresek::Crtez() const
{
    if (database()) return database();
    const AcDbObject* pozicija = GetParent().GetObjectId().object();
    return pozicija ? pozicija->database() : nullptr;
}

Acad::ErrorStatus CPoprecniPresek::copyFrom(const AcDbObject* other)
{
    auto* izvor = dynamic_cast<const CPoprecniPresek*>(other);
    if (!izvor) return Acad::eNotThatKindOfClass;
    if (izvor == this) return Acad::eOk;
    PrekopirajZapis(*izvor);
    SetParent(izvor->GetParent());
    m_eRezim = rcppSve;
    return Acad::eOk;
}

CPoprecniPresek* CPoprecniPresek::clone() const
{
    auto* kopija = new CPoprecniPresek;
    kopija->copyFrom(this);
    return kopija;
}

Acad::ErrorStatus CPoprecniPresek::transformBy(const AcGeMatrix3d& xform)
{
    CTransform t(xform);
    for (int i = 0; i < BrojPreseka(); ++i)
        m_preseci[i].Transformisi(t);
    for (int i = 0; i < BrojKota(); ++i)
        m_kote[i].Transformisi(t);
    m_normala.Transformisi(t);
    m_normala.Normalizuj(CToler::gDefltTol);
    return Acad::eOk;
}

namespace
{
void Linija(AcGiWorldDraw* wd, const CTacka& a, const CTacka& b)
{
    const AcGePoint3d t[2] = {a.GetAcGePoint(), b.GetAcGePoint()};
    wd->geometry().polyline(2, t);
}

// The point of the bar's rim towards the point.
CTacka Obod(const CTacka& centar, const CTacka& ka, double r)
{
    const CVektor v = ka - centar;
    return v.IsNull(CToler::gDefltTol) ? centar : centar + v.Normal(CToler::gDefltTol) * r;
}
} // namespace

void CPoprecniPresek::DajTekstoveKote(int brojKomada, OCArray<COznaceniTekst>& prvi,
                                      OCArray<COznaceniTekst>& drugi) const
{
    prvi.RemoveAll();
    drugi.RemoveAll();
    CBaseManager manager(Crtez(), etlLevel1);
    const CDokument* dokument = manager.database() ? CDokument::getR(manager) : nullptr;
    if (!dokument) return;
    auto* lista = dynamic_cast<const CKonfigListaStilaKote_PoprecniPresek*>(
        dokument->GetStilKoteR().ConfigListR(EKlasaStilaKotiranja::PoprecniPresek));
    if (lista && lista->Count() > 0)
    {
        const CPodaciStilaKote_PoprecniPresek& stil =
            lista->DataSetR(std::max(lista->Find(m_strStilKotiranja), 0));
        CTumacJezikaKote_PoprecniPresek tumac;
        tumac.m_nBrojKomada = brojKomada;
        tumac.m_sKomentar = GetKomentar();
        tumac.m_FormatDuzine = stil.m_formatDuzine;
        if (auto* pozicija = dynamic_cast<const APozicijaSipke*>(manager.getobjR(GetParent())))
        {
            tumac.m_nPozicija = pozicija->GetRedniBroj();
            tumac.m_sPrecnik = pozicija->GetStrOblArm();
            tumac.m_sVrstaArmature = pozicija->GetStrCelik();
            tumac.m_bUzengija = pozicija->GetUzengija() != 0;
            tumac.m_ZakonDuzine = pozicija->DuzinaGeometrijeZaSpecifikaciju(1);
            if (const CCelikItem* celik = dokument->GetPropis().GetCelik(pozicija->GetStrCelik()))
                tumac.m_sOznakaUzengije = celik->GetOznakaUzengije();
            if (auto* oplata = dynamic_cast<const COplata*>(manager.getobjR(pozicija->GetParent())))
            {
                tumac.m_sOznakaOplate = oplata->GetNazivSaRbr();
                manager.closeobj(oplata);
            }
            manager.closeobj(pozicija);
        }
        tumac.DajNizOznacenihTekstova(stil.m_kota.m_prviFormat, prvi, dokument);
        tumac.DajNizOznacenihTekstova(stil.m_kota.m_drugiFormat, drugi, dokument);
    }
    manager.closeobj(dokument);
}

// The text heights of the drawing's labels: the scale over the metres per drawing unit.
namespace
{
double FaktorOznake(AcDbDatabase* crtez)
{
    CBaseManager manager(crtez, etlLevel1);
    const CDokument* dokument = manager.database() ? CDokument::getR(manager) : nullptr;
    if (!dokument) return 0;
    const double metara = dokument->GetKolikoJeMetaraACADUnit();
    const double k = metara > 0 ? dokument->GetRazmera() / metara : 0;
    manager.closeobj(dokument);
    return k;
}
} // namespace

double CPoprecniPresek::DuzinaTekstaKote() const
{
    const double k = FaktorOznake(Crtez());
    if (!(k > 0)) return 0;
    const TekstUCrtezu::SStilReda stil = TekstUCrtezu::StilReda(
        CEntityDrawSettings::GetTekstKote(EKlasaStilaKotiranja::PoprecniPresek, tiNema), k);
    OCArray<COznaceniTekst> redovi[2];
    DajTekstoveKote(BrojPreseka(), redovi[0], redovi[1]);
    return std::max(TekstUCrtezu::DuzinaReda(redovi[0], stil), TekstUCrtezu::DuzinaReda(redovi[1], stil));
}

// The two rows of the label from the point along the direction, the first above, the second
// below the base line.
void CPoprecniPresek::NacrtajOznaku(AcGiWorldDraw* wd, const CTacka& tacka, const CVektor& pravac,
                                    int brojKomada) const
{
    CBaseManager manager(Crtez(), etlLevel1);
    const CDokument* dokument = manager.database() ? CDokument::getR(manager) : nullptr;
    if (!dokument) return;
    const double metara = dokument->GetKolikoJeMetaraACADUnit();
    const double k = metara > 0 ? dokument->GetRazmera() / metara : 0;
    manager.closeobj(dokument);
    const TekstUCrtezu::SStilReda stil = TekstUCrtezu::StilReda(
        CEntityDrawSettings::GetTekstKote(EKlasaStilaKotiranja::PoprecniPresek, tiNema), k);
    OCArray<COznaceniTekst> redovi[2];
    DajTekstoveKote(brojKomada, redovi[0], redovi[1]);
    const CVektor n = Normala();
    const CVektor u = pravac.IsNull(CToler::gDefltTol) ? OsaX() : pravac.Normal(CToler::gDefltTol);
    const CVektor gore = CVektor::CrossProductNorm(n, u);
    for (int r = 0; r < 2; ++r)
        TekstUCrtezu::NapisiRed(wd, redovi[r], tacka, n, u, gore, r == 0, stil);
}

Adesk::Boolean CPoprecniPresek::Nacrtaj(AcGiWorldDraw* wd)
{
    const double r = Precnik() / 2 * GetScaleFactor();
    const CVektor n = Normala();

    const int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja()
                                             : gEntDrawSett.getR().m_PoprecniPresek.m_BojaSipke.m_nBoja;
    AcGiSubEntityTraits& osobine = wd->subEntityTraits();
    osobine.setColor((Adesk::UInt16)boja);
    const AcGiFillType ispuna = osobine.fillType();
    osobine.setFillType(kAcGiFillAlways);
    for (int i = 0; i < BrojPreseka(); ++i)
    {
        osobine.setSelectionMarker(i + 1);
        if (r > 0)
            wd->geometry().circle(m_preseci[i].GetAcGePoint(), r, n.GetAcGeVector());
        else
            Linija(wd, m_preseci[i], m_preseci[i]);
    }
    osobine.setFillType(ispuna);
    osobine.setSelectionMarker(0);
    if (m_eRezim == rcppSamoPreseci || BrojPreseka() == 0) return true;

    osobine.setColor((Adesk::UInt16)gEntDrawSett.getR().m_PoprecniPresek.m_KotnaLinija.m_nBoja);
    const bool d0 = BrojKota() > 0, d1 = BrojKota() > 1;
    switch (m_nTipKotiranja)
    {
    case tkppZvezdasto:
        for (int i = 0; d0 && i < BrojPreseka(); ++i)
            Linija(wd, m_kote[0], Obod(m_preseci[i], m_kote[0], r));
        break;
    case tkppParalelno:
        if (d0)
        {
            // Along x when the bars spread along x at least as far as along y.
            const CVektor x = OsaX(), y = OsaY();
            double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
            for (int i = 0; i < BrojPreseka(); ++i)
            {
                const CVektor v = m_preseci[i] - CTacka();
                x0 = std::min(x0, CVektor::SkalarniProizvod(v, x)),
                x1 = std::max(x1, CVektor::SkalarniProizvod(v, x));
                y0 = std::min(y0, CVektor::SkalarniProizvod(v, y)),
                y1 = std::max(y1, CVektor::SkalarniProizvod(v, y));
            }
            const CVektor a = x1 - x0 >= y1 - y0 ? x : y;
            double t0 = 0, t1 = 0;
            for (int i = 0; i < BrojPreseka(); ++i)
            {
                const double t = CVektor::SkalarniProizvod(m_preseci[i] - m_kote[0], a);
                const CTacka podnozje = m_kote[0] + a * t;
                t0 = std::min(t0, t), t1 = std::max(t1, t);
                Linija(wd, Obod(m_preseci[i], podnozje, r), podnozje);
            }
            Linija(wd, m_kote[0] + a * t0, m_kote[0] + a * t1);
        }
        break;
    case tkppPojedinacno:
    {
        // Only labels that have a bar; while a jig drags, those placed so far.
        int broj = std::min(BrojKota(), BrojPreseka());
        if (m_eRezim == rcppPostojeceTacke &&
            CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek >= 0)
            broj = std::min(broj, CAcadCrtezKotePoprecnogPreseka::gm_nTrenutnoDragovaniPresek + 1);
        for (int i = 0; i < broj; ++i)
            Linija(wd, Obod(m_preseci[i], m_kote[i], r), m_kote[i]);
        for (int i = 0; i < broj; ++i)
            NacrtajOznaku(wd, m_kote[i], OsaX(), 1);
        return true;
    }
    case tkppNepovezano:
        if (d0) NacrtajOznaku(wd, m_kote[0], d1 ? m_kote[1] - m_kote[0] : OsaX(), BrojPreseka());
        return true;
    default:
        return true;
    }
    if (d1)
    {
        Linija(wd, m_kote[0], m_kote[1]);
        NacrtajOznaku(wd, m_kote[1], m_kote[1] - m_kote[0], BrojPreseka());
    }
    return true;
}

#include "entitystore/Sipka.h"
#include "entitystore/DokumentSavijanja.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/PozicijaSipke.h"
#include "settings/EntityDrawSettings.h"
#include "host/AcGiWorldDraw.h"

#include <cmath>
#include <iterator>
#include <mutex>
#include <string>

ACRX_DEFINE_MEMBERS(ASipka)
ACRX_DXF_DEFINE_MEMBERS(CSipka, ASipka, 0, L"S4SIPKA", L"Stavrix7")

bool ASipka::KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const
{
    if (klasa) *klasa = EKlasaStilaKotiranja::Sipka;
    return true;
}

int ASipka::GetTipPokazivaca(int kraj, int) const
{
    return kraj == 1 || kraj == 2 ? m_nTipPokazivaca[kraj - 1] : tpBezSimbola;
}

void ASipka::SetTipPokazivaca(int kraj, int tip)
{
    if ((kraj == 1 || kraj == 2) && IspravanPokazivac(tip)) m_nTipPokazivaca[kraj - 1] = tip;
}

void ASipka::SetKolicina(int kolicina)
{
    if (kolicina >= 0) m_nKolicina = kolicina;
}

void ASipka::DajSpisakSlojevaZaIzbor(CArray<int>& slojevi, CArray<CString>& nazivi)
{
    slojevi.RemoveAll();
    nazivi.RemoveAll();
    for (int sloj : {0, 1, 2, 3, 4, 5, -1, -2, -3, -4, -5})
    {
        slojevi.Add(sloj);
        nazivi.Add(CString(std::to_wstring(sloj).c_str()));
    }
}

CGeometrijaSipke ASipka::GetGeometrijuSipke() const
{
    const APozicijaSipke* pozicija = Pozicija();
    return pozicija ? pozicija->GetGeometrijuSipke() : CGeometrijaSipke();
}

int ASipka::JeUzengija() const
{
    const APozicijaSipke* pozicija = Pozicija();
    return pozicija ? pozicija->GetUzengija() : 0;
}

int ASipka::DajSavijenuGeometriju(CGeometrijaSipke& out, CArray<int>* mapa) const
{
    out = CGeometrijaSipke();
    if (mapa) mapa->RemoveAll();
    const APozicijaSipke* pozicija = Pozicija();
    if (!pozicija) return 0;
    if (!mapa) return pozicija->DajSavijenuGeometrijuSipke(out);
    CPoliLinija3d savijena;
    OCArray<int> izvori;
    const int ok = pozicija->DajSavijenuPoliliniju(pozicija->GetGeometrijuSipke(), savijena, &izvori, true,
                                                   true, nullptr);
    out = CGeometrijaSipke(savijena);
    for (int i = 0; i < izvori.GetSize(); ++i)
        mapa->Add(izvori[i]);
    return ok;
}

int ASipka::DajVrstuPokazivacaOdOdabira(int odabir, int vrstaSpojnice, int provereno)
{
    // The pointer of each choice, unchecked and checked.
    static constexpr int kPokazivaci[][2] = {{0, 0}, {1, 2}, {5, 6}, {3, 4}, {7, 8}, {tpKruzic, tpKruzic}};
    if (odabir >= 1 && odabir <= 5) return kPokazivaci[odabir][provereno ? 1 : 0];
    if (odabir == 6 && vrstaSpojnice >= 1 && vrstaSpojnice <= tpPoslednjaSpojnica - tpPrvaSpojnica + 1)
        return tpPrvaSpojnica + vrstaSpojnice - 1;
    return tpBezSimbola;
}

Acad::ErrorStatus ASipka::transformBy(const AcGeMatrix3d& xform)
{
    m_transform.DodajTransform(CTransform(xform));
    return Acad::eOk;
}

int ASipka::BojaIzPodesavanja() const
{
    const epgBojaSipke& boje = gEntDrawSett.getR().m_Sipka.m_Boja;
    return JeUzengija() ? boje.m_nBojaUzengije : boje.m_nBojaSipke;
}

namespace
{
std::mutex gNacrtane;

// Whether the transform keeps lengths and angles (a move, a turn, a mirror): a stroke's points
// moved under it are then those the moved geometry draws itself.
bool Kruta(const CTransform& t)
{
    for (int c = 0; c < 3; ++c)
        if (t.GetKoef(3, c) != 0) return false;
    if (t.GetKoef(3, 3) != 1) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j)
        {
            double skalar = 0;
            for (int r = 0; r < 3; ++r)
                skalar += t.GetKoef(r, i) * t.GetKoef(r, j);
            if (std::fabs(skalar - (i == j ? 1.0 : 0.0)) > 1e-12) return false;
        }
    return true;
}

AcGePoint3d Pomeri(const AcGePoint3d& p, const CTransform& t)
{
    CTacka q(p);
    q.Transformisi(t);
    return q.GetAcGePoint();
}
} // namespace

std::shared_ptr<std::vector<ASipka::SNacrtana::SPotez>> ASipka::Potezi(const CGeometrijaSipke& geometrija)
{
    // One recording a thread, its room kept from bar to bar.
    thread_local AcGiWorldDraw snimak;
    snimak.clear();
    geometrija.worldDraw(&snimak, 1);
    auto potezi = std::make_shared<std::vector<SNacrtana::SPotez>>();
    potezi->reserve(snimak.geometry().primitives().size());
    for (const AcGiWorldGeometry::Primitive& p : snimak.geometry().primitives())
    {
        using P = AcGiWorldGeometry::Primitive;
        // Each segment a line or an arc under a marker of its own, as the polyline draws them.
        const bool luk = p.kind == P::kCircularArc && p.points.size() == 3 && p.arcType == kAcGiArcSimple;
        const bool duz =
            p.kind == P::kPolyline && p.points.size() == 2 && !p.hasNormal && p.baseSubEntMarker == -1;
        if ((!luk && !duz) || p.selectionMarker == 0) return nullptr;
        SNacrtana::SPotez potez{
            luk, {p.points[0], p.points[1], luk ? p.points[2] : AcGePoint3d()}, p.selectionMarker};
        potezi->push_back(potez);
    }
    return potezi;
}

std::shared_ptr<const std::vector<ASipka::SNacrtana::SPotez>>
ASipka::PoteziZaCrtanje(const CTransform*& pomeranje) const
{
    pomeranje = nullptr;
    const APozicijaSipke* pozicija = Pozicija();
    uint64_t pravila = 0, pecatPozicije = 0;
    if (pozicija && database() && pozicija->database() && !isWriteEnabled() && !pozicija->isWriteEnabled())
    {
        pravila = SDokumentSavijanja::Pecat(pozicija->database());
        pecatPozicije = pozicija->PecatSadrzaja();
    }
    if (!pecatPozicije) pravila = 0;
    SNacrtana& n = m_nacrtana.m;
    if (pravila)
    {
        std::lock_guard zakljucan(gNacrtane);
        if (n.potezi && n.pozicija == pozicija && n.pecatPozicije == pecatPozicije &&
            n.pecatPravila == pravila && n.pecatSipke == changeStamp())
            return n.potezi;
    }
    std::shared_ptr<std::vector<SNacrtana::SPotez>> potezi;
    if (pravila && Kruta(m_transform))
    {
        // The strokes of the last positions drawn on this thread, in their own frames: a bar of
        // one of them draws them moved under its transform, the hooks' arcs not made again. The
        // first bar of a position keeps its own moved copy, for a drawing whose positions take
        // turns past these few.
        struct SPozicije
        {
            SNacrtana unosi[16];
            size_t sledeci = 0;
        };
        thread_local SPozicije pozicije;
        for (const SNacrtana& u : pozicije.unosi)
            if (u.potezi && u.pozicija == pozicija && u.pecatPozicije == pecatPozicije &&
                u.pecatPravila == pravila)
            {
                pomeranje = &m_transform;
                return u.potezi;
            }
        CGeometrijaSipke geometrija;
        DajSavijenuGeometriju(geometrija, nullptr);
        std::shared_ptr<const std::vector<SNacrtana::SPotez>> svoji = Potezi(geometrija);
        if (!svoji) return nullptr;
        pozicije.unosi[pozicije.sledeci++ % std::size(pozicije.unosi)] =
            SNacrtana{pozicija, pecatPozicije, pravila, 0, svoji};
        potezi = std::make_shared<std::vector<SNacrtana::SPotez>>(*svoji);
        for (SNacrtana::SPotez& p : *potezi)
            for (int k = 0; k < (p.luk ? 3 : 2); ++k)
                p.t[k] = Pomeri(p.t[k], m_transform);
    }
    else
    {
        // The bar is drawn bent: hooks at its ends and rounded corners.
        CGeometrijaSipke geometrija;
        DajSavijenuGeometriju(geometrija, nullptr);
        geometrija.Transformisi(m_transform);
        potezi = Potezi(geometrija);
        if (!potezi) return nullptr;
    }
    if (pravila)
    {
        std::lock_guard zakljucan(gNacrtane);
        n = SNacrtana{pozicija, pecatPozicije, pravila, changeStamp(), potezi};
    }
    return potezi;
}

Adesk::Boolean ASipka::Nacrtaj(AcGiWorldDraw* wd)
{
    const CTransform* pomeranje = nullptr;
    const auto potezi = PoteziZaCrtanje(pomeranje);
    int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : BojaIzPodesavanja();
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    if (!potezi)
    {
        CGeometrijaSipke geometrija;
        DajSavijenuGeometriju(geometrija, nullptr);
        geometrija.Transformisi(m_transform);
        geometrija.worldDraw(wd, 1);
        return true;
    }
    for (const SNacrtana::SPotez& p : *potezi)
    {
        wd->subEntityTraits().setSelectionMarker(p.marker);
        AcGePoint3d t[3] = {p.t[0], p.t[1], p.t[2]};
        if (pomeranje)
            for (int k = 0; k < (p.luk ? 3 : 2); ++k)
                t[k] = Pomeri(t[k], *pomeranje);
        if (p.luk)
            wd->geometry().circularArc(t[0], t[1], t[2], kAcGiArcSimple);
        else
            wd->geometry().polyline(2, t);
    }
    return true;
}

int ASipka::BrojBezPozicije(AcDbDatabase* db)
{
    int broj = 0;
    for (CEntityIterator it(db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        if (auto* sipka = dynamic_cast<const ASipka*>(it.getId().GetObjectId().object());
            sipka && !sipka->Pozicija())
            ++broj;
    return broj;
}

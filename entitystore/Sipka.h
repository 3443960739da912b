// A drawn bar: the geometry of its position (ASipka::GetGeometrijuSipke) placed by its
// transform, with pointer symbols at its ends, a quantity, and the layer it lies in with the
// place of the layer symbol. CSipka is the single bar; the representative bar of a series is
// CReprezent.
#pragma once

#include "entitystore/Instanca.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/ge/AcGePoint3d.h"

#include <cstdint>
#include <memory>
#include <vector>

class ENTITYSTORE_API ASipka : public AInstanca
{
public:
    ACRX_DECLARE_MEMBERS(ASipka)
    static constexpr wchar_t kPodklasa[] = L"ASipka";
    static constexpr unsigned short kVerzija = 1;

    ETipInstance TipInstance() const override { return tiSipka; }
    // Its lines and arcs only.
    bool CrtaTekst() const override { return false; }
    bool KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const override;
    int KolicinaZaSpecifikaciju() const override { return m_nKolicina; }
    // 1 a bar of its own, 2 the representative bar of a series or of a stirrup.
    virtual int TipSipke() const { return TipEntiteta(); }

    const CTransform& GetTransform() const { return m_transform; }
    void SetTransform(const CTransform& transform) { m_transform = transform; }
    // End 1 the start, 2 the end (tpBezSimbola for another end); the second argument is the
    // callers' and changes nothing. A kind outside 0..12 or another end is ignored.
    int GetTipPokazivaca(int kraj, int = 1) const;
    void SetTipPokazivaca(int kraj, int tip);
    int GetKolicina() const { return m_nKolicina; }
    // Below 0 is ignored.
    void SetKolicina(int kolicina);
    int DajSlojSipke() const { return m_nSloj; }
    void PostaviSlojSipke(int sloj) { m_nSloj = sloj; }
    // The layers a bar or series may lie in, with their names: 0 none, then 1 to 5 marks on one
    // side and -1 to -5 on the other.
    static void DajSpisakSlojevaZaIzbor(CArray<int>& slojevi, CArray<CString>& nazivi);
    static bool IspravanSloj(int sloj) { return sloj >= -5 && sloj <= 5; }
    // The place of the layer symbol as a fraction of the bar's length; −1 the default place.
    double DajParametarSimvolaSloja() const { return m_dParametarSimvolaSloja; }
    void PostaviParametarSimvolaSloja(double parametar) { m_dParametarSimvolaSloja = parametar; }

    // The geometry of the bar before its transform: the position's (an empty one when the
    // parent is no open bar position).
    virtual CGeometrijaSipke GetGeometrijuSipke() const;
    // The bar's stirrup flag (its position's).
    int JeUzengija() const;
    // The geometry bent by the position, hooks and rounded corners included, before the
    // transform; mapa gets the source segment of each segment (negative for hooks, end marks
    // and rounding arcs). 0 when it is not bent as the position asks (out empty when the parent
    // is no bar position).
    int DajSavijenuGeometriju(CGeometrijaSipke& out, CArray<int>* mapa) const;
    // The pointer kind of an end choice of the splicing dialog (0 hook, 1 pointer, 2 marked
    // pointer, 3 counter-pointer, 4 marked counter-pointer, 5 dot, 6 thread, 7 coupler, 8 free);
    // provereno takes the turned variant of a pointer, a thread the symbol of the coupler kind
    // (1..3). Every other choice has none.
    static int DajVrstuPokazivacaOdOdabira(int odabir, int vrstaSpojnice, int provereno);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    // The bars of the drawing's model space whose parent is no bar position.
    static int BrojBezPozicije(AcDbDatabase* db);

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_transform) && op(o.m_nTipPokazivaca[0]) && op(o.m_nTipPokazivaca[1]) && op(o.m_nKolicina) &&
            op(o.m_nSloj) && op(o.m_dParametarSimvolaSloja) &&
            op.Uslov(IspravanPokazivac(o.m_nTipPokazivaca[0]) && IspravanPokazivac(o.m_nTipPokazivaca[1]) &&
                     o.m_nKolicina >= 0);
    }
    static bool IspravanPokazivac(int tip) { return tip >= tpBezSimbola && tip <= tpPoslednjaSpojnica; }

protected:
    ASipka() = default;

    // The geometry under the transform, in the own colour or the settings' bar or stirrup
    // colour, one selection marker per segment.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;
    // The settings' colour of the bar when it has no own colour.
    virtual int BojaIzPodesavanja() const;

    ZAPIS_NIVOA(ASipka, AInstanca)

private:
    // The bent geometry under the transform as last drawn, with the stamps of the bar, its
    // position's record and the drawing's bending rules it was made at. A copy of the bar starts
    // without it.
    struct SNacrtana
    {
        const AcDbObject* pozicija = nullptr;
        uint64_t pecatPozicije = 0, pecatPravila = 0, pecatSipke = 0;
        // Its lines and arcs as drawn, each with its selection marker.
        struct SPotez
        {
            bool luk;
            AcGePoint3d t[3];
            Adesk::LongPtr marker;
        };
        std::shared_ptr<const std::vector<SPotez>> potezi;
    };
    class CNacrtana
    {
    public:
        CNacrtana() = default;
        CNacrtana(const CNacrtana&) {}
        CNacrtana& operator=(const CNacrtana&) { return *this; }
        SNacrtana m;
    };
    // The strokes drawn: the kept ones while their stamps hold (never while the bar or its
    // position is open for writing or out of a drawing), else made and kept anew.
    // pomeranje is set when the strokes are the position's, in its frame, to be moved under it.
    std::shared_ptr<const std::vector<SNacrtana::SPotez>> PoteziZaCrtanje(const CTransform*& pomeranje) const;
    // The lines and arcs the geometry draws, each with its marker; none when it draws anything
    // else.
    static std::shared_ptr<std::vector<SNacrtana::SPotez>> Potezi(const CGeometrijaSipke& geometrija);
    mutable CNacrtana m_nacrtana;
    CTransform m_transform;
    int m_nTipPokazivaca[2] = {tpBezSimbola, tpBezSimbola};
    int m_nKolicina = 1;
    int m_nSloj = 0;
    double m_dParametarSimvolaSloja = -1.0;
};

class ENTITYSTORE_API CSipka : public ASipka
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CSipka)
    static constexpr wchar_t kPodklasa[] = L"CSipka";
    static constexpr unsigned short kVerzija = 1;

    CSipka() = default;
    int TipEntiteta() const override { return 1; }

    template <class O, class Op> static void Polja(O&, Op&, int) {}

protected:
    ZAPIS_NIVOA(CSipka, ASipka)
};

// A series of bars of one position laid along a series line (CLinijaSerije): in plan, in a
// longitudinal section or in a cross section, constant or variable. A series keeps its line
// whole, its dimension style name, the pointer kinds of its two ends and the count of its bars
// that goes to the schedule. Until the series draws its bars it draws its line.
#pragma once

#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/series/LinijaSerije.h"

class CGfxContext;

class ENTITYSTORE_API ASerija : public AInstanca
{
public:
    ACRX_DECLARE_MEMBERS(ASerija)
    static constexpr wchar_t kPodklasa[] = L"ASerija";
    static constexpr unsigned short kVerzija = 1;

    bool KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const override;
    int KolicinaZaSpecifikaciju() const override { return m_nBrojSipki; }

    const CLinijaSerije& GetLinijaSerije() const { return m_linija; }
    void SetLinijaSerije(const CLinijaSerije& linija) { m_linija = linija; }
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }
    // End 1 the start, 2 the end (tpBezSimbola for another end); a kind outside the pointer
    // kinds or another end is ignored.
    int DajTipPokazivaca(int kraj) const;
    void PostaviTipPokazivaca(int kraj, int tip);
    // The bars of the series counted in the schedule; below 0 is ignored.
    int GetBrojSipki() const { return m_nBrojSipki; }
    void SetBrojSipki(int broj);

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_linija) && op(o.m_strStilKotiranja) && op(o.m_nTipPokazivaca[0]) &&
            op(o.m_nTipPokazivaca[1]) && op(o.m_nBrojSipki) &&
            ZapisS4::Uslov(op, ASipka::IspravanPokazivac(o.m_nTipPokazivaca[0]) &&
                                   ASipka::IspravanPokazivac(o.m_nTipPokazivaca[1]) && o.m_nBrojSipki >= 0);
    }

protected:
    ASerija() = default;

    // The style class of the series' view: in plan, in longitudinal or in cross section.
    virtual EKlasaStilaKotiranja KlasaStila() const = 0;
    // The series line in the own colour or the settings' bar colour.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;
    // The series line projected on the preview's plane (XY), in the data's colour, else the own
    // colour, else the settings' bar colour.
    void CrtajLinijuUDijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeSerije& podaci) const;

    S4_ZAPIS(ASerija, AInstanca)

private:
    CLinijaSerije m_linija;
    CString m_strStilKotiranja;
    int m_nTipPokazivaca[2] = {tpBezSimbola, tpBezSimbola};
    int m_nBrojSipki = 0;
};

// The constant series in plan: where along its representative bar the series crosses it (at the
// start, middle and end of the line, each 0..1) and whether the representative lies reversed
// to its canonical Z.
class ENTITYSTORE_API CKonstSerijaUosnovi : public ASerija
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CKonstSerijaUosnovi)
    static constexpr wchar_t kPodklasa[] = L"CKonstSerijaUosnovi";
    static constexpr unsigned short kVerzija = 1;

    CKonstSerijaUosnovi() = default;
    // Draws the series never added to a drawing into a dialog preview.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeKSO& podaci) const
    {
        CrtajLinijuUDijalogu(gc, podaci);
    }
    int TipEntiteta() const override { return 4; }
    ETipInstance TipInstance() const override { return tiKonstSerijaUOsnovi; }

    // A parameter outside 0..1 is ignored.
    double GetParamPresekRepPoc() const { return m_dParamPresekRep[0]; }
    void SetParamPresekRepPoc(double p) { PostaviParametar(0, p); }
    double GetParamPresekRepSred() const { return m_dParamPresekRep[1]; }
    void SetParamPresekRepSred(double p) { PostaviParametar(1, p); }
    double GetParamPresekRepKraj() const { return m_dParamPresekRep[2]; }
    void SetParamPresekRepKraj(double p) { PostaviParametar(2, p); }
    int GetObrnutoKanonskoZ() const { return m_bObrnutoKanonskoZ; }
    void SetObrnutoKanonskoZ(int obrnuto) { m_bObrnutoKanonskoZ = obrnuto ? 1 : 0; }
    // Recomputes the series' bar after a change; the series has no bar of its own yet.
    void UpdateParametarSipke() {}

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_dParamPresekRep[0]) && op(o.m_dParamPresekRep[1]) && op(o.m_dParamPresekRep[2]) &&
            op(o.m_bObrnutoKanonskoZ) &&
            ZapisS4::Uslov(op, IspravanParametar(o.m_dParamPresekRep[0]) &&
                                   IspravanParametar(o.m_dParamPresekRep[1]) &&
                                   IspravanParametar(o.m_dParamPresekRep[2]) &&
                                   (o.m_bObrnutoKanonskoZ == 0 || o.m_bObrnutoKanonskoZ == 1));
    }
    static bool IspravanParametar(double p) { return p >= 0 && p <= 1; }

protected:
    EKlasaStilaKotiranja KlasaStila() const override { return EKlasaStilaKotiranja::SerijaUOsnovi; }

    S4_ZAPIS(CKonstSerijaUosnovi, ASerija)

private:
    void PostaviParametar(int i, double p);

    double m_dParamPresekRep[3] = {0.5, 0.5, 0.5};
    int m_bObrnutoKanonskoZ = 0;
};

// The base of the constant series in the two sections and of the variable series in cross
// section.
class ENTITYSTORE_API AKonstSerijaPresek : public ASerija
{
public:
    ACRX_DECLARE_MEMBERS(AKonstSerijaPresek)
    static constexpr wchar_t kPodklasa[] = L"AKonstSerijaPresek";
    static constexpr unsigned short kVerzija = 1;

    template <class O, class Op> static void Polja(O&, Op&, int) {}

protected:
    AKonstSerijaPresek() = default;

    S4_ZAPIS(AKonstSerijaPresek, ASerija)
};

// The base of the variable series in plan and in longitudinal section: whether the series is
// the original one of its variable position (the one that defines it).
class ENTITYSTORE_API APromSerija : public ASerija
{
public:
    ACRX_DECLARE_MEMBERS(APromSerija)
    static constexpr wchar_t kPodklasa[] = L"APromSerija";
    static constexpr unsigned short kVerzija = 1;

    int GetOriginalna() const { return m_bOriginalna; }
    void SetOriginalna(int originalna) { m_bOriginalna = originalna; }

    template <class O, class Op> static void Polja(O& o, Op& op, int) { op(o.m_bOriginalna); }

protected:
    APromSerija() = default;

    S4_ZAPIS(APromSerija, ASerija)

private:
    int m_bOriginalna = 0;
};

class ENTITYSTORE_API CKonstSerijaUpoduznomPreseku : public AKonstSerijaPresek
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CKonstSerijaUpoduznomPreseku)
    static constexpr wchar_t kPodklasa[] = L"CKonstSerijaUpoduznomPreseku";
    static constexpr unsigned short kVerzija = 1;

    CKonstSerijaUpoduznomPreseku() = default;
    // Draws the series never added to a drawing into a dialog preview.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeKSPod& podaci) const
    {
        CrtajLinijuUDijalogu(gc, podaci);
    }
    int TipEntiteta() const override { return 5; }
    ETipInstance TipInstance() const override { return tiKonstSerijaUPoduznomPreseku; }

    template <class O, class Op> static void Polja(O&, Op&, int) {}

protected:
    EKlasaStilaKotiranja KlasaStila() const override { return EKlasaStilaKotiranja::SerijaUPoduznomPreseku; }

    S4_ZAPIS(CKonstSerijaUpoduznomPreseku, AKonstSerijaPresek)
};

class ENTITYSTORE_API CKonstSerijaUpoprecnomPreseku : public AKonstSerijaPresek
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CKonstSerijaUpoprecnomPreseku)
    static constexpr wchar_t kPodklasa[] = L"CKonstSerijaUpoprecnomPreseku";
    static constexpr unsigned short kVerzija = 1;

    CKonstSerijaUpoprecnomPreseku() = default;
    // Draws the series never added to a drawing into a dialog preview.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeKSPop& podaci) const
    {
        CrtajLinijuUDijalogu(gc, podaci);
    }
    int TipEntiteta() const override { return 6; }
    ETipInstance TipInstance() const override { return tiKonstSerijaUPoprecnomPreseku; }

    template <class O, class Op> static void Polja(O&, Op&, int) {}

protected:
    EKlasaStilaKotiranja KlasaStila() const override { return EKlasaStilaKotiranja::SerijaUPoprecnomPreseku; }

    S4_ZAPIS(CKonstSerijaUpoprecnomPreseku, AKonstSerijaPresek)
};

class ENTITYSTORE_API CPromSerijaUosnovi : public APromSerija
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPromSerijaUosnovi)
    static constexpr wchar_t kPodklasa[] = L"CPromSerijaUosnovi";
    static constexpr unsigned short kVerzija = 1;

    CPromSerijaUosnovi() = default;
    // Draws the series never added to a drawing into a dialog preview.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjePSO& podaci) const
    {
        CrtajLinijuUDijalogu(gc, podaci);
    }
    int TipEntiteta() const override { return 7; }
    ETipInstance TipInstance() const override { return tiPromSerijaUOsnovi; }

    template <class O, class Op> static void Polja(O&, Op&, int) {}

protected:
    EKlasaStilaKotiranja KlasaStila() const override { return EKlasaStilaKotiranja::SerijaUOsnovi; }

    S4_ZAPIS(CPromSerijaUosnovi, APromSerija)
};

class ENTITYSTORE_API CPromSerijaUpoduznomPreseku : public APromSerija
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPromSerijaUpoduznomPreseku)
    static constexpr wchar_t kPodklasa[] = L"CPromSerijaUpoduznomPreseku";
    static constexpr unsigned short kVerzija = 1;

    CPromSerijaUpoduznomPreseku() = default;
    // Draws the series never added to a drawing into a dialog preview.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjePSPod& podaci) const
    {
        CrtajLinijuUDijalogu(gc, podaci);
    }
    int TipEntiteta() const override { return 8; }
    ETipInstance TipInstance() const override { return tiPromSerijaUPoduznomPreseku; }

    template <class O, class Op> static void Polja(O&, Op&, int) {}

protected:
    EKlasaStilaKotiranja KlasaStila() const override { return EKlasaStilaKotiranja::SerijaUPoduznomPreseku; }

    S4_ZAPIS(CPromSerijaUpoduznomPreseku, APromSerija)
};

// The variable series in cross section: a section series that is still the original one of
// its variable position or not.
class ENTITYSTORE_API CPromSerijaUpoprecnomPreseku : public AKonstSerijaPresek
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPromSerijaUpoprecnomPreseku)
    static constexpr wchar_t kPodklasa[] = L"CPromSerijaUpoprecnomPreseku";
    static constexpr unsigned short kVerzija = 1;

    CPromSerijaUpoprecnomPreseku() = default;
    // Draws the series never added to a drawing into a dialog preview.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjePSPop& podaci) const
    {
        CrtajLinijuUDijalogu(gc, podaci);
    }
    int TipEntiteta() const override { return 9; }
    ETipInstance TipInstance() const override { return tiPromSerijaUPoprecnomPreseku; }

    int GetOriginalna() const { return m_bOriginalna; }
    void SetOriginalna(int originalna) { m_bOriginalna = originalna; }

    template <class O, class Op> static void Polja(O& o, Op& op, int) { op(o.m_bOriginalna); }

protected:
    EKlasaStilaKotiranja KlasaStila() const override { return EKlasaStilaKotiranja::SerijaUPoprecnomPreseku; }

    S4_ZAPIS(CPromSerijaUpoprecnomPreseku, AKonstSerijaPresek)

private:
    int m_bOriginalna = 0;
};

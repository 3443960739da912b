// A series of bars of one position laid along a series line (CLinijaSerije): in plan, in a
// longitudinal section or in a cross section, constant or variable. A series keeps its line
// whole, its dimension style name, the pointer kinds of its two ends, its frame flag and the
// layer of its bars; the schedule counts the bars its line owns.
#pragma once

#include "entitystore/PodaciReprezentaZaSeriju.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/PrikazSerijePresek.h"
#include "entitystore/PrikazSerijeUosnovi.h"
#include "entitystore/Sipka.h"
#include "entitystore/VrstaSerije.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include "classlib/CPoint.h"

#include <vector>

class CDC;
class CGfxContext;
class CDuz;
class CGabarit2d;
class CPodaciVagjenjePresekaPloce;
class CTransform;
class epgRibljaKost;

class ENTITYSTORE_API ASerija : public AInstanca
{
public:
    ACRX_DECLARE_MEMBERS(ASerija)
    static constexpr wchar_t kPodklasa[] = L"ASerija";
    static constexpr unsigned short kVerzija = 1;
    // The radius of the markers of the series dialogs, in pixels.
    static constexpr int m_nMarkerR = 6;

    // The series kind; the entity type and the instance kind follow from it (kVrsteSerija).
    virtual EtipSerije TipSerije() const = 0;
    int TipEntiteta() const final { return VrstaSerije(TipSerije())->tipEntiteta; }
    ETipInstance TipInstance() const final { return VrstaSerije(TipSerije())->tipInstance; }
    bool KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const override;
    // 0 out of the schedule; else the bars the line owns, twice when on both sides (in a cross
    // section both sides mean an open stirrup, one bar).
    int KolicinaZaSpecifikaciju() const override;

    const CLinijaSerije& GetLinijaSerije() const { return m_linija; }
    void SetLinijaSerije(const CLinijaSerije& linija) { m_linija = linija; }
    const CString& GetStilKotiranja() const { return m_strStilKotiranja; }
    void SetStilKotiranja(const CString& stil) { m_strStilKotiranja = stil; }
    // End 1 the start, 2 the end (tpBezSimbola for another end); a kind outside the pointer
    // kinds or another end is ignored.
    int DajTipPokazivaca(int kraj) const;
    void PostaviTipPokazivaca(int kraj, int tip);
    int DajCrtajOkvir() const { return m_bCrtajOkvir; }
    void PostaviCrtajOkvir(int crtaj) { m_bCrtajOkvir = crtaj ? 1 : 0; }
    // A layer that ASipka::DajSpisakSlojevaZaIzbor does not offer changes nothing.
    int DajSlojSipke() const { return m_nSloj; }
    void PostaviSlojSipke(int sloj);

    // The bars of the series in the world, in the order of the line, and the indices of those
    // that are drawn.
    virtual void DajSipke(std::vector<CPoliLinija3d>& sipke) const = 0;
    virtual void DajPrikazaneSipke(std::vector<int>& indeksi) const = 0;
    // The pieces of the dimension line a series in a section draws; none in plan.
    virtual void DajKotnuLiniju(OCArray<CPoliLinija3d>& linije) const { linije.RemoveAll(); }

    // Every bar of the line as a segment of length L, in the order of the line, crossed by the
    // line at its fraction of the crossing curve through (poc, sred, kraj).
    void GetReprezente(double L, double sred, double poc, double kraj, OCArray<CDuz>& out,
                       const CToler& tol) const;

    // Moves the line; a uniform scale multiplies the scale factor.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // True with the factor when the transform scales the same in every direction.
    static bool GetTransformSkal(const AcGeMatrix3d& xform, double& skala);
    // The scaling by the series' scale factor about the world origin: from the series' unscaled
    // frame into the drawing.
    CTransform GetTransformSkal() const;

    // The height of the dimension text of the kind's class and its gap from the dimension line,
    // times f, on the paper of the current drawing: in drawing units.
    static double VertGabKote(int tipSerije, double f);
    // A circle of radius r around p, one pixel wide, in the DC's raster operation; style 1 adds
    // a cross 2r wide.
    static void KruzniMarker(CDC* dc, POINT p, int r, int stil, COLORREF boja);
    // The intermediate dimension of every segment, as the style of the kind's class writes it:
    // its two label rows above and below the text line from the anchor, and, when the style
    // connects them, the line from the anchor to the segment. geometrija gives the places (on
    // the area's dimension line when oblast is given), brojevi the counts, lengths and
    // spacings; t places them. The records, placed, go to podaci when given. Nothing without
    // the drawing's document.
    void IspisivanjeMedjukota(const CLinijaSerije& geometrija, const CLinijaSerije& brojevi,
                              const CTransform& t, AcGiWorldDraw* wd, int tipSerije,
                              const COblastSerije* oblast, OCArray<CPodaciMedjukoteSerije>* podaci) const;

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_linija) && op(o.m_strStilKotiranja) && op(o.m_nTipPokazivaca[0]) &&
            op(o.m_nTipPokazivaca[1]) && op(o.m_bCrtajOkvir) && op(o.m_nSloj) &&
            op.Uslov(ASipka::IspravanPokazivac(o.m_nTipPokazivaca[0]) &&
                     ASipka::IspravanPokazivac(o.m_nTipPokazivaca[1]) &&
                     (o.m_bCrtajOkvir == 0 || o.m_bCrtajOkvir == 1) && ASipka::IspravanSloj(o.m_nSloj));
    }

protected:
    ASerija() = default;

    // The style class of the series' view: in plan, in longitudinal or in cross section.
    EKlasaStilaKotiranja KlasaStila() const;
    static EKlasaStilaKotiranja KlasaStilaVrste(int tipSerije);
    // The line and the bars drawn, in the own colour or the settings' bar colour.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;
    // The series line, the drawn bars, the position number and, when the data ask for it, the
    // dimension line projected on the preview's plane (XY), in the data's colour, else the own
    // colour, else the settings' bar colour. A command context draws the bars as bar drawings.
    // Without saTekstom the position number is not written.
    void CrtajUDijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeSerije& podaci, bool saTekstom = true) const;
    // The fishbone of a preview across the bars: 1 the line from the first to the last bar, 2
    // with a short dash at each bar, 3 with a small circle at each; 0 nothing. Its sizes are
    // paper sizes at the preview's scale.
    void CrtajRibljuKostUDijalogu(CGfxContext* gc, int vrsta, const epgRibljaKost& kost) const;
    // The bar colour of the kind's settings.
    int BojaIzPodesavanja() const;
    // The display switches Prikaz of a series that came with version 2 of its level: a
    // first-version record leaves them at their defaults.
    template <class Prikaz, class O, class Op> static void PrikazOdVerzije2(O& o, Op& op, int verzija)
    {
        if (verzija >= 2)
            Prikaz::Polja(o, op);
        else if constexpr (!std::is_const_v<O>)
            static_cast<Prikaz&>(o) = Prikaz();
    }

    ZAPIS_NIVOA(ASerija, AInstanca)

private:
    CLinijaSerije m_linija;
    CString m_strStilKotiranja;
    int m_nTipPokazivaca[2] = {tpBezSimbola, tpBezSimbola};
    int m_bCrtajOkvir = 0;
    int m_nSloj = 0;
};

// The constant series in plan: the bars are the position's bar (or the representative the
// series was made from) placed across the line at its bar angle. Where along the bar the line
// crosses it at the first bar, the representative and the last bar (each 0..1), whether the
// bar's x axis (else y) runs along the bar direction and whether it lies turned over; what is
// drawn: by default the line and the representative, all bars (Pun prikaz) or the sparse ones
// (Retko).
class ENTITYSTORE_API CKonstSerijaUosnovi : public ASerija, public CPrikazSerijeUosnovi
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CKonstSerijaUosnovi)
    static constexpr wchar_t kPodklasa[] = L"CKonstSerijaUosnovi";
    static constexpr unsigned short kVerzija = 1;

    CKonstSerijaUosnovi() = default;
    EtipSerije TipSerije() const override { return eKonstSerijaUOsnovi; }
    // Draws the series never added to a drawing into a dialog preview; with the record's style
    // marks the style's fishbone across the bars. A series with its frame flag gets its frame.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeKSO& podaci) const;

    // A parameter outside 0..1 is ignored.
    double GetParamPresekRepPoc() const { return m_dParamPresekRep[0]; }
    void SetParamPresekRepPoc(double p) { PostaviParametar(0, p); }
    double GetParamPresekRepSred() const { return m_dParamPresekRep[1]; }
    void SetParamPresekRepSred(double p) { PostaviParametar(1, p); }
    double GetParamPresekRepKraj() const { return m_dParamPresekRep[2]; }
    void SetParamPresekRepKraj(double p) { PostaviParametar(2, p); }
    int GetObrnutoKanonskoZ() const { return m_bObrnutoKanonskoZ; }
    void SetObrnutoKanonskoZ(int obrnuto) { m_bObrnutoKanonskoZ = obrnuto ? 1 : 0; }
    int GetReprPoX() const { return m_bReprPoX; }
    void SetReprPoX(int poX) { m_bReprPoX = poX ? 1 : 0; }
    // The bar segment whose crossing the representative uses; -1 the default crossing.
    int DajIndeksSegmentaZaRepr() const { return m_nIndeksSegmentaZaRepr; }
    void PostaviIndeksSegmentaZaRepr(int i) { m_nIndeksSegmentaZaRepr = i < -1 ? -1 : i; }
    int GetReprezentskaDuz() const { return m_bReprezentskaDuz; }
    void SetReprezentskaDuz(int r) { m_bReprezentskaDuz = r ? 1 : 0; }
    int ImaPodatkeReprezenta() const { return m_bImaPodatkeReprezenta; }
    const CPodaciReprezentaZaSeriju& GetPodatkeReprezenta() const { return m_podaciReprezenta; }
    void SetPodatkeReprezenta(const CPodaciReprezentaZaSeriju& podaci);
    void ObrisiPodatkeReprezenta();

    // Every parameter of the other series but its parent.
    void PrekopirajParametre(const CKonstSerijaUosnovi* izvor);
    // Start and end crossing parameters the line refuses take the middle one; every call is
    // recorded (the ids in s_aAzurirane).
    void UpdateParametarSipke();
    static std::vector<CId> s_aAzurirane;
    // The same for a series and a position outside the drawing: the bars are the position's.
    // Not recorded.
    void PromenilaSePozicija(const APozicijaSipke* pozicija);
    // The inverse of the placement: the line's bar angle, ReprPoX and ObrnutoKanonskoZ become
    // those that make the representative the given bar, which T carries from its canonical
    // placement (a bar running against the line's side has the negative angle). 0, nothing
    // changed, without bars or when the line refuses the angle.
    int RetroLook(const CPoliLinija3d& sipka, const CTransform& T);

    void DajSipke(std::vector<CPoliLinija3d>& sipke) const override;
    void DajPrikazaneSipke(std::vector<int>& indeksi) const override;
    // The cut of a slab section through the series (CPodaciVagjenjePresekaPloce::PresekSerije):
    // podaci gets the series, its position and the cut, linijaUravni the line in the series'
    // plane. 0 when the line cuts no bar.
    int VagjenjePreseka(const CDuz& linija, double tolUgla, CDuz& linijaUravni,
                        CPodaciVagjenjePresekaPloce& podaci) const;
    // The length of a bar along its axis, scaled.
    double GetDuzinaReprezenta() const;
    // Bar k (k beyond the last: the representative) of the position (null: the parent's or the
    // representative data) as in DajSipke; mapa gets the source segment of each segment. With
    // kanonski the bar stays in its canonical placement, turned over when the series says so.
    // The crossing parameters at the start and the end replace the series' own when not
    // negative; zaobli rounds the corners, saKukama bends the hooks.
    CPoliLinija3d GetGeometrijuSimbolaSipke(int k, CArray<int>* mapa, const APozicijaSipke* pozicija,
                                            int zaobli, double paramPoc, double paramKraj, int saKukama,
                                            int kanonski) const;
    // The map that takes the bar of the position (null: as above) from its canonical placement
    // to symbol k, the turn-over included; false, T the identity, when there is no bar to place.
    bool GetTransformKanonToSimvolSipke(CTransform& T, int k, const APozicijaSipke* pozicija) const;

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_dParamPresekRep[0]) && op(o.m_dParamPresekRep[1]) && op(o.m_dParamPresekRep[2]) &&
            op(o.m_bObrnutoKanonskoZ) && op(o.m_bReprPoX) && op(o.m_nIndeksSegmentaZaRepr) &&
            op(o.m_bReprezentskaDuz) && CPrikazSerijeUosnovi::Polja(o, op) && op(o.m_bImaPodatkeReprezenta) &&
            op.Uslov(IspravanParametar(o.m_dParamPresekRep[0]) && IspravanParametar(o.m_dParamPresekRep[1]) &&
                     IspravanParametar(o.m_dParamPresekRep[2]) && Prekidac(o.m_bObrnutoKanonskoZ) &&
                     Prekidac(o.m_bReprPoX) && o.m_nIndeksSegmentaZaRepr >= -1 &&
                     Prekidac(o.m_bReprezentskaDuz) && Prekidac(o.m_bImaPodatkeReprezenta)) &&
            (!o.m_bImaPodatkeReprezenta || CPodaciReprezentaZaSeriju::Polja(o.m_podaciReprezenta, op));
    }
    static bool IspravanParametar(double p) { return p >= 0 && p <= 1; }

protected:
    ZAPIS_NIVOA(CKonstSerijaUosnovi, ASerija)

private:
    void PostaviParametar(int i, double p);
    // UpdateParametarSipke with the bars of the position (null: as in GetGeometrijuSimbolaSipke).
    void PopraviParametreSipke(const APozicijaSipke* pozicija);
    double DuzinaReprezenta(const APozicijaSipke* pozicija) const;
    // The bent canonical polyline, turned over when the series says so, and the placement of
    // bar k (its station, direction and crossing) that carries it into the world.
    bool KanonskaSipka(const APozicijaSipke* pozicija, int zaobli, int saKukama, CArray<int>* mapa,
                       CPoliLinija3d& out) const;
    void Postavi(CPoliLinija3d& sipka, const CTacka& tacka, const CVektor& pravac, double v) const;
    // The map Postavi applies to sipka; false when it has none.
    bool TransformPostavljanja(const CPoliLinija3d& sipka, const CTacka& tacka, const CVektor& pravac,
                               double v, CTransform& T) const;
    // The map that places the canonical sipka as bar k (the representative beyond the last), with
    // the crossing parameters as in GetGeometrijuSimbolaSipke; false when there is no bar.
    bool TransformSimbola(const CPoliLinija3d& sipka, int k, double paramPoc, double paramKraj,
                          CTransform& T) const;
    // The LS parameters of all bars.
    void ParametriSipki(CArray<double, double>& ls) const;
    // The bar nearest the line's crossing parameter.
    int NajblizaPresekuLS(const CArray<double, double>& ls) const;

    double m_dParamPresekRep[3] = {0.5, 0.5, 0.5};
    int m_bObrnutoKanonskoZ = 0;
    int m_bReprPoX = 1;
    int m_nIndeksSegmentaZaRepr = -1;
    int m_bReprezentskaDuz = 0;
    int m_bImaPodatkeReprezenta = 0;
    CPodaciReprezentaZaSeriju m_podaciReprezenta;
};

// The base of the constant series in the two sections and of the variable series in cross
// section: the view angle of the bar and its turn about the Y axis, the small circles on the
// axis (0..3), whether the dimension line is drawn and whether the drawn bars are chosen by
// hand (the line's sparse lists).
class ENTITYSTORE_API AKonstSerijaPresek : public ASerija, public CPrikazSerijePresek
{
public:
    ACRX_DECLARE_MEMBERS(AKonstSerijaPresek)
    static constexpr wchar_t kPodklasa[] = L"AKonstSerijaPresek";
    static constexpr unsigned short kVerzija = 1;

    double GetUgao() const { return m_dUgao; }
    void SetUgao(double ugao) { m_dUgao = ugao; }
    int GetOkoYose() const { return m_bOkoYose; }
    void SetOkoYose(int oko) { m_bOkoYose = oko ? 1 : 0; }
    int GetCrtajKotnuLiniju() const { return m_bCrtajKotnuLiniju; }
    void SetCrtajKotnuLiniju(int crtaj) { m_bCrtajKotnuLiniju = crtaj ? 1 : 0; }

    // The bars across the line: the segments of its drawing geometry.
    void DajSipke(std::vector<CPoliLinija3d>& sipke) const override;
    void DajPrikazaneSipke(std::vector<int>& indeksi) const override;
    // The whole dimension line with its connection, in pieces.
    void DajKotnuLiniju(OCArray<CPoliLinija3d>& linije) const override;
    // Each bar in 3D.
    virtual void GetGeometrijeZa3dPrikaz(std::vector<CPoliLinija3d>& out) const = 0;
    // Cut across: the centres of the discs of the drawn bars (and of their other ends when the
    // line has a height) and their radius in drawing units.
    void DajKruzice(std::vector<CTacka>& centri, double& r) const;

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_dUgao) && op(o.m_bOkoYose) && op(o.m_nKruzici) && op(o.m_bCrtajKotnuLiniju) &&
            op(o.m_bRucnoPodesavanje) &&
            op.Uslov(CKonstSerijaUosnovi::Prekidac(o.m_bOkoYose) &&
                     CKonstSerijaUosnovi::Prekidac(o.m_bCrtajKotnuLiniju) && o.Ispravan());
    }

protected:
    AKonstSerijaPresek() = default;
    // The series of a record of the plan series cut across whose points stand at one step (within
    // 1 %): the straight line from the first to the last point at y 0, one segment of as many
    // bars, the plan series' position, the default style of class 3 of its drawing and, with delimicno, only
    // the partial points drawn. The line's extents widened by d/2 join gabariti and its dimension line goes
    // one VertGabKote below the lowest of them; poli gets the line. False, nothing changed, otherwise.
    bool NapraviIzPreseka(int delimicno, const ASerija& serija, const CPodaciVagjenjePresekaPloce& podaci,
                          OCArray<CGabarit2d>& gabariti, CPoliLinija3d& poli);
    // The segments the line draws across it, all or the sparse ones.
    void Preseci(OCArray<CDuz>& duzi, int redak) const;
    // The bar diameter of the parent position in drawing units; 0 without one.
    double PrecnikSipke() const;
    // The line and the drawn bars, then the dimension line when it is drawn.
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;
    void CrtajKotnuLiniju(AcGiWorldDraw* wd) const;
    // Cut across: the line, a filled disc at each of DajKruzice, then the dimension line.
    Adesk::Boolean NacrtajKruzice(AcGiWorldDraw* wd);

    ZAPIS_NIVOA(AKonstSerijaPresek, ASerija)

private:
    double m_dUgao = 0;
    int m_bOkoYose = 0;
    int m_bCrtajKotnuLiniju = 0;
};

// The base of the variable series in plan and in longitudinal section: its area, whether it
// is the original one of its variable position (the one that defines it), its turns about X
// and Y, its angle, the number of series (1..1000), the parameters of the representative on
// the line and on the bar and whether a single representative is drawn.
class ENTITYSTORE_API APromSerija : public ASerija
{
public:
    ACRX_DECLARE_MEMBERS(APromSerija)
    static constexpr wchar_t kPodklasa[] = L"APromSerija";
    static constexpr unsigned short kVerzija = 2;
    // 0 while a jig places the area's dimension line: variable series draw none meanwhile.
    static int m_bCrtajKotnuLiniju;

    const COblastSerije& GetOblastSerije() const { return m_oblast; }
    void SetOblastSerije(const COblastSerije& oblast) { m_oblast = oblast; }
    int GetOriginalna() const { return m_bOriginalna; }
    void SetOriginalna(int originalna) { m_bOriginalna = originalna ? 1 : 0; }
    int GetOkoXose() const { return m_bOkoXose; }
    void SetOkoXose(int oko) { m_bOkoXose = oko ? 1 : 0; }
    int GetOkoYose() const { return m_bOkoYose; }
    void SetOkoYose(int oko) { m_bOkoYose = oko ? 1 : 0; }
    double GetUgao() const { return m_dUgao; }
    void SetUgao(double ugao) { m_dUgao = ugao; }
    // A number outside 1..1000 is ignored.
    int GetBrojSerija() const { return m_nBrojSerija; }
    void SetBrojSerija(int broj);
    static bool IspravanBrojSerija(int broj) { return broj >= 1 && broj <= 1000; }
    double GetParamLS() const { return m_dParamLS; }
    void SetParamLS(double p) { m_dParamLS = p; }
    double GetParamSipke() const { return m_dParamSipke; }
    void SetParamSipke(double p) { m_dParamSipke = p; }
    int GetReprezent() const { return m_bReprezent; }
    void SetReprezent(int r) { m_bReprezent = r ? 1 : 0; }

    // The line and the area.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;
    // The bars of the parent variable position over this series' line and area, bent, turned
    // as the series says; none without such a parent.
    void DajSipke(std::vector<CPoliLinija3d>& sipke) const override;
    // With Reprezent the bar nearest the line parameter, else all.
    void DajPrikazaneSipke(std::vector<int>& indeksi) const override;
    // Only a defining series counts: its line's bars times its number of series, twice on both
    // sides.
    int KolicinaZaSpecifikaciju() const override;

    // From version 2 the area only when it has its sides, after a flag: an empty area has no
    // record that reads back.
    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        (verzija < 2 ? op(o.m_oblast)
                     : NivoKlase::PoZastavici(op, o.m_oblast, o.m_oblast.GetPoli2d().BrojSegmenata() > 0)) &&
            op(o.m_bOriginalna) && op(o.m_bOkoXose) && op(o.m_bOkoYose) && op(o.m_dUgao) &&
            op(o.m_nBrojSerija) && op(o.m_dParamLS) && op(o.m_dParamSipke) && op(o.m_bReprezent) &&
            op.Uslov(CKonstSerijaUosnovi::Prekidac(o.m_bOriginalna) &&
                     CKonstSerijaUosnovi::Prekidac(o.m_bOkoXose) &&
                     CKonstSerijaUosnovi::Prekidac(o.m_bOkoYose) && IspravanBrojSerija(o.m_nBrojSerija) &&
                     CKonstSerijaUosnovi::Prekidac(o.m_bReprezent));
    }

protected:
    APromSerija() = default;
    // The line and the bars; in plan also the area's outline; the area's dimension line with
    // its intermediate dimensions unless a jig places it (m_bCrtajKotnuLiniju 0).
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(APromSerija, ASerija)

private:
    COblastSerije m_oblast;
    int m_bOriginalna = 0;
    int m_bOkoXose = 0;
    int m_bOkoYose = 0;
    double m_dUgao = 0;
    int m_nBrojSerija = 1;
    double m_dParamLS = 0.5;
    double m_dParamSipke = 0.5;
    int m_bReprezent = 0;
};

// The constant series in longitudinal section: its bars are the position's bar standing on the
// line across its plane.
class ENTITYSTORE_API CKonstSerijaUpoduznomPreseku : public AKonstSerijaPresek
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CKonstSerijaUpoduznomPreseku)
    static constexpr wchar_t kPodklasa[] = L"CKonstSerijaUpoduznomPreseku";
    static constexpr unsigned short kVerzija = 1;

    CKonstSerijaUpoduznomPreseku() = default;
    EtipSerije TipSerije() const override { return eKonstSerijaUPoduznomPreseku; }
    // Draws the series never added to a drawing into a dialog preview.
    // With the record's style marks, the style's fishbone and intermediate dimensions.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeKSPod& podaci) const;
    // The position's bent canonical bar, turned by the angle about z (and by pi about x with
    // OkoYose), carried onto each bar segment: its direction, the plane normal and their cross
    // product.
    void GetGeometrijeZa3dPrikaz(std::vector<CPoliLinija3d>& out) const override;

    template <class O, class Op> static void Polja(O&, Op&, int) {}

protected:
    ZAPIS_NIVOA(CKonstSerijaUpoduznomPreseku, AKonstSerijaPresek)
};

// The constant series in cross section: its bars are cut, one disc of the bar's radius where
// each bar stands (and at its other end when the line has a height).
class ENTITYSTORE_API CKonstSerijaUpoprecnomPreseku : public AKonstSerijaPresek
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CKonstSerijaUpoprecnomPreseku)
    static constexpr wchar_t kPodklasa[] = L"CKonstSerijaUpoprecnomPreseku";
    static constexpr unsigned short kVerzija = 1;

    CKonstSerijaUpoprecnomPreseku() = default;
    EtipSerije TipSerije() const override { return eKonstSerijaUPoprecnomPreseku; }
    // Draws the series never added to a drawing into a dialog preview.
    // With the record's style marks, the style's fishbone and intermediate dimensions.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjeKSPop& podaci) const;
    // Made from the record of a constant plan series cut across (NapraviIzPreseka).
    bool NapraviKSPop(int delimicno, const CKonstSerijaUosnovi& serija,
                      const CPodaciVagjenjePresekaPloce& podaci, OCArray<CGabarit2d>& gabariti,
                      CPoliLinija3d& poli);
    // Each bar from its point along the plane normal, the position's bar length.
    void GetGeometrijeZa3dPrikaz(std::vector<CPoliLinija3d>& out) const override;

    template <class O, class Op> static void Polja(O&, Op&, int) {}

protected:
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override { return NacrtajKruzice(wd); }

    ZAPIS_NIVOA(CKonstSerijaUpoprecnomPreseku, AKonstSerijaPresek)
};

// The variable series in plan, with the display switches of a series in plan.
class ENTITYSTORE_API CPromSerijaUosnovi : public APromSerija, public CPrikazSerijeUosnovi
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPromSerijaUosnovi)
    static constexpr wchar_t kPodklasa[] = L"CPromSerijaUosnovi";
    // Version 2 adds the display switches.
    static constexpr unsigned short kVerzija = 2;

    CPromSerijaUosnovi() = default;
    EtipSerije TipSerije() const override { return ePromSerijaUOsnovi; }
    // Draws the series never added to a drawing into a dialog preview.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjePSO& podaci) const
    {
        CrtajUDijalogu(gc, podaci);
    }
    // The parent variable position's bar at the series' line parameter, turned as the series
    // says; empty without such a parent.
    void GetReprezentaNaParam(CPoliLinija3d& out, double& osnovniParametar, const CToler& tol) const;
    // Every member but the parent.
    void PrekopirajBitneClanove(const CPromSerijaUosnovi* izvor);
    // The cut of a slab section, as CKonstSerijaUosnovi::VagjenjePreseka, with the bars of the
    // parent variable position; 0 without one.
    int VagjenjePreseka(const CDuz& linija, double tolUgla, CDuz& linijaUravni,
                        CPodaciVagjenjePresekaPloce& podaci) const;

    // A first-version record has none of the switches: they take their defaults.
    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        PrikazOdVerzije2<CPrikazSerijeUosnovi>(o, op, verzija);
    }

protected:
    ZAPIS_NIVOA(CPromSerijaUosnovi, APromSerija)
};

// The variable series in longitudinal section, with the circles on the axis and the manual
// choice of drawn bars of a section series.
class ENTITYSTORE_API CPromSerijaUpoduznomPreseku : public APromSerija, public CPrikazSerijePresek
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPromSerijaUpoduznomPreseku)
    static constexpr wchar_t kPodklasa[] = L"CPromSerijaUpoduznomPreseku";
    // Version 2 adds the circles and the manual display.
    static constexpr unsigned short kVerzija = 2;

    CPromSerijaUpoduznomPreseku() = default;
    EtipSerije TipSerije() const override { return ePromSerijaUPoduznomPreseku; }
    // Draws the series never added to a drawing into a dialog preview.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjePSPod& podaci) const
    {
        CrtajUDijalogu(gc, podaci);
    }
    // Every member but the parent.
    void PrekopirajBitneClanove(const CPromSerijaUpoduznomPreseku* izvor);
    // The area's dimension line through the point, while a jig places it.
    void PrevjuKotneLinije(AcGiWorldDraw* wd, const CTacka& tacka) const;

    // A first-version record has neither field: they take their defaults.
    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        PrikazOdVerzije2<CPrikazSerijePresek>(o, op, verzija);
    }

protected:
    ZAPIS_NIVOA(CPromSerijaUpoduznomPreseku, APromSerija)
};

// The variable series in cross section: a section series that is the original one of its
// variable position or not, with its number of series (1..1000); drawn as the constant one.
class ENTITYSTORE_API CPromSerijaUpoprecnomPreseku : public AKonstSerijaPresek
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CPromSerijaUpoprecnomPreseku)
    static constexpr wchar_t kPodklasa[] = L"CPromSerijaUpoprecnomPreseku";
    static constexpr unsigned short kVerzija = 1;

    CPromSerijaUpoprecnomPreseku() = default;
    EtipSerije TipSerije() const override { return ePromSerijaUPoprecnomPreseku; }
    // Draws the series never added to a drawing into a dialog preview.
    void CrtajSeUdijalogu(CGfxContext* gc, const CPodaciZaDCCrtanjePSPop& podaci) const
    {
        CrtajUDijalogu(gc, podaci);
    }
    // The bars of the parent variable position at the stations of the line, each standing along
    // the line's plane normal; none without such a parent.
    void GetGeometrijeZa3dPrikaz(std::vector<CPoliLinija3d>& out) const override;
    // Made from the record of a variable plan series cut across (NapraviIzPreseka).
    bool NapraviPSPop(int delimicno, const CPromSerijaUosnovi& serija,
                      const CPodaciVagjenjePresekaPloce& podaci, OCArray<CGabarit2d>& gabariti,
                      CPoliLinija3d& poli);

    int GetOriginalna() const { return m_bOriginalna; }
    void SetOriginalna(int originalna) { m_bOriginalna = originalna ? 1 : 0; }
    // A number outside 1..1000 is ignored.
    int GetBrojSerija() const { return m_nBrojSerija; }
    void SetBrojSerija(int broj);

    template <class O, class Op> static void Polja(O& o, Op& op, int)
    {
        op(o.m_bOriginalna) && op(o.m_nBrojSerija) &&
            op.Uslov(CKonstSerijaUosnovi::Prekidac(o.m_bOriginalna) &&
                     APromSerija::IspravanBrojSerija(o.m_nBrojSerija));
    }

protected:
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override { return NacrtajKruzice(wd); }

    ZAPIS_NIVOA(CPromSerijaUpoprecnomPreseku, AKonstSerijaPresek)

private:
    int m_bOriginalna = 0;
    int m_nBrojSerija = 1;
};

// The chain of modifiers of a bar's centre-line polyline. Each link edits the polyline in place,
// keeps the segment map and then hands both to its inner link: hooks at the ends, rounded
// corners, end marks, hook outlines.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"

class CPoliLinija3d;
class CVektor;
template <class T> class OCArray;

// Segment map: one entry per segment of the current polyline. An entry of 0 or more is the
// segment of the input polyline the segment comes from; a negative one names the link that
// added it.
class GEOMETRYZVX_API AModifikatorPoliLinije3d
{
public:
    enum EDodatiSegment
    {
        dsKuka = -1,       // hook arc or hook tail
        dsPokazivac = -2,  // end mark
        dsZaobljenje = -4, // rounding arc at a corner
        dsOmotacKuke = -8, // segment of a hook envelope
    };

    // The inner link is not owned; null ends the chain.
    explicit AModifikatorPoliLinije3d(AModifikatorPoliLinije3d const* pUnutrasnji = nullptr);
    AModifikatorPoliLinije3d(AModifikatorPoliLinije3d const& m) = default;
    AModifikatorPoliLinije3d& operator=(AModifikatorPoliLinije3d const& m) = default;
    virtual ~AModifikatorPoliLinije3d();

    // Runs this link and then the inner ones. A given empty map is first filled with the
    // identity. True when some link ran; uspeh is 1 when every link succeeded.
    bool Modifikuj(int& uspeh, CPoliLinija3d& p, CVektor const& normala, OCArray<int>* mapa) const;

protected:
    // The step of this link: whether it ran, with its own success.
    virtual bool _Modifikuj(CPoliLinija3d& p, CVektor const& normala, OCArray<int>* mapa,
                            int& uspeh) const = 0;

    AModifikatorPoliLinije3d const* m_pUnutrasnji;
};

// Bends the ends of the polyline into hooks: the end is cut back by the bending radius, an arc of
// the hook angle goes round the mandrel and a straight tail follows.
class GEOMETRYZVX_API CSavijanjePoliLinije3d : public AModifikatorPoliLinije3d
{
public:
    // Used for a half turn when hooks are drawn without arcs.
    static constexpr double gcm_dUgaoSav180BezLukova = 3.1154127148098785;

    explicit CSavijanjePoliLinije3d(AModifikatorPoliLinije3d const* pUnutrasnji = nullptr);

    void PostaviSavijanjeBezLukova() { m_bBezLukova = 1; }
    // Bit 1: the start hook fits, bit 2: the end hook fits on the polyline with its start bent.
    int IspitajMogucnostSavijanja(CPoliLinija3d const& p, CVektor const& normala) const;

    // The axis about which a hook or mark at that end turns (right-hand rule, going outward).
    // prvaVrsta asks for the side to which the polyline itself turns near the end. A null
    // normal takes the plane from the polyline; an empty polyline gives the null vector.
    static CVektor DajPravacSavijanja(CPoliLinija3d const& p, CVektor const& normala, bool naPocetku,
                                      bool prvaVrsta);

    // Hook kinds: 1 toward the polyline's own turn, 2 away from it, anything else no hook.
    int m_eKukaPocetak = 0;
    int m_eKukaKraj = 0;
    double m_dUgaoKuke = 0.0;   // radians
    double m_dDuzinaKuke = 0.0; // metres, straight part
    double m_dPrecnikTrna = 0.0;
    double m_dPrecnikSipke = 0.0;
    double m_dMetaraPoJedinici = 0.0;
    int m_bBezLukova = 0;

protected:
    bool _Modifikuj(CPoliLinija3d& p, CVektor const& normala, OCArray<int>* mapa, int& uspeh) const override;

private:
    // One end; radii and length in drawing units. A refused or failed end is left as it was.
    static bool _Savij(CPoliLinija3d& p, OCArray<int>* mapa, double rTrna, double ugao, double duzina,
                       double rSipke, bool naPocetku, CVektor const& osa);
    static bool _SavijBezLukova(CPoliLinija3d& p, OCArray<int>* mapa, double rTrna, double ugao,
                                double duzina, double rSipke, bool naPocetku, CVektor const& osa);
    static bool _IspitajSavijanje(CPoliLinija3d const& p, double rTrna, double ugao, double duzina,
                                  double rSipke, bool naPocetku, CVektor const& osa);
};

// Short strokes at the ends of the polyline whose length on paper is the same at every scale.
class GEOMETRYZVX_API CMarkiranjePoliLinije3d : public AModifikatorPoliLinije3d
{
public:
    explicit CMarkiranjePoliLinije3d(AModifikatorPoliLinije3d const* pUnutrasnji = nullptr);

    // Mark kinds 1 to 8: odd ones on the side of the polyline's own turn, 1, 2, 5, 6 at the mark
    // angle and 3, 4, 7, 8 at its supplement; others draw nothing here.
    int m_ePokazivacPocetak = 0;
    int m_ePokazivacKraj = 0;
    double m_dUgaoPokazivaca;
    double m_dDuzinaPokazivaca = 0.1; // on paper
    double m_dMetaraPoJedinici = 0.0;
    double m_dRazmera = 1.0;

protected:
    bool _Modifikuj(CPoliLinija3d& p, CVektor const& normala, OCArray<int>* mapa, int& uspeh) const override;

private:
    // One mark of the given length in drawing units.
    static bool _Markiraj(CPoliLinija3d& p, OCArray<int>* mapa, double ugao, double duzina, bool naPocetku,
                          CVektor const& osa);
};

// Rounds every corner between two straight segments with an arc of the bar's bending radius
// (mandrel radius plus bar radius); the segments on both sides are cut back to the arc.
class GEOMETRYZVX_API CZaobljavanjePoliLinije3d : public AModifikatorPoliLinije3d
{
public:
    explicit CZaobljavanjePoliLinije3d(AModifikatorPoliLinije3d const* pUnutrasnji = nullptr);

    bool m_bZaobli = false;
    double m_dPrecnikTrna = 0.0; // metres
    double m_dPrecnikSipke = 0.0;
    double m_dMetaraPoJedinici = 0.0;

protected:
    // The normal is not used.
    bool _Modifikuj(CPoliLinija3d& p, CVektor const& normala, OCArray<int>* mapa, int& uspeh) const override;

private:
    // Radii in drawing units. A corner left sharp between two segments of the input (map codes 0
    // or more) clears uspeh.
    static bool _Zaobli(CPoliLinija3d& p, OCArray<int>* mapa, double rTrna, double rSipke, int& uspeh);
};

// For stirrups in cross sections: outlines at each end the space a hook would take instead of
// bending it. The bar itself is not shortened.
class GEOMETRYZVX_API CPravougaonoSavijanjePoliLinije3d : public AModifikatorPoliLinije3d
{
public:
    explicit CPravougaonoSavijanjePoliLinije3d(AModifikatorPoliLinije3d const* pUnutrasnji = nullptr);

    // Hook kinds: 0 and 1 on the side of the polyline's own turn, others on the opposite side;
    // 0 also bends about the bar's own radius.
    int m_eKukaPocetak = 0;
    int m_eKukaKraj = 0;
    double m_dUgaoKuke = 0.0;   // radians; 0 switches the outlines off
    double m_dDuzinaKuke = 0.0; // metres
    double m_dPrecnikTrna = 0.0;
    double m_dPrecnikSipke = 0.0;
    double m_dMetaraPoJedinici = 0.0;

protected:
    bool _Modifikuj(CPoliLinija3d& p, CVektor const& normala, OCArray<int>* mapa, int& uspeh) const override;
    // The outline at one end, lengths in drawing units; an end that cannot be outlined is left as
    // it was.
    static void _PravougaonoSavij(CPoliLinija3d& p, OCArray<int>* mapa, double rSavijanja, double ugao,
                                  double duzina, double rSipke, bool naPocetku, CVektor const& osa);
};

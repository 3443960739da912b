// Bars laid along another bar in a cross section: the bar's polyline or circle, moved by an
// offset per segment, carries one series segment per segment of it.
#pragma once

#include "coresvc/OCArray.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/SegmentLinijeSerije.h"

class CString;

class GEOMETRYZVX_API CLinijaPoprecnogPreseka
{
public:
    enum ETipGeometrije : int
    {
        ePoliLinija = 0,
        eKruznica = 1,
        // A spiral or a polyline that is not planar: no bars are laid on it.
        eNepodrzana = 2,
    };

    // The last spacing given for a cross-section line; every new segment takes it.
    static double gm_dPoslednjiZadatRazmak;

    CLinijaPoprecnogPreseka() = default;
    CLinijaPoprecnogPreseka(CLinijaPoprecnogPreseka const&) = default;
    CLinijaPoprecnogPreseka const& operator=(CLinijaPoprecnogPreseka const& l);
    virtual ~CLinijaPoprecnogPreseka() = default;

    // New geometry: offsets 0, segments of the last spacing.
    void PostaviGeometriju(CGeometrijaSipke const& g);
    void PostaviOfsetPocetak(double d);
    void PostaviOfsetKraj(double d);
    // Nothing for an index out of range.
    void PostaviOfsetSegmenta(int i, double d);
    // Every segment offset; the start and end offsets too for a polyline, else 0.
    void PostaviOfsetSve(double d);
    // Replaces segment i and decides the owners of the shared bars; nothing for an index out
    // of range.
    void PostaviSegment(int i, CSegmentLinijeSerije const& s);

    CGeometrijaSipke const& Geometrija() const { return m_Geometrija; }
    CGeometrijaSipke const& OfsetovanaGeometrija() const { return m_OfsetovanaGeometrija; }
    ETipGeometrije TipGeometrije() const { return m_eTipGeometrije; }
    // False when the offsets could not be applied; the moved geometry is then what the offset left.
    bool ValidanOfset() const { return m_bValidanOfset; }
    double DajOfsetPocetak() const { return m_dOfsetPocetak; }
    double DajOfsetKraj() const { return m_dOfsetKraj; }
    double DajOfsetSegmenta(int i) const { return m_nizOfsetaSegmenata[i]; }
    CSegmentLinijeSerije const& DajSegment(int i) const { return m_nizSegmenata[i]; }

    int BrojSegmenata() const;
    // On the moved geometry.
    double DuzinaSegmenta(int i) const;
    int MinBrojKomadaSegmenta(int i) const;
    // Unit normal of the section plane; zero for an unsupported geometry.
    CVektor DajNormaluPreseka() const;
    bool DaLiSuSviOfsetiIsti() const;
    // The bar points of every segment in order, or of segment i.
    void IzracunajMestaPreseka(OCArray<CTacka>& tacke) const;
    void IzracunajMestaPresekaSegmenta(int i, OCArray<CTacka>& tacke) const;
    CString Dump() const;

private:
    static ETipGeometrije _TipGeometrije(CGeometrijaSipke const& g);
    static int _BrojSegmenata(CGeometrijaSipke const& g);
    void _IzracunajKesiranePodatke();
    void _RaspodeliIvicneTacke();
    void _DodajTackeSegmenta(int i, OCArray<CTacka>& tacke) const;

    CGeometrijaSipke m_Geometrija;
    double m_dOfsetPocetak = 0.0;
    double m_dOfsetKraj = 0.0;
    OCArray<double> m_nizOfsetaSegmenata;
    OCArray<CSegmentLinijeSerije> m_nizSegmenata;
    CGeometrijaSipke m_OfsetovanaGeometrija;
    ETipGeometrije m_eTipGeometrije = eNepodrzana;
    bool m_bValidanOfset = true;
};

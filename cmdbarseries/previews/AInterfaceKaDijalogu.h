// What a series preview asks of its dialog: the working series line and series, the offsets of
// the drawn bars, and the requests it sends back (a segment made current, a changed line, zoom
// all of the other previews).
#pragma once

class ASerija;
class CLinijaSerije;

class AInterfaceKaDijalogu
{
public:
    virtual ~AInterfaceKaDijalogu() = default;

    virtual void PromenjenSegment(int segment) = 0;
    virtual double DajOfsetPocetka() = 0;
    virtual double DajOfsetKraja() = 0;
    virtual double DajOfsetGore() = 0;
    virtual double DajOfsetDole() = 0;
    virtual CLinijaSerije* DajLinijuSerije() = 0;
    virtual void PostaviLinijuSerije(CLinijaSerije const& linija) = 0;
    // The series the plan preview and the section preview draw; null for none.
    virtual ASerija* DajSerijuUOsnovi() = 0;
    virtual ASerija* DajSerijuUPreseku() = 0;
    // Non-zero while several series are edited together: the previews stay empty.
    virtual int ViseSerija() = 0;
    virtual int Uredjivanje() = 0;
    virtual void ZumirajOstalePrikaze(int recompute) = 0;
    virtual void ZumirajLinijuSerije(int recompute) = 0;
    virtual double DajUgaoPreseka() = 0;
    // -1 while no position is chosen.
    virtual int DajBrojPozicije() { return -1; }
    virtual int DajOkoYOse() { return 0; }
    // -1 for the default colour.
    virtual int DajBoju() { return -1; }
};
